#include "base/forms/TImageComboBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

constexpr int BitmapRole = Qt::UserRole + 77;
constexpr int DefaultHeight = 22;

class TImageComboDelegate : public QStyledItemDelegate {
public:
    explicit TImageComboDelegate(TImageComboBox* combo) : QStyledItemDelegate(combo), FCombo(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        FCombo->DrawItem(*painter, index.row(), option.rect, option.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QPixmap pic = index.data(BitmapRole).value<QPixmap>();
        size.setHeight(std::max(size.height(), pic.height() + 2));
        return size;
    }

private:
    TImageComboBox* FCombo;
};

} // namespace

TImageComboBox::TImageComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new TImageComboDelegate(this));
    setMinimumHeight(DefaultHeight);
}

void TImageComboBox::SetBitmap(int index, const QPixmap& bitmap)
{
    if (index < 0 || index >= count())
        return;
    if (!HasBitmap(index)) {
        FMaxBitmapWidth = std::max(FMaxBitmapWidth, bitmap.width());
        updateGeometry();
    }
    setItemData(index, bitmap, BitmapRole);
}

// Room for the texts behind the widest picture.
QSize TImageComboBox::sizeHint() const
{
    return QComboBox::sizeHint() + QSize(FMaxBitmapWidth + 1, 0);
}

QSize TImageComboBox::minimumSizeHint() const
{
    return QComboBox::minimumSizeHint() + QSize(FMaxBitmapWidth + 1, 0);
}

void TImageComboBox::ClearBitmap(int index)
{
    if (index < 0 || index >= count())
        return;
    setItemData(index, QVariant(), BitmapRole);
    update();
}

void TImageComboBox::ClearBitmaps()
{
    for (int i = 0; i < count(); ++i)
        ClearBitmap(i);
}

bool TImageComboBox::HasBitmap(int index) const
{
    return itemData(index, BitmapRole).isValid();
}

void TImageComboBox::DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) const
{
    painter.save();
    TQtCanvas canvas(painter);
    const TRect r{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    canvas.SetBrushColor(clWindow);
    canvas.FillRect(r);
    // Only the text shows the selection: its box is drawn in the item's own colours.
    canvas.SetBrushColor(selected ? clHighlight : clWindow);
    canvas.SetFontColor(selected ? clHighlightText : clWindowText);
    canvas.SetBackgroundMode(TBackgroundMode::Opaque);
    const TRegion clip = TRegion::Rect(r);
    canvas.SetClipRegion(&clip);
    const int h = rect.height(), w = rect.width();
    const QPixmap pic = index >= 0 && index < count() ? itemData(index, BitmapRole).value<QPixmap>() : QPixmap();
    const std::string text = index >= 0 && index < count() ? itemText(index).toStdString() : std::string();
    const TSize extent = canvas.TextExtent(text);
    if (!DrawBitmapCenter) {
        if (!pic.isNull())
            painter.drawPixmap(rect.left(), rect.top() + (h - pic.height()) / 2, pic);
        canvas.TextOut(rect.left() + FMaxBitmapWidth + 1, rect.top() + (h - extent.Cy) / 2, text, TTextAnchor::Top);
    } else if (!pic.isNull()) {
        painter.drawPixmap(rect.left() + (w - pic.width()) / 2, rect.top() + (h - pic.height()) / 2, pic);
    } else {
        canvas.TextOut(rect.left() + (w - extent.Cx) / 2, rect.top() + (h - extent.Cy) / 2, text, TTextAnchor::Top);
    }
    canvas.SetClipRegion(nullptr);
    painter.restore();
}

void TImageComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    DrawItem(painter, currentIndex(), field, false);
}

} // namespace veltrik
