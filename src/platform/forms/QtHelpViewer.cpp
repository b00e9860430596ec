#include "platform/forms/QtHelpViewer.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QWindow>

#include "platform/forms/QtDialogStacking.h"

namespace veltrik {

namespace {

// Whether the page holds an anchor of that name (id="..." or name="...").
bool HasAnchor(const QString& file, const QString& topic)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString page = QString::fromUtf8(f.readAll());
    const QRegularExpression anchor(
        QStringLiteral("\\b(id|name)\\s*=\\s*\"%1\"").arg(QRegularExpression::escape(topic)));
    return anchor.match(page).hasMatch();
}

// The text of the heading that carries the anchor Topic; empty when none does.
QString TopicHeading(const QTextDocument& Page, const QString& Topic)
{
    for (QTextBlock block = Page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(Topic))
                return block.text().trimmed();
    }
    return {};
}

bool StaysOnTop(const QWidget& Window)
{
    return (Window.windowFlags() & Qt::WindowStaysOnTopHint) ||
           (Window.windowHandle() && (Window.windowHandle()->flags() & Qt::WindowStaysOnTopHint));
}

// The flags of the help window that Owner (nullptr: none) owns. A window that stays on top of the others (the
// plot-data and standard-structure dialogs, and a box above them, which goes on top with them) would cover
// the help it asked for: its help stays on top with it.
Qt::WindowFlags HelpWindowFlags(const QWidget* Owner)
{
    constexpr int kDeepestOwners = 64;
    int depth = 0;
    for (const QWidget* w = Owner; w && depth < kDeepestOwners; w = w->parentWidget(), ++depth)
        if (StaysOnTop(*w->window()))
            return Qt::Window | Qt::WindowStaysOnTopHint;
    return Qt::Window;
}

} // namespace

// Keeps the help window usable beside the modal dialogs: a modal dialog blocks every window that is not its
// own, so the help window goes with the modal dialog shown last (the section library opened from a design
// dialog, say), back to the one below it when that closes, and is a window of its own again when the last one
// closes. It only changes owner, and never stops showing for it: a window hidden and shown again at once
// races the window manager, which may then leave it unmapped or drop its staying on top, and the help would
// vanish or go under the dialog. Being no child of the dialog, it also outlives it.
class THelpOwnerWatch : public QObject {
    static constexpr int kDialogBelowTries = 100;
    static constexpr int kDialogBelowWaitMs = 50;

public:
    explicit THelpOwnerWatch(QPointer<QTextBrowser>& Browser) : FBrowser(Browser) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (!FBrowser || !Watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(Watched);
        if (Event->type() == QEvent::Show && widget != FBrowser && widget->isWindow() && widget->isModal() &&
            FBrowser->isVisible() && FOwner != widget) {
            Move(widget);
            return false;
        }
        if (Event->type() == QEvent::WindowActivate && widget == FBrowser)
            FRaiseAbove = nullptr; // taken into use: where it stands is the user's choice now
        if (Event->type() == QEvent::WindowActivate && FRaiseAbove == widget) {
            FRaiseAbove = nullptr;
            if (FOwner == widget && FBrowser->isVisible())
                FBrowser->raise();
            return false;
        }
        const bool closing = Event->type() == QEvent::Hide || Event->type() == QEvent::DeferredDelete;
        if (closing && FOwner == widget) {
            QWidget* below = QApplication::activeModalWidget();
            if (below && below != widget && below != FBrowser && below->isVisible()) {
                GoBackTo(below);
                return false;
            }
            Move(nullptr);
            GoWithTheDialogBelow(QPointer<QWidget>(widget), kDialogBelowTries);
        }
        return false;
    }

