#pragma once
// The file dialogs of the file commands: open (plain or with the project preview) and save. The commands
// fill a request, the layer in force shows the dialog, and on a choice the request holds the chosen name
// and filter entry. The program installs dialogs that show windows; without one every dialog counts as
// cancelled, so headless runs never block; tests install TScriptedFileDialogs.

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace veltrik {

enum class TFileDialogKind { Open, OpenWithPreview, Save };

struct TFileDialogRequest {
    TFileDialogKind Kind = TFileDialogKind::Open;
    std::string Title;
    // Pairs of description and pattern, separated by '|': "Veltrik (*.tv3)|*.tv3|...".
    std::string Filter;
    int FilterIndex = 1;    // 1-based; on a choice, the entry the user chose
    std::string DefaultExt; // without the point
    std::string InitialDir;
    std::string FileName; // on a choice, the chosen file
    // Save: the dialog asks before a chosen file that exists is replaced. A caller that changes the chosen
    // name (an extension it adds) clears it and asks about the file it will really write.
    bool ConfirmOverwrite = true;
};

class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    // Shows the dialog; true when the user chose a file (Request then holds it).
    virtual bool Execute(TFileDialogRequest& Request) = 0;
};

IFileDialogs& FileDialogs();
IFileDialogs* SetFileDialogs(IFileDialogs* Dialogs); // not owned; nullptr restores the cancelling layer

// The filter as (description, pattern) pairs; a description without its pattern is dropped.
std::vector<std::pair<std::string, std::string>> SplitDialogFilter(const std::string& Filter);

// Answers every dialog from a queue (cancelled when the queue is empty) and records the requests.
class TScriptedFileDialogs : public IFileDialogs {
public:
    TScriptedFileDialogs(); // installs itself
    ~TScriptedFileDialogs() override;
    TScriptedFileDialogs(const TScriptedFileDialogs&) = delete;
    TScriptedFileDialogs& operator=(const TScriptedFileDialogs&) = delete;

    bool Execute(TFileDialogRequest& Request) override;

    void Choose(std::string FileName, int FilterIndex = 0)
    {
        Answers.push_back({true, std::move(FileName), FilterIndex});
    }
    void Cancel() { Answers.push_back({false, {}, 0}); }

    struct TAnswer {
        bool Chosen;
        std::string FileName;
        int FilterIndex; // 0 keeps the request's index
    };
    std::deque<TAnswer> Answers;
    std::vector<TFileDialogRequest> Requests; // as the commands filled them

private:
    IFileDialogs* FPrevious;
};

} // namespace veltrik
