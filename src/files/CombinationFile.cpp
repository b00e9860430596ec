#include "files/CombinationFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/BlockFile.h"
#include "base/BlockFileSave.h"
#include "base/Errors.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/ReportFileError.h"
#include "files/ModelBlock.h"
#include "model/CombinationTextForm.h"
#include "model/LoadGroupCoverage.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "platform/AtomicFile.h"
#include "platform/Messages.h"
#include "base/MessageTexts.h"

namespace veltrik {

const char* const NewerCombinationFileMessage =
    "The combination file was written by a newer version of the program and cannot be read.";

namespace {

void RefuseNewer()
{
    ShowMessageBox(NewerCombinationFileMessage, "Veltrik", TMsgDlgType::mtError);
}

// Combinations the program made elsewhere take each load group as its kind in this project says, as the
// ones made here do (the analysis takes one way per group over all combinations); the engineer is told.
void FollowKinds(const std::string& Path, TCombinaties& Read)
{
    const std::vector<int32_t> groups = Read.ApplyLoadGroupKinds();
    if (groups.empty())
        return;
    ShowMessageBox(LoadGroupKindText(lktCombinationFileFollowsKind,
                                     {std::filesystem::path(Path).filename().string(), LoadGroupNameList(groups)}),
                   "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, lktCombinationFileFollowsKind);
}

constexpr int kDynamicNotReadBackText = 34727;

// Both files give back the static combinations only: a dynamic one (its time functions made with no
// window that could make them again) would be gone after reading the file back without a word.
void SayDynamicNotReadBack(const std::string& Path, const TCombinaties& Combinations)
{
    if (Combinations.DynamicCount() == 0)
        return;
    std::string names;
    for (int32_t i = 1; i <= Combinations.DynamicCount(); ++i)
        names += (i > 1 ? ", \"" : "\"") + Combinations.GetDynamic(i)->Name + "\"";
    ShowMessageBox(FormatCheckedArguments(GetLanguageText(0, kDynamicNotReadBackText, CurrentLanguage),
                                          {std::filesystem::path(Path).filename().string(), names}),
                   "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, kDynamicNotReadBackText);
}

} // namespace

void SaveCombinationFile(const std::string& Path, const TCombinaties& Combinations)
{
    SaveBlockFile(Path, [&Combinations](BlockFile& f) {
        WriteIntegerToFile(f, FileVersion);
        Combinations.WriteToFile(f);
    });
    SayDynamicNotReadBack(Path, Combinations);
}

void SaveCombinationText(const std::string& Path, const TCombinaties& Combinations,
                         const std::vector<int32_t>& ShownGroups)
{
    std::ostringstream out;
    out << FileVersion << "\r\n";
    SchrijfNaarTxtBestand(out, Combinations, ShownGroups);
    AtomicWriteFile(Path, out.str());
    SayDynamicNotReadBack(Path, Combinations);
}

bool ReadCombinationFile(const std::string& Path, TCombinaties& Combinations)
{
    TCombinaties read;
    read.Assign(Combinations);
    try {
        BlockFile f;
        f.OpenRead(Path);
        int32_t version = 0;
        ReadIntegerFromFile(f, version);
        if (version > FileVersion) {
            RefuseNewer();
            return false;
        }
        // A nameless combination has been reported by the block reader; the file is refused as a whole.
        if (!read.ReadFromFile(f, version, true))
            return false;
    } catch (const EInOutError& e) {
        ReportFileError(e.ErrorCode);
        return false;
    }
    FollowKinds(Path, read);
    Combinations.Assign(read);
    return true;
}

bool ReadCombinationText(const std::string& Path, TCombinaties& Combinations, const std::vector<int32_t>& ShownGroups)
{
    std::ifstream in(Path, std::ios::binary);
    if (!in) {
        ReportFileError(2);
        return false;
    }
    std::string first;
    std::getline(in, first);
    int32_t version = 0;
    try {
        version = std::stoi(first);
    } catch (const std::exception&) {
        ShowMessageBox(MessageTextOr(mtxNotAnIntegerValue, "'%s' is not a valid integer value", {first}), "Veltrik",
                       TMsgDlgType::mtError);
        return false;
    }
    TCombinaties read;
    read.Assign(Combinations);
    try {
        if (!LeesVanTxtBestand(in, version, read, ShownGroups))
            return false;
    } catch (const EConvertError& e) {
        ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
        return false;
    }
    FollowKinds(Path, read);
    Combinations.Assign(read);
    return true;
}

} // namespace veltrik