    // The dialog below the closed one, once the closed one has left the modal stack: on a busy machine it may
    // still head the stack when the events after its hiding come, so the help waits for it to leave rather
    // than go with a dialog that has closed (where it would be blocked by the one below).
    void GoWithTheDialogBelow(QPointer<QWidget> Closed, int Tries)
    {
        QTimer::singleShot(Tries == kDialogBelowTries ? 0 : kDialogBelowWaitMs, this, [this, Closed, Tries] {
            if (!FBrowser || !FBrowser->isVisible() || FOwner)
                return;
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && (modal == Closed || !modal->isVisible())) {
                if (Tries > 1)
                    GoWithTheDialogBelow(Closed, Tries - 1);
                return;
            }
            if (modal && modal != FBrowser)
                GoBackTo(modal);
        });
    }

    // Back with Dialog once the one above it has closed. The window manager lifts the dialog as it gets
    // the focus back, and the help, a window of its own to the window manager, would stay under it: it
    // goes above the dialog again once the dialog is active, as it was before the closed one opened.
    void GoBackTo(QWidget* Dialog)
    {
        Move(Dialog);
        FRaiseAbove = Dialog;
        if (QApplication::activeWindow() == Dialog)
            FBrowser->raise();
    }

    // Makes Owner (nullptr: none) the owner of the help window, which keeps its place and whether it shows.
    void Move(QWidget* Owner)
    {
        FOwner = Owner;
        FRaiseAbove = nullptr;
        FBrowser->winId(); // the window the owner is set on
        QWindow* own = FBrowser->windowHandle();
        QWindow* owner = Owner ? Owner->window()->windowHandle() : nullptr;
        if (!own || own == owner)
            return;
        own->setTransientParent(owner);
        const Qt::WindowFlags flags = HelpWindowFlags(Owner);
        if (flags != FBrowser->windowFlags()) {
            // Told to the window itself, which passes it on to a window manager that shows it: a change of
            // the widget's own flags would hide it first.
            FBrowser->overrideWindowFlags(flags);
            own->setFlags(flags);
        }
    }

    QWidget* Owner() const { return FOwner; }

private:
    QPointer<QTextBrowser>& FBrowser;
    QPointer<QWidget> FOwner;
    // The owner that the help goes above once it is active again (see GoBackTo).
    QPointer<QWidget> FRaiseAbove;
};

TQtHelpViewer::TQtHelpViewer() : FOwnerWatch(new THelpOwnerWatch(FBrowser)) {}

TQtHelpViewer::~TQtHelpViewer()
{
    delete FBrowser;
    delete FOwnerWatch;
}

QTextBrowser* TQtHelpViewer::Window()
{
    if (!FBrowser) {
        FBrowser = new QTextBrowser;
        FBrowser->setObjectName(QStringLiteral("HelpWindow"));
        FBrowser->setWindowFlag(Qt::Window);
        // An open help window does not keep the program running once its main window is closed.
        FBrowser->setAttribute(Qt::WA_QuitOnClose, false);
        FBrowser->setOpenExternalLinks(true);
        // It goes with the modal dialogs itself (see THelpOwnerWatch): the stacking of dialogs leaves it out.
        LetGoWithTheDialogs(FBrowser);
        FBrowser->resize(720, 600);
        qApp->installEventFilter(FOwnerWatch);
    }
    return FBrowser;
}

QWidget* TQtHelpViewer::Owner() const
{
    return FOwnerWatch->Owner();
}

void TQtHelpViewer::BelongTo(QWidget* Owner)
{
    Window();
    FOwnerWatch->Move(Owner);
}

bool TQtHelpViewer::Open(const std::string& helpFile, const QString& topic)
{
    const QString file = QString::fromStdString(helpFile);
    if (!QFileInfo(file).isFile())
        return false;
    if (!topic.isEmpty() && !HasAnchor(file, topic))
        return false;
    QUrl url = QUrl::fromLocalFile(file);
    if (!topic.isEmpty())
        url.setFragment(topic);
    // A modal dialog blocks every window that is not its own: the help it asks for must be its own.
    QWidget* modal = QApplication::activeModalWidget();
    BelongTo(modal != FBrowser ? modal : nullptr);
    QTextBrowser* browser = Window();
    browser->setSource(url);
    if (!topic.isEmpty())
        browser->scrollToAnchor(topic);
    // The title names the topic shown, as the window may stay open beside the dialog it was asked from.
    const QString heading = topic.isEmpty() ? QString() : TopicHeading(*browser->document(), topic);
    const QString title = browser->documentTitle();
    browser->setWindowTitle(heading.isEmpty() || heading == title ? title : title + QStringLiteral(" - ") + heading);
    browser->show();
    browser->raise();
    browser->activateWindow();
    return true;
}

bool TQtHelpViewer::ShowContents(const std::string& helpFile)
{
    return Open(helpFile, QString());
}

bool TQtHelpViewer::ShowTopic(const std::string& helpFile, const std::string& topic)
{
    return Open(helpFile, QString::fromStdString(topic));
}

} // namespace veltrik
