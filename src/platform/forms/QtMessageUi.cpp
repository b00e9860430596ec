#include "platform/forms/QtMessageUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/StandardButtonCaptions.h"
#include "platform/forms/QtDialogStacking.h"

namespace veltrik {

namespace {

struct TButtonMap {
    TMsgDlgBtn Button;
    QMessageBox::StandardButton Qt;
    int Result;
};

constexpr TButtonMap kButtons[] = {
    {TMsgDlgBtn::mbYes, QMessageBox::Yes, mrYes},
    {TMsgDlgBtn::mbNo, QMessageBox::No, mrNo},
    {TMsgDlgBtn::mbOK, QMessageBox::Ok, mrOk},
    {TMsgDlgBtn::mbCancel, QMessageBox::Cancel, mrCancel},
    {TMsgDlgBtn::mbAbort, QMessageBox::Abort, mrAbort},
    {TMsgDlgBtn::mbRetry, QMessageBox::Retry, mrRetry},
    {TMsgDlgBtn::mbIgnore, QMessageBox::Ignore, mrIgnore},
    {TMsgDlgBtn::mbAll, QMessageBox::YesToAll, mrAll},
    {TMsgDlgBtn::mbNoToAll, QMessageBox::NoToAll, mrNoToAll},
    {TMsgDlgBtn::mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
    {TMsgDlgBtn::mbHelp, QMessageBox::Help, mrNone},
};

QMessageBox::Icon IconOf(TMsgDlgType t)
{
    switch (t) {
    case TMsgDlgType::mtWarning: return QMessageBox::Warning;
    case TMsgDlgType::mtError: return QMessageBox::Critical;
    case TMsgDlgType::mtInformation: return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
    case TMsgDlgType::mtCustom: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int TQtMessageUi::Show(const TMessageRequest& request)
{
    return ShowBox(request, nullptr, nullptr);
}

int TQtMessageUi::ShowWithCheckBox(const TMessageRequest& request, const std::string& checkText, bool& checked)
{
    return ShowBox(request, &checkText, &checked);
}

int TQtMessageUi::ShowBox(const TMessageRequest& request, const std::string* checkText, bool* checked)
{
    // The box belongs to the window on top (a progress window while a run shows one), so that it opens
    // above it. It lives on the heap under a guard: an owner closed while the box waits takes the box with it.
    QPointer<QMessageBox> box = new QMessageBox(IconOf(request.Type), QString::fromStdString(request.Caption),
                                                QString::fromStdString(request.Text), QMessageBox::NoButton,
                                                DialogOwnerWindow());
    std::vector<std::pair<QAbstractButton*, int>> results;
    for (size_t k = 0; k < request.Buttons.size(); ++k) {
        for (const auto& m : kButtons) {
            if (m.Button != request.Buttons[k])
                continue;
            QPushButton* b = box->addButton(m.Qt);
            // Without a caption of its own a button reads in the user's language, not in the toolkit's.
            std::string caption = k < request.ButtonCaptions.size() ? request.ButtonCaptions[k] : std::string();
            if (caption.empty())
                caption = StandardButtonCaption(m.Button);
            if (!caption.empty())
                b->setText(QString::fromStdString(caption));
            results.emplace_back(b, m.Result);
            // Escape and the close box press this button; without one named, Qt's own rule (Cancel, else
            // the only No) holds.
            if (request.EscapeButton && *request.EscapeButton == m.Button)
                box->setEscapeButton(b);
        }
    }
    QCheckBox* check = nullptr;
    if (checkText && checked) {
        check = new QCheckBox(QString::fromStdString(*checkText), box);
        check->setObjectName("MessageCheckBox");
        check->setChecked(*checked);
        box->setCheckBox(check);
    }
    box->exec();
    if (!box)
        return mrCancel;
    if (check)
        *checked = check->isChecked();
    int result = mrCancel;
    for (const auto& [button, value] : results)
        if (box->clickedButton() == button) {
            result = value;
            break;
        }
    delete box;
    return result;
}

bool TQtMessageUi::InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    QPointer<QInputDialog> dialog = new QInputDialog(DialogOwnerWindow());
    dialog->setWindowTitle(QString::fromStdString(caption));
    dialog->setLabelText(QString::fromStdString(prompt));
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(QString::fromStdString(value));
    // Its two buttons read in the user's language, as those of the message boxes.
    if (const std::string ok = StandardButtonCaption(TMsgDlgBtn::mbOK); !ok.empty())
        dialog->setOkButtonText(QString::fromStdString(ok));
    if (const std::string cancel = StandardButtonCaption(TMsgDlgBtn::mbCancel); !cancel.empty())
        dialog->setCancelButtonText(QString::fromStdString(cancel));
    const bool ok = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return false;
    if (ok)
        value = dialog->textValue().toStdString();
    delete dialog;
    return ok;
}

void TQtMessageUi::Beep() { QApplication::beep(); }

}  // namespace veltrik
