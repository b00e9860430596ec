#include "base/forms/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include "base/forms/WindowForms.h"

namespace veltrik {

namespace {

constexpr int CornerBoxSize = 15;

QAction* SubItem(QMenu* menu, int index)
{
    if (!menu || index < 1 || index > menu->actions().size())
        return nullptr;
    return menu->actions()[index - 1];
}

} // namespace

void DimControl(QWidget* control, bool dimmed)
{
    if (control)
        control->setEnabled(!dimmed);
}

void HideControl(QWidget* control)
{
    if (control)
        control->setVisible(false);
}

void FocusControlIf(QWidget* control)
{
    if (control)
        control->setFocus();
}

void ClearCornerBox(QWidget* control)
{
    if (!control)
        return;
    // Qt paints only inside paint events: the square is painted by a child that covers it.
    auto* box = control->findChild<QWidget*>(QStringLiteral("CornerBox"), Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QWidget(control);
        box->setObjectName(QStringLiteral("CornerBox"));
        box->setAutoFillBackground(true);
        box->setBackgroundRole(QPalette::Button);
    }
    box->setGeometry(control->width() - CornerBoxSize, control->height() - CornerBoxSize, CornerBoxSize, CornerBoxSize);
    box->show();
    box->raise();
}

void MenuEnableItem(QMenu* menu, int index)
{
    if (QAction* a = SubItem(menu, index))
        a->setEnabled(true);
}

void MenuDisableItem(QMenu* menu, int index)
{
    if (QAction* a = SubItem(menu, index))
        a->setEnabled(false);
}

void MenuCheckItem(QMenu* menu, int index, bool checked)
{
    if (QAction* a = SubItem(menu, index)) {
        a->setCheckable(true);
        a->setChecked(checked);
    }
}

void MenuSetItemText(QMenu* menu, int index, const QString& text)
{
    if (QAction* a = SubItem(menu, index))
        a->setText(text);
}

void MenuGetItemText(QMenu* menu, int index, QString& text)
{
    if (QAction* a = SubItem(menu, index))
        text = a->text().remove(QLatin1Char('&'));
}

void SetWindowCaption(int index, const QString& text)
{
    if (index < 1 || index > 5 || !WindowForms[static_cast<size_t>(index)])
        return;
    WindowForms[static_cast<size_t>(index)]->setWindowTitle(text);
}

void HideFormIfAssigned(QWidget* form)
{
    if (form)
        form->hide();
}

void ResetCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void SetScrollBarPosition(QScrollBar* scrollBar, int value)
{
    if (scrollBar)
        scrollBar->setValue(value);
}

int GetScrollBarPosition(QScrollBar* scrollBar)
{
    return scrollBar ? scrollBar->value() : 0;
}

void DevInvalidateRect()
{
    // Without structure window 1 (before the main window is up) there is nothing to repaint.
    if (WindowForms[1])
        WindowForms[1]->repaint();
}

} // namespace veltrik
