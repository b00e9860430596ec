#include "files/ProjectFileGuard.h"

#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "platform/FileInUse.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kOpenElsewhereText = 34710;
constexpr int kChangedOnDiskText = 34711;
constexpr int kOverwriteKey = 34712;
constexpr int kSaveAsKey = 34713;
constexpr int kCancelKey = 34714;
constexpr int kChangedOnDiskCaption = 34715;

struct TProjectFileState {
    std::string Name;
    TFileStamp Stamp;
    TFileInUseMark Mark;
};

TProjectFileState& State()
{
    static TProjectFileState state;
    return state;
}

std::string Text(int Number)
{
    return GetLanguageText(0, Number, CurrentLanguage);
}

} // namespace

void HoldProjectFile(const std::string& Name, bool Warn)
{
    TProjectFileState& state = State();
    state.Name = Name;
    state.Stamp = ReadFileStamp(Name);
    if (state.Mark.Take(Name) || !Warn)
        return;
    ShowMessageBox(FormatOneString(Text(kOpenElsewhereText), Name), "Veltrik", TMsgDlgType::mtWarning,
                   {TMsgDlgBtn::mbOK}, kOpenElsewhereText);
}

bool ProjectFileChangedOnDisk(const std::string& Name)
{
    const TProjectFileState& state = State();
    if (state.Name.empty() || state.Name != Name)
        return false;
    return !(ReadFileStamp(Name) == state.Stamp);
}

int AskOverwriteChangedFile(const std::string& Name)
{
    TMessageRequest request;
    request.Number = kChangedOnDiskText;
    request.Text = FormatOneString(Text(kChangedOnDiskText), Name);
    request.Caption = Text(kChangedOnDiskCaption);
    request.Type = TMsgDlgType::mtWarning;
    request.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel};
    request.ButtonCaptions = {Text(kOverwriteKey), Text(kSaveAsKey), Text(kCancelKey)};
    return MessageUi().Show(request);
}

void ForgetProjectFile()
{
    TProjectFileState& state = State();
    state.Name.clear();
    state.Stamp = {};
    state.Mark.Release();
}

} // namespace veltrik
