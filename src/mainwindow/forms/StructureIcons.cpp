#include "mainwindow/forms/StructureIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <functional>

namespace veltrik {

namespace {

constexpr int kSide = 16;
const QColor kMember(0, 0, 160);
const QColor kSupport(96, 96, 96);

QIcon Drawn(const std::function<void(QPainter&)>& Draw)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    Draw(p);
    p.end();
    return QIcon(pixmap);
}

void Member(QPainter& p, int X1, int Y1, int X2, int Y2, const QColor& Colour = kMember)
{
    p.setPen(QPen(Colour, 2, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(X1, Y1, X2, Y2);
}

// A hinged support under the point (X, Y): a small triangle.
void Support(QPainter& p, int X, int Y)
{
    p.setPen(QPen(kSupport, 1));
    p.setBrush(kSupport);
    p.drawPolygon(QPolygon({QPoint(X, Y), QPoint(X - 3, Y + 3), QPoint(X + 3, Y + 3)}));
    p.setBrush(Qt::NoBrush);
}

void Portal(QPainter& p, int Left, int Right, int Top, int Foot, const QColor& Colour = kMember)
{
    Member(p, Left, Foot, Left, Top, Colour);
    Member(p, Left, Top, Right, Top, Colour);
    Member(p, Right, Top, Right, Foot, Colour);
}

} // namespace

QIcon StructureShapeIcon(int ShapeCode)
{
    switch (ShapeCode) {
    case 1: // a beam on two supports
        return Drawn([](QPainter& p) {
            Member(p, 1, 7, 14, 7);
            Support(p, 3, 9);
            Support(p, 12, 9);
        });
    case 3: // a portal frame
        return Drawn([](QPainter& p) {
            Portal(p, 3, 12, 3, 11);
            Support(p, 3, 12);
            Support(p, 12, 12);
        });
    default: // a column on its foot
        return Drawn([](QPainter& p) {
            Member(p, 8, 1, 8, 11);
            Support(p, 8, 12);
        });
    }
}

QIcon StructureKindIcon(int Kind)
{
    switch (Kind) {
    case 2: // a row of equal frames one behind the other
        return Drawn([](QPainter& p) {
            Portal(p, 5, 14, 1, 9, QColor(150, 150, 200));
            Portal(p, 3, 12, 3, 11, QColor(90, 90, 190));
            Portal(p, 1, 10, 5, 14);
        });
    case 3: // a concrete slab seen at an angle
        return Drawn([](QPainter& p) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(176, 176, 176));
            p.drawPolygon(QPolygon({QPoint(4, 4), QPoint(15, 4), QPoint(11, 11), QPoint(0, 11)}));
            p.setBrush(QColor(120, 120, 120));
            p.drawPolygon(QPolygon({QPoint(0, 11), QPoint(11, 11), QPoint(11, 13), QPoint(0, 13)}));
        });
    default: // one frame
        return Drawn([](QPainter& p) {
            Portal(p, 3, 12, 3, 11);
            Support(p, 3, 12);
            Support(p, 12, 12);
        });
    }
}

} // namespace veltrik
