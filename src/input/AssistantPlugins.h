#pragma once
// The structure assistant plug-ins beside the program: every "*wiz.so" of the program folder, opened by
// its absolute path, asked for its name and picture and closed again.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

struct TAssistantPlugin {
    std::string FileName; // without folder
    std::string Name;
    std::vector<uint8_t> Picture; // PNG bytes
};

// The plug-ins in file-name order. A file that does not load, has another interface version or lacks
// one of the two queries is left out; an exception thrown by the name query is shown and the plug-in
// listed with the name it gave (empty when none).
std::vector<TAssistantPlugin> FindAssistantPlugins();

// Whether the active structure can hold what the assistants build: plane frames of steel sections. A
// concrete slab is a strip of one width, designed in concrete only (no steel or timber checks run on it),
// so no assistant builds into one; the user is told why, in the language chosen, and false returned.
bool ActiveStructureTakesAssistants();

} // namespace veltrik
