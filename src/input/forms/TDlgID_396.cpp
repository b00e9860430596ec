#include "input/forms/TDlgID_396.h"

#include <QLabel>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "input/forms/ViewDialogHelpers.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kGroup = 396;
constexpr int kPrompt = 3, kNumber = 4;
constexpr int kNotAnInteger = 128;
constexpr int kNoSuchNode = 136;
constexpr int kNoSuchBar = 137;
constexpr int kBeepType = 5;

} // namespace

TDlgID_396::TDlgID_396(QWidget* parent) : TMyDialog(parent)
{
    setObjectName("DlgID_396");
    setWindowTitle("Staaf selekteren");
    auto* row = new QHBoxLayout;
    row->addWidget(AddItemLabel(this, kPrompt, "Staafnummer :"));
    auto* edit = AddItemEdit(this, kNumber);
    row->addWidget(edit);
    auto* main = new QVBoxLayout(this);
    main->addLayout(row);
    main->addLayout(AddOkCancelRow(this, false));
    main->setSizeConstraint(QLayout::SetFixedSize);
    connect(edit, &QLineEdit::textEdited, this, [this] { Behandel(kNumber); });
    connect(qobject_cast<QPushButton*>(DialogItem(1)), &QPushButton::clicked, this, [this] { Behandel(1); });
    connect(qobject_cast<QPushButton*>(DialogItem(2)), &QPushButton::clicked, this, [this] { Behandel(2); });
    SetATItem(kNumber, "1");
    SelectDialogItemText(kNumber);
    FReady = true;
}

void TDlgID_396::SetMode(bool Bar)
{
    FBar = Bar;
    const std::string caption = GetLanguageText(kGroup, Bar ? 0 : 5, CurrentLanguage);
    const std::string prompt = GetLanguageText(kGroup, Bar ? 3 : 4, CurrentLanguage);
    if (!caption.empty())
        setWindowTitle(QString::fromStdString(caption));
    if (!prompt.empty())
        SetATItem(kPrompt, prompt);
}

void TDlgID_396::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    int result = 0;
    std::string text;
    GetATItem(kNumber, text);
    if (itemNr == kNumber) {
        if (!IsIntegerText(text))
            SystemBeep(kBeepType);
    } else if (itemNr == 2) {
        result = mrCancel;
    } else if (itemNr == 1) {
        const int32_t last = FBar ? BarCount : NodeCount;
        const int n = TextToInteger(text);
        if (text.empty() || !IsIntegerText(text))
            ShowErrorNr(kNotAnInteger);
        else if (n < 1 || n > last)
            ShowErrorNr(FBar ? kNoSuchBar : kNoSuchNode);
        else {
            FNumber = n;
            result = mrOk;
        }
        if (result == 0)
            SelectDialogItemText(kNumber);
    }
    FBusy = false;
    if (result != 0)
        done(result);
}

bool AskNumberForm(bool Bar, int32_t& N)
{
    TDlgID_396 dialog(QApplication::activeWindow());
    dialog.SetMode(Bar);
    const bool ok = dialog.exec() == mrOk;
    N = ok ? dialog.Number() : 0;
    return ok;
}

} // namespace veltrik
