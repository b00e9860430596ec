#include "base/forms/DialogItemMaker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <string>
#include <utility>

#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "base/forms/TMyDialog.h"

namespace veltrik {

namespace {

// Number boxes share one width so the columns of a dialog line up.
constexpr int kEditWidth = 90;

} // namespace

TDialogItemMaker::TDialogItemMaker(QWidget* Dialog, std::function<void(int)> Handler)
    : FDialog(Dialog), FHandler(std::move(Handler))
{
}

QLabel* TDialogItemMaker::Label(int ItemNr, const char* Caption) const
{
    auto* l = new QLabel(QString::fromUtf8(Caption), FDialog);
    l->setObjectName(DialogItemName(ItemNr));
    return l;
}

QLineEdit* TDialogItemMaker::Edit(int ItemNr) const
{
    auto* e = new QLineEdit(FDialog);
    e->setObjectName(DialogItemName(ItemNr));
    e->setMaximumWidth(kEditWidth);
    QObject::connect(e, &QLineEdit::textChanged, FDialog, [h = FHandler, ItemNr] { h(ItemNr); });
    return e;
}

QPushButton* TDialogItemMaker::Button(int ItemNr, const char* Caption) const
{
    auto* b = new QPushButton(QString::fromUtf8(Caption), FDialog);
    b->setObjectName(DialogItemName(ItemNr));
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, FDialog, [h = FHandler, ItemNr] { h(ItemNr); });
    return b;
}

QCheckBox* TDialogItemMaker::Check(int ItemNr, const char* Caption) const
{
    auto* c = new QCheckBox(QString::fromUtf8(Caption), FDialog);
    c->setObjectName(DialogItemName(ItemNr));
    QObject::connect(c, &QCheckBox::clicked, FDialog, [h = FHandler, ItemNr] { h(ItemNr); });
    return c;
}

QRadioButton* TDialogItemMaker::Radio(int ItemNr, const char* Caption, QButtonGroup* Group) const
{
    auto* r = new QRadioButton(QString::fromUtf8(Caption), FDialog);
    r->setObjectName(DialogItemName(ItemNr));
    if (Group)
        Group->addButton(r, ItemNr);
    QObject::connect(r, &QRadioButton::clicked, FDialog, [h = FHandler, ItemNr] { h(ItemNr); });
    return r;
}

QToolButton* MakeHelpToolButton(QWidget* Dialog, const std::string& FormName)
{
    auto* help = new QToolButton(Dialog);
    help->setObjectName("SBHelp");
    help->setText("?");
    help->setAutoRaise(true);
    help->setVisible(HasHelpFor(FormName, CurrentLanguage));
    QObject::connect(help, &QToolButton::clicked, Dialog, [FormName] { ShowHelpFor(FormName, CurrentLanguage); });
    return help;
}

namespace {

// Catches F1 on its way up from the focused control to the dialog.
class THelpKey : public QObject {
public:
    THelpKey(QWidget* Dialog, std::function<void()> Show) : QObject(Dialog), FShow(std::move(Show)) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(Event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                FShow();
                return true;
            }
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> FShow;
};

} // namespace

void InstallHelpKey(QWidget* Dialog, const std::string& FormName)
{
    InstallHelpKey(Dialog, [FormName] { ShowHelpFor(FormName, CurrentLanguage); });
}

void InstallHelpKey(QWidget* Dialog, std::function<void()> Show)
{
    Dialog->installEventFilter(new THelpKey(Dialog, std::move(Show)));
}

TOkCancelHelp MakeOkCancelHelp(QWidget* Dialog, const char* FormName, const std::function<void(int)>& Handler,
                               bool FlatHelp)
{
    auto* ok = new QPushButton("OK", Dialog);
    ok->setObjectName(DialogItemName(1));
    auto* cancel = new QPushButton("Annuleer", Dialog);
    cancel->setObjectName(DialogItemName(2));
    auto* help = new QPushButton("?", Dialog);
    help->setObjectName("SBHelp");
    help->setAutoDefault(false);
    help->setFlat(FlatHelp);
    help->setFixedWidth(help->sizeHint().height());
    help->setVisible(HasHelpFor(FormName, CurrentLanguage));
    QObject::connect(ok, &QPushButton::clicked, Dialog, [Handler] { Handler(1); });
    QObject::connect(cancel, &QPushButton::clicked, Dialog, [Handler] { Handler(2); });
    QObject::connect(help, &QPushButton::clicked, Dialog,
                     [name = std::string(FormName)] { ShowHelpFor(name, CurrentLanguage); });
    // F1 opens what the help button opens, in every dialog that has one.
    InstallHelpKey(Dialog, FormName);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    return {row, ok, cancel, help};
}

} // namespace veltrik
