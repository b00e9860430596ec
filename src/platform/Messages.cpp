#include "platform/Messages.h"

#include <algorithm>
#include <cstdio>

#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {

class TStdErrMessageUi : public IMessageUi {
public:
    int Show(const TMessageRequest& request) override
    {
        std::fprintf(stderr, "[%s] %s\n", request.Caption.c_str(), request.Text.c_str());
        return request.Buttons.empty() ? mrOk : ButtonModalResult(request.Buttons.front());
    }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
};

TServiceSlot<IMessageUi, TStdErrMessageUi> Slot;

}  // namespace

int ButtonModalResult(TMsgDlgBtn b)
{
    switch (b) {
    case TMsgDlgBtn::mbYes:
        return mrYes;
    case TMsgDlgBtn::mbNo:
        return mrNo;
    case TMsgDlgBtn::mbOK:
        return mrOk;
    case TMsgDlgBtn::mbCancel:
        return mrCancel;
    case TMsgDlgBtn::mbAbort:
        return mrAbort;
    case TMsgDlgBtn::mbRetry:
        return mrRetry;
    case TMsgDlgBtn::mbIgnore:
        return mrIgnore;
    case TMsgDlgBtn::mbAll:
        return mrAll;
    case TMsgDlgBtn::mbNoToAll:
        return mrNoToAll;
    case TMsgDlgBtn::mbYesToAll:
        return mrYesToAll;
    case TMsgDlgBtn::mbHelp:
        return mrNone;
    }
    return mrNone;
}

int EscapeResult(const TMessageRequest& request)
{
    if (request.EscapeButton)
        return ButtonModalResult(*request.EscapeButton);
    if (request.Buttons.size() == 1)
        return ButtonModalResult(request.Buttons.front());
    const auto has = [&](TMsgDlgBtn b) {
        return std::find(request.Buttons.begin(), request.Buttons.end(), b) != request.Buttons.end();
    };
    if (has(TMsgDlgBtn::mbCancel))
        return mrCancel;
    if (has(TMsgDlgBtn::mbNo))
        return mrNo;
    return mrCancel;
}

IMessageUi& MessageUi() { return Slot.Get(); }

IMessageUi* SetMessageUi(IMessageUi* ui) { return Slot.Set(ui); }

int ShowMessageBox(const std::string& text, const std::string& caption, TMsgDlgType type,
                   std::vector<TMsgDlgBtn> buttons, int number)
{
    TMessageRequest r;
    r.Number = number;
    r.Text = text;
    r.Caption = caption;
    r.Type = type;
    r.Buttons = std::move(buttons);
    return MessageUi().Show(r);
}

void ShowMessage(const std::string& text) { ShowMessageBox(text); }

TRecordingMessageUi::TRecordingMessageUi() : FPrevious(SetMessageUi(this)) {}

TRecordingMessageUi::~TRecordingMessageUi() { SetMessageUi(FPrevious); }

int TRecordingMessageUi::Show(const TMessageRequest& request)
{
    Shown.push_back(request);
    if (!Answers.empty()) {
        int a = Answers.front();
        Answers.pop_front();
        return a == kEscapeAnswer ? EscapeResult(request) : a;
    }
    return request.Buttons.empty() ? mrOk : ButtonModalResult(request.Buttons.front());
}

bool TRecordingMessageUi::InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    Queries.push_back(prompt);
    if (InputAnswers.empty())
        return false;
    TInputAnswer a = InputAnswers.front();
    InputAnswers.pop_front();
    if (a.Ok)
        value = a.Value;
    return a.Ok;
}

bool TRecordingMessageUi::WasShown(int number) const
{
    for (const auto& m : Shown)
        if (m.Number == number)
            return true;
    return false;
}

bool TRecordingMessageUi::TextWasShown(const std::string& fragment) const
{
    for (const auto& m : Shown)
        if (m.Text.find(fragment) != std::string::npos)
            return true;
    return false;
}

}  // namespace veltrik
