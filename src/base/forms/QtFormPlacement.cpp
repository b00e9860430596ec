#include "base/forms/QtFormPlacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "base/FormPlacement.h"

namespace veltrik {

namespace {

int32_t StateOf(const QWidget* form)
{
    if (form->windowState() & Qt::WindowMaximized)
        return psMaximised;
    if (form->windowState() & Qt::WindowMinimized)
        return psMinimised;
    return psNormal;
}

} // namespace

void SaveFormPlacement(QWidget* Form, const std::string& IniFileName, const std::string& Section)
{
    if (!Form)
        return;
    TFormPlacement p;
    p.State = StateOf(Form);
    // The place of the window's inside, as the restore sets it: a window manager's frame counted one way
    // and not the other would move the window up by its title bar every time it opens.
    const QRect inside = Form->geometry();
    p.Top = inside.y();
    p.Left = inside.x();
    p.Height = Form->height();
    p.Width = Form->width();
    WriteFormPlacement(IniFileName, Section, Form->objectName().toStdString(), p);
}

bool LoadFormPlacement(QWidget* Form, const std::string& IniFileName, const std::string& Section)
{
    if (!Form)
        return true;
    const TFormPlacement stored =
        ReadFormPlacement(IniFileName, Section, Form->objectName().toStdString(), StateOf(Form));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect();
    const QRect whole = screen ? screen->geometry() : QRect();
    const TPlacementDecision d = DecideFormPlacement(stored, {work.left(), work.top(), work.width(), work.height()},
                                                     whole.width(), whole.height(), Form->width(), Form->height());
    switch (d.Action) {
    case TPlacementAction::Maximise:
        Form->setWindowState(Form->windowState() | Qt::WindowMaximized);
        break;
    case TPlacementAction::SetBounds:
        Form->setGeometry(d.Left, d.Top, d.Width, d.Height);
        break;
    case TPlacementAction::Centre:
        Form->setGeometry(d.Left, d.Top, Form->width(), Form->height());
        break;
    }
    return true;
}

void KeepWithinScreen(QWidget* Form)
{
    if (!Form || Form->isMaximized() || Form->isFullScreen())
        return;
    const QScreen* screen = Form->screen() ? Form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect work = screen->availableGeometry();
    // The window manager's frame around the inside, which the work area must hold as well.
    const QRect frame = Form->frameGeometry();
    const int left = Form->geometry().left() - frame.left(), top = Form->geometry().top() - frame.top();
    const int right = frame.right() - Form->geometry().right(), bottom = frame.bottom() - Form->geometry().bottom();
    const QSize room(work.width() - left - right, work.height() - top - bottom);
    const QSize size = Form->size().boundedTo(room).expandedTo(Form->minimumSize());
    if (size != Form->size())
        Form->resize(size);
    // The frame moved inside the area; a window larger than the area keeps its title bar and left edge on it.
    int x = std::min(frame.left(), work.right() + 1 - (size.width() + left + right));
    int y = std::min(frame.top(), work.bottom() + 1 - (size.height() + top + bottom));
    x = std::max(x, work.left());
    y = std::max(y, work.top());
    if (x != frame.left() || y != frame.top())
        Form->move(x, y);
}

void ResetDpiScaling(QWidget* /*Form*/) {}

} // namespace veltrik
