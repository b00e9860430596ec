#pragma once
// The host side of one run of a structure assistant plug-in: start it, read what it made and add that to
// the model. The run itself is not in this build yet: RunAssistant reports so and returns false.

#include <string>

namespace veltrik {

class TWizzardConstruct {
public:
    // Starts the plug-in FileName of the program folder; true when it finished with a structure.
    bool RunAssistant(const std::string& FileName);
    bool ReadResultFile();
    bool ApplyToModel();
};

} // namespace veltrik
