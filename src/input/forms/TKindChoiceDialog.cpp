#include "input/forms/TKindChoiceDialog.h"

#include <QEvent>
#include <QIcon>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <string>

#include "base/forms/DialogItemMaker.h"
#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;

QPushButton* MakeItemButton(QWidget* parent, int item, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(DialogItemName(item));
    return b;
}

} // namespace

QIcon KindPicture(int Width, int Height, const std::function<void(QPainter&)>& Draw)
{
    QPixmap pixmap(Width, Height);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        Draw(p);
    }
    return QIcon(pixmap);
}

TKindChoiceDialog::TKindChoiceDialog(QWidget* parent) : TMyDialog(parent) {}

QPushButton* TKindChoiceDialog::MakeKindButton(int kind, const char* caption, const QIcon& picture)
{
    QPushButton* b = MakeItemButton(this, kind, caption);
    if (!picture.isNull()) {
        b->setIcon(picture);
        b->setIconSize(picture.availableSizes().value(0, QSize(40, 32)));
    }
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setMinimumSize(96, 56);
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, kind] { KindClicked(kind); });
    return b;
}

QBoxLayout* TKindChoiceDialog::MakeCloseButtons(const char* formName)
{
    QPushButton* ok = MakeItemButton(this, kOkItem, "OK");
    QPushButton* cancel = MakeItemButton(this, kCancelItem, "Annuleer");
    ok->setEnabled(false);
    ok->setAutoDefault(false);
    cancel->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Apply(); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    if (!formName)
        return buttons;
    auto* help = new QPushButton("?", this);
    help->setObjectName("SBHelp");
    help->setAutoDefault(false);
    help->setVisible(HasHelpFor(formName, CurrentLanguage));
    connect(help, &QPushButton::clicked, this, [name = std::string(formName)] { ShowHelpFor(name, CurrentLanguage); });
    buttons->addWidget(help);
    // F1 opens what the help button opens.
    InstallHelpKey(this, formName);
    return buttons;
}

void TKindChoiceDialog::KindTaken()
{
    if (auto* ok = qobject_cast<QPushButton*>(DialogItem(kOkItem))) {
        ok->setEnabled(true);
        ok->setDefault(true);
    }
    if (FDoubleClicked) {
        FDoubleClicked = false;
        Apply();
    }
}

bool TKindChoiceDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on a kind chooses it and confirms at the release of the button.
    if (event->type() == QEvent::MouseButtonDblClick)
        FDoubleClicked = true;
    return TMyDialog::eventFilter(watched, event);
}

} // namespace veltrik
