#include "connections/forms/TCommentarEditForm.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "connections/forms/ConnectionFormSettings.h"

namespace veltrik {

namespace {

QStringList MemoLines(const QPlainTextEdit& Memo)
{
    const QString text = Memo.toPlainText();
    if (text.isEmpty())
        return {};
    QStringList lines = text.split('\n');
    // A final line break ends the last line; it does not start another.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

TCommentarEditForm::TCommentarEditForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("CommentarEditForm");
    setWindowTitle(QString::fromUtf8("Commentaar"));
    setMinimumSize(352, 144);
    auto* layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setTabChangesFocus(true); // Tab moves on to the buttons, as in every other memo of the program
    layout->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout();
    AddClosingButtons(this, buttons, Button1, &Button2, "&Annuleer");
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    TranslateConnectionWindow(this);
    LoadFormSize(this, 227, 352);
}

TCommentarEditForm::~TCommentarEditForm()
{
    SaveFormSize(this);
}

void TCommentarEditForm::AddLine(const std::string& Text)
{
    Memo1->appendPlainText(QString::fromStdString(Text));
}

int TCommentarEditForm::LineCount() const
{
    return static_cast<int>(MemoLines(*Memo1).size());
}

std::string TCommentarEditForm::GetLine(int Index) const
{
    const QStringList lines = MemoLines(*Memo1);
    return Index >= 0 && Index < lines.size() ? lines[Index].toStdString() : std::string();
}

} // namespace veltrik
