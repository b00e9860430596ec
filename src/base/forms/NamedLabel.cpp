#include "base/forms/NamedLabel.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QRegularExpression>

namespace veltrik {

QString PlainCaption(QString Text)
{
    Text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    Text = Text.trimmed();
    while (Text.endsWith(':'))
        Text = Text.chopped(1).trimmed();
    return Text;
}

namespace {

QLabel* LabelIn(QLayoutItem* Item)
{
    return Item ? qobject_cast<QLabel*>(Item->widget()) : nullptr;
}

// The label before Field in Layout or in a layout within it; nullptr when Field is not in it.
QLabel* LabelBefore(QLayout* Layout, const QWidget& Field, bool& Found)
{
    if (!Layout)
        return nullptr;
    const int at = Layout->indexOf(&Field);
    if (at >= 0) {
        Found = true;
        if (auto* grid = qobject_cast<QGridLayout*>(Layout)) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(at, &row, &column, &rows, &columns);
            for (int c = column - 1; c >= 0; --c)
                if (QLabel* label = LabelIn(grid->itemAtPosition(row, c)))
                    return label;
            return nullptr;
        }
        if (auto* form = qobject_cast<QFormLayout*>(Layout))
            return qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(&Field)));
        if (qobject_cast<QBoxLayout*>(Layout))
            for (int k = at - 1; k >= 0; --k)
                if (QLabel* label = LabelIn(Layout->itemAt(k)))
                    return label;
        return nullptr;
    }
    for (int k = 0; k < Layout->count() && !Found; ++k)
        if (QLabel* label = LabelBefore(Layout->itemAt(k)->layout(), Field, Found); Found)
            return label;
    return nullptr;
}

} // namespace

QString FieldLabelText(const QWidget& Field)
{
    const QWidget* owner = Field.parentWidget();
    if (!owner)
        return {};
    for (QLabel* label : owner->findChildren<QLabel*>())
        if (label->buddy() == &Field)
            return PlainCaption(label->text());
    bool found = false;
    if (QLabel* label = LabelBefore(owner->layout(), Field, found))
        return PlainCaption(label->text());
    // A field beside a picture carries its name itself.
    return Field.accessibleName();
}

} // namespace veltrik
