#include "mainwindow/InterProcessCommands.h"

#include <cctype>

#include "base/LanguageTable.h"
#include "files/OpenCommands.h"
#include "files/ProjectReadProgress.h"
#include "files/SaveCommands.h"
#include "files/StructureCaptions.h"
#include "model/FileState.h"
#include "mainwindow/MainFormHost.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/StartupState.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "platform/LocalCommandChannel.h"
#include "platform/Messages.h"
#include "base/MainWindowLink.h"
#include "views/ProgramWindows.h"
#include "base/MessageTexts.h"

namespace veltrik {

namespace {

bool SameTextIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void ClearSavedFileName()
{
    if (Instellingen)
        Instellingen->SavedFileName.clear();
}

// Reads FileName as the project; whether it was read.
bool TakeOverFile(const std::string& FileName, bool ShowAllBars)
{
    CurrentFileName = FileName; // short names need no expansion here
    const bool read = LoadCurrentProjectFile();
    if (ShowAllBars)
        for (int32_t i = 1; i <= BarCount; ++i)
            BarTable[i]->Visible = 1;
    ClearSavedFileName();
    // The sender waits for the file to be read; the view is prepared once it has its answer.
    MainFormHost().RunLater([] {
        ShownResultKind = 7;
        UpdateMainFormControls();
        MainFormHost().PrepareIntegrationView();
        MainFormHost().ActivateViewWindow(1);
        ExecuteMenuCommand(131, 4);
    });
    return read;
}

void ShowResults(int32_t Kind)
{
    ShownResultKind = Kind;
    for (int32_t i = 1; i <= NodeCount; ++i)
        NodeTable[i]->Visible = 0;
    for (int32_t i = 1; i <= BarCount; ++i) {
        const TBarRecord& bar = *BarTable[i];
        if (!bar.Visible)
            continue;
        NodeTable[bar.StartNode]->Visible = 1;
        NodeTable[bar.EndNode]->Visible = 1;
    }
    UpdateMainFormControls();
    MainWindowLink().RebuildUsedSectionsMenu();
    MainWindowLink().RebuildUsedMaterialsMenu();
    if (AnalyseModel)
        for (int v = 1; v <= 3; ++v)
            AnalyseModel->CenterViewOnNodes(v);
    MainWindowLink().ProjectAllViews();
    RedrawAllWindows();
    MainFormHost().ActivateViewWindow(3);
    UpdateStructureCaptions();
}

} // namespace

bool ParseWholeNumber(const std::string& Text, int32_t& Value)
{
    try {
        size_t used = 0;
        const long v = std::stol(Text, &used);
        if (used == Text.size() && v >= INT32_MIN && v <= INT32_MAX) {
            Value = static_cast<int32_t>(v);
            return true;
        }
    } catch (...) {
    }
    ShowMessage(MessageTextOr(mtxNotAnIntegerValue, "'%s' is not a valid integer value", {Text}));
    return false;
}

bool TextStartsWith(const std::string& Text, const std::string& Prefix, std::string& Rest)
{
    Rest.clear();
    if (Text.compare(0, Prefix.size(), Prefix) != 0)
        return false;
    Rest = Text.substr(Prefix.size());
    return true;
}

int32_t HandleCommandText(const std::string& Text)
{
    // A command that arrives while a project is being read is refused: the read is not over yet.
    if (!IntegrationMode || ProjectReadInProgress())
        return 0;
    int32_t answer = 0;
    std::string rest;
    if (TextStartsWith(Text, "SELECT:NONE", rest)) {
        for (int32_t i = 1; i <= BarCount; ++i)
            BarTable[i]->Visible = 0;
    } else if (TextStartsWith(Text, "SELECT:ALL", rest)) {
        for (int32_t i = 1; i <= BarCount; ++i)
            BarTable[i]->Visible = 1;
    } else if (TextStartsWith(Text, "SELECT:", rest)) {
        int32_t n = 0;
        // A number outside the bar table is refused without touching it.
        if (ParseWholeNumber(rest, n) && n >= 1 && n <= BarCount)
            BarTable[n]->Visible = 1;
    }
    if (TextStartsWith(Text, "CURRENTFILE:", rest)) {
        if (SameTextIgnoringCase(rest, CurrentFileName)) {
            answer = 1;
        } else if (!HasFileName && !ModelChanged && !rest.empty()) {
            // A file that could not be read is the sender's to open.
            answer = TakeOverFile(rest, false) ? 1 : 0;
        }
        if (answer > 0)
            MainFormHost().RaiseMainWindow();
    }
    if (TextStartsWith(Text, "LOADFILE:", rest))
        TakeOverFile(rest, true);
    if (TextStartsWith(Text, "CLOSE", rest))
        MainFormHost().StartCloseTimer();
    if (TextStartsWith(Text, "SAVE", rest) && ModelChanged) {
        ClearSavedFileName();
        // A save that did not write the file is not reported to the sender as saved.
        answer = SaveProject(Instellingen && Instellingen->SaveResults != 0) ? 1 : 0;
    }
    if (TextStartsWith(Text, "SHOWRESULTS:", rest)) {
        int32_t kind = 0;
        if (ParseWholeNumber(rest, kind))
            ShowResults(kind);
    }
    return answer;
}

std::string FindRunningInstance(const std::string& FileName)
{
    const std::string text = std::string("CURRENTFILE:") + FileName;
    for (const std::string& peer : ListCommandPeers(MainWindowClassName))
        if (SendCommandText(peer, MainWindowCaption, text) > 0)
            return peer;
    return {};
}

int32_t HandOverToRunningInstance(const std::string& FileName, std::string* Peer)
{
    const std::string found = FindRunningInstance(FileName);
    if (Peer)
        *Peer = found;
    if (found.empty())
        return 0;
    return SendCommandText(found, MainWindowCaption, std::string("CURRENTFILE:") + FileName);
}

} // namespace veltrik
