#include "assistants/forms/TDlgBemerk.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "assistants/AssistantSettings.h"
#include "assistants/forms/TMyScrollBox.h"
#include "base/ContextHelp.h"
#include "base/forms/DialogItemMaker.h"
#include "base/LanguageTable.h"
#include "platform/Canvas.h"

namespace veltrik {

namespace {

constexpr int kHelpContext = 222;
// The remarks font keeps strike-out as a fourth style bit beside those of the canvas.
constexpr unsigned kStrikeOut = 8;

// The file keeps CR LF line breaks; the memo shows plain line breaks.
QString MemoText(const std::string& Stored)
{
    return QString::fromStdString(Stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string StoredText(const QString& Memo)
{
    QString text = Memo;
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

} // namespace

TDlgBemerk::TDlgBemerk(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgBemerk"));
    setWindowTitle(QStringLiteral("Bemerkungen zur Position"));
    setProperty("HelpContext", kHelpContext);
    auto* layout = new QVBoxLayout(this);
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    layout->addWidget(bevel);

    auto* top = new QHBoxLayout;
    auto* group1 = new QGroupBox(QStringLiteral("Bemerkungen"), this);
    group1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g1 = new QVBoxLayout(group1);
    MyScrollBox = new TMyScrollBox(group1);
    MyScrollBox->setObjectName(QStringLiteral("MyScrollBox"));
    MyScrollBox->setWidgetResizable(true);
    Memo = new QPlainTextEdit(MyScrollBox);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setMinimumSize(320, 180);
    MyScrollBox->setWidget(Memo);
    g1->addWidget(MyScrollBox);
    top->addWidget(group1, 1);

    auto* side = new QVBoxLayout;
    auto* group2 = new QGroupBox(QStringLiteral("Bearbeiten"), this);
    group2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QVBoxLayout(group2);
    auto button = [this](QWidget* owner, const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), owner);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    BtnAusschn = button(group2, "BtnAusschn", "&Ausschneiden");
    BtnKopieren = button(group2, "BtnKopieren", "&Kopieren");
    BtnEinf = button(group2, "BtnEinf", "&Einfügen");
    Button1 = button(group2, "Button1", "&Schriftart");
    for (QPushButton* b : {BtnAusschn, BtnKopieren, BtnEinf})
        b->setEnabled(false);
    for (QPushButton* b : {BtnAusschn, BtnKopieren, BtnEinf, Button1})
        g2->addWidget(b);
    side->addWidget(group2);
    auto* output = new QGroupBox(QStringLiteral("Ausgabe"), this);
    output->setObjectName(QStringLiteral("Ausgabe"));
    auto* g3 = new QVBoxLayout(output);
    ChkDruck = new QCheckBox(QStringLiteral("Drucken"), output);
    ChkDruck->setObjectName(QStringLiteral("ChkDruck"));
    g3->addWidget(ChkDruck);
    side->addWidget(output);
    side->addStretch();
    top->addLayout(side);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKBtn = button(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = button(this, "CancelBtn", "Abbrechen");
    HelpBtn = button(this, "HelpBtn", "&Hilfe");
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(BtnAusschn, &QPushButton::clicked, this, &TDlgBemerk::BtnAusschnClick);
    connect(BtnKopieren, &QPushButton::clicked, this, &TDlgBemerk::BtnKopierenClick);
    connect(BtnEinf, &QPushButton::clicked, this, &TDlgBemerk::BtnEinfClick);
    connect(Button1, &QPushButton::clicked, this, &TDlgBemerk::Button1Click);
    connect(OKBtn, &QPushButton::clicked, this, &TDlgBemerk::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TDlgBemerk::HelpBtnClick);
    // F1 opens what "Help" opens.
    InstallHelpKey(this, [this] { HelpBtnClick(); });
    // Cut and Copy follow the selection once the user has selected with the mouse or the keyboard.
    connect(Memo, &QPlainTextEdit::copyAvailable, this, [this](bool yes) {
        BtnAusschn->setEnabled(yes);
        BtnKopieren->setEnabled(yes);
    });
}

void TDlgBemerk::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QFont plain = font();
    plain.setBold(false);
    plain.setItalic(false);
    setFont(plain);
    const TAssistantState& s = AssistantState();
    Memo->setPlainText(MemoText(s.RemarkText));
    ChkDruck->setChecked(s.PrintRemarks);
    QFont memoFont(QString::fromStdString(s.RemarkFontName), s.RemarkFontSize);
    memoFont.setBold(s.RemarkFontStyle & fsBold);
    memoFont.setItalic(s.RemarkFontStyle & fsItalic);
    memoFont.setUnderline(s.RemarkFontStyle & fsUnderline);
    memoFont.setStrikeOut(s.RemarkFontStyle & kStrikeOut);
    Memo->setFont(memoFont);
    SetScrollBar();
    BtnAusschn->setEnabled(false);
    BtnKopieren->setEnabled(false);
    const QClipboard* clipboard = QGuiApplication::clipboard();
    BtnEinf->setEnabled(clipboard && !clipboard->text().isEmpty());
    Memo->setFocus();
}

void TDlgBemerk::SetScrollBar()
{
    QFont bold = Memo->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int line = metrics.height() + metrics.leading();
    QScrollBar* bar = MyScrollBox->verticalScrollBar();
    bar->setSingleStep(line);
    bar->setRange(0, line * (Memo->document()->blockCount() + 1));
}

void TDlgBemerk::AfterClipboardCopy()
{
    BtnAusschn->setEnabled(false);
    BtnKopieren->setEnabled(false);
    BtnEinf->setEnabled(true);
}

void TDlgBemerk::BtnAusschnClick()
{
    Memo->cut();
    AfterClipboardCopy();
}

void TDlgBemerk::BtnKopierenClick()
{
    Memo->copy();
    AfterClipboardCopy();
}

void TDlgBemerk::BtnEinfClick()
{
    Memo->paste();
}

void TDlgBemerk::ApplyFont(const QFont& Font)
{
    TAssistantState& s = AssistantState();
    s.RemarkFontName = Font.family().toStdString();
    s.RemarkFontSize = Font.pointSize();
    s.RemarkFontStyle = (Font.bold() ? fsBold : 0u) | (Font.italic() ? fsItalic : 0u) |
                        (Font.underline() ? fsUnderline : 0u) | (Font.strikeOut() ? kStrikeOut : 0u);
    Memo->setFont(Font);
}

void TDlgBemerk::Button1Click()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, Memo->font(), this);
    ApplyFont(ok ? chosen : Memo->font());
}

void TDlgBemerk::OKBtnClick()
{
    TAssistantState& s = AssistantState();
    s.RemarkText = StoredText(Memo->toPlainText());
    s.PrintRemarks = ChkDruck->isChecked();
    accept();
}

// The assistant runs inside the program and has no help of its own: its help is the program's, at the page
// of the window, in the program's language (the message for a language without help comes from the
// program's text table, which a loaded plug-in reads from the program's folder on first need).
void ShowAssistantHelp(const std::string& FormName, int Language)
{
    if (LanguageTableFileName.empty()) {
        LanguageTableFileName = DefaultLanguageTableFileName();
        LoadLanguageTable();
    }
    ShowHelpFor(FormName, Language);
}

void TDlgBemerk::HelpBtnClick()
{
    ShowAssistantHelp(objectName().toStdString(), HelpLanguage);
}

} // namespace veltrik
