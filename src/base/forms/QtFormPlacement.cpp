#include "base/forms/QtFormPlacement.h"

#include <QGuiApplication>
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
    p.Top = Form->y();
    p.Left = Form->x();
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
        Form->move(d.Left, d.Top);
        Form->resize(d.Width, d.Height);
        break;
    case TPlacementAction::Centre:
        Form->move(d.Left, d.Top);
        break;
    }
    return true;
}

void ResetDpiScaling(QWidget* /*Form*/) {}

} // namespace veltrik
