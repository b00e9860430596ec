#include "files/forms/TDlgID_10000.h"

#include <QApplication>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/forms/TMyDialog.h"
#include "base/DialogItems.h"
#include "files/SaveCommands.h"
#include "model/FileState.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 10000;
constexpr int kOkItem = 1;
constexpr int kNoItem = 2;
constexpr int kBackItem = 3;
constexpr int kQuestionItem = 4;
constexpr int kTitleItem = 5;

} // namespace

TDlgID_10000::TDlgID_10000(QWidget* parent) : TMyDialog(parent)
{
    setObjectName("DlgID_10000");
    setAttribute(Qt::WA_DeleteOnClose, false);

    const TSaveChangesTexts defaults;
    auto* title = new QLabel(QString::fromStdString(defaults.Title), this);
    title->setObjectName(DialogItemName(kTitleItem));
    auto* question = new QLabel(QString::fromStdString(defaults.Question), this);
    question->setObjectName(DialogItemName(kQuestionItem));
    question->setWordWrap(true);
    question->setMinimumWidth(300);

    auto* ok = new QPushButton(QString::fromStdString(defaults.Ok), this);
    ok->setObjectName(DialogItemName(kOkItem));
    ok->setDefault(true);
    auto* no = new QPushButton(QString::fromStdString(defaults.No), this);
    no->setObjectName(DialogItemName(kNoItem));
    no->setAutoDefault(false);
    auto* back = new QPushButton(QString::fromStdString(defaults.Back), this);
    back->setObjectName(DialogItemName(kBackItem));
    back->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(no, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(back, &QPushButton::clicked, this, [this] { done(mrRetry); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(no);
    buttons->addWidget(back);
    auto* main = new QVBoxLayout(this);
    main->addWidget(title);
    main->addWidget(question);
    main->addLayout(buttons);
    FormCreate();
}

void TDlgID_10000::FormCreate()
{
    DialogTextItems = MakeDialogItemSet({kOkItem, kNoItem, kBackItem, kQuestionItem, kTitleItem});
    SetTaalStrings(kTextGroup);
    std::string question;
    GetATItem(kQuestionItem, question);
    if (question.empty())
        question = TSaveChangesTexts().Question;
    SetATItem(kQuestionItem, QuotedSaveQuestion(CurrentFileName, question));
    // The window is named by what it asks about, in the chosen language, not left without a caption.
    std::string title;
    GetATItem(kTitleItem, title);
    setWindowTitle(QString::fromStdString(title.empty() ? TSaveChangesTexts().Title : title));
}

void TDlgID_10000::keyPressEvent(QKeyEvent* event)
{
    // Escape goes back, as "Terug" does: "Nee" throws the unsaved work away and is only ever clicked.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        done(mrRetry);
        return;
    }
    TMyDialog::keyPressEvent(event);
}

void TDlgID_10000::reject()
{
    // Closing the window by its frame goes back, as "Terug" does.
    done(mrCancel);
}

int ShowDlgID_10000()
{
    TDlgID_10000 dialog(QApplication::activeWindow());
    dialog.adjustSize();
    return dialog.exec();
}

void InstallSaveChangesDialog()
{
    SetSaveChangesDialog(&ShowDlgID_10000);
}

} // namespace veltrik
