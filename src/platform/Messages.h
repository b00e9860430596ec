#pragma once
// The one message layer through which the logic reaches the user. The program installs a layer that
// shows boxes; tests install TRecordingMessageUi, which records every message and answers from a queue.

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace veltrik {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };

// Modal results as the callers compare them (OK 1, Cancel 2, Yes 6, No 7).
enum TModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
    mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

// One request to show a message. Number is the numbered text the message came from (0 when the text is
// a fixed one), so that a test can assert which message was shown.
struct TMessageRequest {
    int Number = 0;
    std::string Text;
    std::string Caption;
    TMsgDlgType Type = TMsgDlgType::mtInformation;
    std::vector<TMsgDlgBtn> Buttons{TMsgDlgBtn::mbOK};
    std::vector<std::string> ButtonCaptions;  // parallel to Buttons; empty means the standard captions
    int HelpContext = 0;
    // The button that Escape and the window's close box stand for. Unset: Cancel where the box has one,
    // else its only No. A question whose No throws work away names its "Back" here, so that a key pressed
    // to get out of the box never loses anything.
    std::optional<TMsgDlgBtn> EscapeButton;
};

// The modal result of a button (mrNone for Help).
int ButtonModalResult(TMsgDlgBtn button);
// What Escape or the close box answers to the request: its EscapeButton, else its only button, else
// Cancel where it has one, else its No, else mrCancel.
int EscapeResult(const TMessageRequest& request);

class IMessageUi {
public:
    virtual ~IMessageUi() = default;
    // Shows the message modally and returns the modal result of the button pressed.
    virtual int Show(const TMessageRequest& request) = 0;
    // Asks for one line of text; false when the user cancelled. Value holds the default on entry.
    virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;
    // The system's default beep (a typing error).
    virtual void Beep() {}
};

// The layer in force. Without one installed, messages go to standard error and are answered with the
// first button, so that headless runs never block.
IMessageUi& MessageUi();
// Installs a layer (not owned); nullptr restores the standard-error layer. Returns the previous one.
IMessageUi* SetMessageUi(IMessageUi* ui);

// Shorthands.
int ShowMessageBox(const std::string& text, const std::string& caption = "Veltrik",
                   TMsgDlgType type = TMsgDlgType::mtInformation,
                   std::vector<TMsgDlgBtn> buttons = {TMsgDlgBtn::mbOK}, int number = 0);
void ShowMessage(const std::string& text);

// Records every message and answers from a queue (mrOk / first button when the queue is empty).
class TRecordingMessageUi : public IMessageUi {
public:
    TRecordingMessageUi();  // installs itself
    ~TRecordingMessageUi() override;  // restores the previous layer
    TRecordingMessageUi(const TRecordingMessageUi&) = delete;
    TRecordingMessageUi& operator=(const TRecordingMessageUi&) = delete;

    int Show(const TMessageRequest& request) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    void Beep() override { ++Beeps; }

    void Answer(int modalResult) { Answers.push_back(modalResult); }
    // The next question is left by Escape (or its close box): it gets EscapeResult of that question.
    void AnswerEscape() { Answers.push_back(kEscapeAnswer); }
    static constexpr int kEscapeAnswer = -1000;
    void AnswerInput(bool ok, std::string value) { InputAnswers.push_back({ok, std::move(value)}); }

    bool WasShown(int number) const;
    bool TextWasShown(const std::string& fragment) const;
    void Clear() { Shown.clear(); Beeps = 0; }

    std::vector<TMessageRequest> Shown;
    std::deque<int> Answers;
    struct TInputAnswer { bool Ok; std::string Value; };
    std::deque<TInputAnswer> InputAnswers;
    std::vector<std::string> Queries;
    int Beeps = 0;

private:
    IMessageUi* FPrevious;
};

}  // namespace veltrik
