#include "files/PreferenceCommands.h"

#include "platform/Messages.h"

#include <filesystem>

#include "base/GeneralHelpers.h"
#include "base/MainWindowLink.h"
#include "files/PreferenceDefaults.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "model/NationalCodeDefaults.h"
#include "platform/Folders.h"
#include "base/MessageTexts.h"
#include "base/SaveFailureText.h"
#include "platform/IoError.h"

namespace veltrik {

namespace {

constexpr const char* kCodeItems[14] = {"ID_13320",  "ID_13321",  "ID_13322",   "ID_13323",  "ID_13324",
                                        "ID_13325",  "ID_13326",  "ID_13327",   "ID_13328",  "ID_13329",
                                        "ID_133210", "ID_133211", "ID_133212",  "ID_133213"};
constexpr const char* kAnnexItems[7] = {"LandCode0", "LandCode1", "LandCode2", "LandCode3",
                                        "LandCodeA", "LandCodeB", nullptr};

}  // namespace

void ApplyCodeMenuMarks(bool codeKnown)
{
    IMainWindowLink& link = MainWindowLink();
    if (!link.MainWindowExists())
        return;
    if (!codeKnown) {
        link.SetCodeMenuItemChecked(kCodeItems[0], SteelCheckCode == 0);
        link.SetCodeMenuItemChecked(kCodeItems[1], SteelCheckCode == 1);
        return;
    }
    if (SteelCheckCode > 13)
        return;
    for (int i = 0; i < 14; ++i)
        link.SetCodeMenuItemChecked(kCodeItems[i], i == SteelCheckCode);
    std::vector<const char*> annex;
    if (SteelCheckCode == 9) {
        switch (SteelCheckCountry) {
        case 2: annex = {"LandCode2"}; break;
        case CountryAnnexA: annex = {"LandCode0", "LandCodeA"}; break;
        case CountryAnnexB: annex = {"LandCode0", "LandCodeB"}; break;
        case CountryNetherlands: annex = {"LandCode3"}; break;
        default: annex = {"LandCode1"};
        }
    }
    for (const char* const* item = kAnnexItems; *item; ++item) {
        bool on = false;
        for (const char* a : annex)
            on = on || std::string(a) == *item;
        link.SetCodeMenuItemChecked(*item, on);
    }
}

void SavePreferencesCommand(const TPreferenceCommandHost& host)
{
    const auto chosen = host.ChooseFile(true, 932);
    if (!chosen)
        return;
    const std::string kept = PreferencesFileName;
    PreferencesFileName = *chosen;
    WritePreferencesFile();
    PreferencesFileName = kept;
}

void LoadPreferencesCommand(const TPreferenceCommandHost& host)
{
    if (!host.AskSaveChanges())
        return;
    const auto chosen = host.ChooseFile(false, 933);
    if (!chosen)
        return;
    if (NodeCount > 0) {
        // A failed copy raises and ends the command before anything is pending.
        CopyFileContents(*chosen, StandardPreferencesFileName);
        StandardPreferencesFileName = PreferencesFileName;
        ReadPreferencesFile();
        RestartParameters = host.SaveProjectForRestart();
    }
    PendingPreferenceFile = *chosen;
    MainWindowLink().CloseMainWindow();
}

void ResetPreferencesCommand(const TPreferenceCommandHost& host)
{
    if (!host.AskSaveChanges())
        return;
    if (NodeCount > 0) {
        SetPreferenceDefaults(BarCount == 0);
        RestartParameters = host.SaveProjectForRestart();
    }
    PendingPreferenceFile = "-1";
    MainWindowLink().CloseMainWindow();
}

int32_t RunPendingPreferenceRestart(const TStartProgram& start)
{
    if (PendingPreferenceFile.empty())
        return 0;
    // A failed delete or copy is shown with the file names and the reason in the user's language, so that
    // the user knows why the restarted program still has the old preferences; the restart runs all the same.
    if (PendingPreferenceFile == "-1") {
        std::error_code ec;
        std::filesystem::remove(PreferencesFileName, ec);
        if (ec)
            ShowMessageBox(
                MessageTextOr(mtxPreferencesNotDeleted, "The preferences file %s could not be deleted: %s",
                              {PreferencesFileName,
                               SaveFailureReason(PreferencesFileName, EInOutError(SystemIoErrorCode(ec.value())))}),
                "Veltrik", TMsgDlgType::mtError);
    } else {
        // The chosen file replaces the preferences in one step: a copy that fails leaves them as they were,
        // never a program without any.
        try {
            CopyFileContents(PendingPreferenceFile, PreferencesFileName);
        } catch (const std::exception& e) {
            ShowMessageBox(MessageTextOr(mtxPreferencesNotCopied,
                                         "The preferences file %s could not be copied to %s: %s",
                                         {PendingPreferenceFile, PreferencesFileName,
                                          CopyFailureReason(PendingPreferenceFile, PreferencesFileName, e)}),
                           "Veltrik", TMsgDlgType::mtError);
        }
    }
    std::vector<std::string> arguments;
    if (!RestartParameters.empty())
        arguments.push_back(RestartParameters);
    return start(ProgramFilePath(), arguments);
}

}  // namespace veltrik
