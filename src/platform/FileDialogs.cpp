#include "platform/FileDialogs.h"

#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {

class TCancellingFileDialogs : public IFileDialogs {
public:
    bool Execute(TFileDialogRequest&) override { return false; }
};

TServiceSlot<IFileDialogs, TCancellingFileDialogs> Slot;
} // namespace

IFileDialogs& FileDialogs() { return Slot.Get(); }

IFileDialogs* SetFileDialogs(IFileDialogs* Dialogs) { return Slot.Set(Dialogs); }

std::vector<std::pair<std::string, std::string>> SplitDialogFilter(const std::string& Filter)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= Filter.size() && !Filter.empty()) {
        const size_t bar = Filter.find('|', start);
        if (bar == std::string::npos) {
            parts.push_back(Filter.substr(start));
            break;
        }
        parts.push_back(Filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<std::pair<std::string, std::string>> entries;
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        entries.emplace_back(parts[i], parts[i + 1]);
    return entries;
}

TScriptedFileDialogs::TScriptedFileDialogs() : FPrevious(SetFileDialogs(this)) {}

TScriptedFileDialogs::~TScriptedFileDialogs()
{
    SetFileDialogs(FPrevious);
}

bool TScriptedFileDialogs::Execute(TFileDialogRequest& Request)
{
    Requests.push_back(Request);
    if (Answers.empty())
        return false;
    const TAnswer answer = Answers.front();
    Answers.pop_front();
    if (!answer.Chosen)
        return false;
    Request.FileName = answer.FileName;
    if (answer.FilterIndex > 0)
        Request.FilterIndex = answer.FilterIndex;
    return true;
}

} // namespace veltrik
