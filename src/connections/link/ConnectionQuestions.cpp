#include "connections/link/ConnectionQuestions.h"

#include "base/FormatText.h"
#include "base/LanguageTable.h"

namespace veltrik {

namespace {

TMultiChooser& Chooser()
{
    static TMultiChooser chooser;
    return chooser;
}

} // namespace

std::string ConnectionText(int Number) { return GetLanguageText(kConnectionTextGroup, Number, CurrentLanguage); }

void ShowConnectionText(int Number, const std::vector<std::string>& Args, TMsgDlgType Type)
{
    const std::string text = FormatCheckedArguments(ConnectionText(Number), Args);
    ShowMessageBox(text, "Veltrik", Type, {TMsgDlgBtn::mbOK}, Number);
}

std::string JoinMessageLines(const std::vector<std::string>& Lines)
{
    std::string text;
    for (size_t i = 0; i < Lines.size(); ++i) {
        if (i > 0)
            text += "\n\r";
        text += Lines[i];
    }
    return text;
}

int MessageDlgLines(const std::vector<std::string>& Lines, int Kind, const std::vector<TMsgDlgBtn>& Buttons,
                    const std::vector<std::string>& Captions, int HelpContext, int Number)
{
    static const char* const titles[] = {"Warning", "Error", "Information", "Confirmation"};
    static const TMsgDlgType types[] = {TMsgDlgType::mtWarning, TMsgDlgType::mtError, TMsgDlgType::mtInformation,
                                        TMsgDlgType::mtConfirmation, TMsgDlgType::mtCustom};
    TMessageRequest request;
    request.Number = Number;
    request.Text = JoinMessageLines(Lines);
    request.Caption = Kind >= 0 && Kind < 4 ? titles[Kind] : "Veltrik";
    request.Type = Kind >= 0 && Kind <= 4 ? types[Kind] : TMsgDlgType::mtCustom;
    request.Buttons = Buttons;
    request.ButtonCaptions = Captions;
    request.ButtonCaptions.resize(Buttons.size());
    request.HelpContext = HelpContext;
    return MessageUi().Show(request);
}

TMultiChooser SetMultiChooser(TMultiChooser NewChooser)
{
    TMultiChooser previous = std::move(Chooser());
    Chooser() = std::move(NewChooser);
    return previous;
}

int ShowMultiChoose(const std::string& Choice1, const std::string& Choice2, const std::string& Choice3,
                    const std::string& Choice4, const std::string& Choice5)
{
    if (!Chooser())
        return -1;
    return Chooser()({Choice1, Choice2, Choice3, Choice4, Choice5});
}

} // namespace veltrik
