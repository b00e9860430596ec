#pragma once
// A label with a name of its own: the window's language file finds a layout text by its control's name, so
// a text in a label without a name would stay Dutch in every language.

#include <QLabel>
#include <QString>

namespace veltrik {

inline QLabel* NamedLabel(const char* Name, const QString& Text, QWidget* Parent = nullptr)
{
    auto* label = new QLabel(Text, Parent);
    label->setObjectName(Name);
    return label;
}

// The text of the label that names Field on the screen, without its accelerator and its closing colon: the
// label whose buddy it is, else the label before it in its row (a grid, form or row layout), else the
// field's accessible name. Empty when nothing names it.
QString FieldLabelText(const QWidget& Field);
// A caption as a message quotes it: without its accelerator and its closing colon.
QString PlainCaption(QString Text);

} // namespace veltrik
