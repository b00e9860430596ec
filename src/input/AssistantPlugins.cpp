#include "input/AssistantPlugins.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "base/AssistantPluginAbi.h"
#include "base/LanguageTable.h"
#include "input/LoadDialogCommands.h"
#include "project/TGeometry.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/SharedLibrary.h"

namespace veltrik {

namespace {

constexpr const char* kPluginSuffix = "wiz.so";

bool IsPluginName(const std::string& Name)
{
    const std::string suffix = kPluginSuffix;
    return Name.size() > suffix.size() && Name.compare(Name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<std::string> PluginFiles(const std::string& Folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsPluginName(name) && it->is_regular_file(ec))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::vector<TAssistantPlugin> FindAssistantPlugins()
{
    std::vector<TAssistantPlugin> list;
    const std::string folder = ProgramFolder();
    for (const std::string& file : PluginFiles(folder)) {
        TSharedLibrary library;
        if (!library.Open(folder + file))
            continue;
        auto abi = reinterpret_cast<TVeltrikAssistantAbi>(library.Symbol("VeltrikAssistantAbi"));
        auto getName = reinterpret_cast<TGetAssName>(library.Symbol("GetAssName"));
        auto getPicture = reinterpret_cast<TGetAssPicture>(library.Symbol("GetAssPicture"));
        auto release = reinterpret_cast<TFreeAssMemory>(library.Symbol("FreeAssMemory"));
        if (!abi || !getName || !getPicture || !release || abi() != VELTRIK_ASSISTANT_ABI)
            continue;
        TAssistantPlugin entry;
        entry.FileName = file;
        try {
            size_t size = 0;
            if (const unsigned char* png = getPicture(&size)) {
                entry.Picture.assign(png, png + size);
                release(png);
            }
            if (const char* name = getName(CurrentLanguage)) {
                entry.Name = name;
                release(name);
            }
        } catch (const std::exception& e) {
            ShowMessage(e.what());
        } catch (...) {
            ShowMessage("?");
        }
        list.push_back(std::move(entry));
    }
    return list;
}

bool ActiveStructureTakesAssistants()
{
    constexpr int kSlabRefusedText = 35460;
    if (ActiveStructureKind() != ConcreteSlab)
        return true;
    const std::string text = GetLanguageText(0, kSlabRefusedText, CurrentLanguage);
    ShowMessage(text.empty()
                    ? "The structure assistants build frames of steel sections; a concrete slab cannot hold them."
                    : text);
    return false;
}

} // namespace veltrik
