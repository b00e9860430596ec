#include "library/ShippedLibraries.h"

#include <exception>
#include <filesystem>

#include "base/LanguageTable.h"
#include "library/SectionCatalogue.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/TSektieBibliotheek.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kMissingText = 15020;
constexpr int kDamagedText = 15021;

// Text (0, Number) with "%1" and "%2" put in.
std::string Filled(int number, const std::string& first, const std::string& second)
{
    std::string text = GetLanguageText(0, number, CurrentLanguage);
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"%1", first}, {"%2", second}}) {
        const size_t at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, mark.size(), value);
    }
    return text;
}

} // namespace

std::vector<std::string> CheckShippedLibraries(const std::string& folder)
{
    std::vector<std::string> problems;
    for (const char* name : {CatalogueSectionLibrary, CatalogueSteelLibrary, CatalogueMaterialLibrary}) {
        const std::string path = folder + name;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            problems.push_back(Filled(kMissingText, name, folder));
            continue;
        }
        try {
            if (name == std::string(CatalogueMaterialLibrary)) {
                TMateriaalBibliotheek library(CurrentLanguage);
                library.SetFileName(path);
                library.Load();
                if (library.GetCount() == 0)
                    throw std::runtime_error("no materials");
            } else {
                TSektieBibliotheek library(CurrentLanguage);
                library.LoadFromFile(true, path);
                if (library.GetGroupCount() == 0)
                    throw std::runtime_error("no sections");
            }
        } catch (const std::exception& e) {
            problems.push_back(Filled(kDamagedText, name, e.what()));
        }
    }
    return problems;
}

void ReportShippedLibraries()
{
    const std::vector<std::string> problems = CheckShippedLibraries(ProgramFolder());
    if (problems.empty())
        return;
    std::string text;
    for (const std::string& p : problems)
        text += (text.empty() ? "" : "\n\n") + p;
    ShowMessageBox(text, "Veltrik", TMsgDlgType::mtWarning);
}

} // namespace veltrik
