#pragma once
// A drop-down list that shows a picture per item. Without DrawBitmapCenter every text starts behind the
// widest picture ever attached, so that texts line up; with it an item shows its picture alone, centred,
// or its text centred when it has none. Only the text shows the selection.

#include <QComboBox>
#include <QPixmap>

namespace veltrik {

class TImageComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TImageComboBox(QWidget* parent = nullptr);

    bool DrawBitmapCenter = false;

    // Attaches the picture to item Index, replacing its picture (the text offset then stays as it was);
    // an index past the last item drops the picture.
    void SetBitmap(int index, const QPixmap& bitmap);
    void ClearBitmap(int index);
    void ClearBitmaps();
    bool HasBitmap(int index) const;
    int MaxBitmapWidth() const { return FMaxBitmapWidth; }

    // Paints item Index into Rect (also used for the closed box's current item).
    void DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FMaxBitmapWidth = 0;
};

} // namespace veltrik
