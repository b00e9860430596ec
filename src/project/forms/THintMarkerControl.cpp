#include "project/forms/THintMarkerControl.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "base/LanguageTable.h"

namespace veltrik {

namespace {

constexpr int kSize = 32;
// The menu's heading under the hint.
constexpr int kMenuHeading = 756;

QString Qs(const std::string& Text)
{
    return QString::fromStdString(Text);
}

} // namespace

QPixmap THintMarkerControl::MarkerPicture()
{
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(16, 2);
    triangle.lineTo(30, 29);
    triangle.lineTo(2, 29);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(120, 70, 0), 1.5));
    p.setBrush(QColor(255, 200, 0));
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(14.5, 10, 3, 11), 1.2, 1.2);
    p.drawEllipse(QRectF(14.2, 23, 3.6, 3.6));
    return picture;
}

THintMarkerControl::THintMarkerControl(QWidget* Parent, THintStructuurControle& Marker)
    : QLabel(Parent), FMarker(&Marker), FMenu(new QMenu(this))
{
    setObjectName("StructureCheckMarker");
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    setToolTip(Qs(Marker.GetHint()));
    setPixmap(MarkerPicture());
    setAttribute(Qt::WA_TranslucentBackground);

    QAction* hint = FMenu->addAction(Qs(Marker.GetHint()));
    QFont heading = hint->font();
    heading.setBold(true);
    QFont underlined = heading;
    underlined.setUnderline(true);
    hint->setFont(underlined);
    QAction* title = FMenu->addAction(Qs(GetLanguageText(0, kMenuHeading, CurrentLanguage)));
    title->setFont(heading);
    // An action may free the marker, which detaches this control and releases it after the current event;
    // nothing is touched after the action.
    FMenu->addAction(Qs(Marker.GetCaption(1)), this, [this] {
        if (FMarker)
            FMarker->Repair();
    });
    FMenu->addAction(Qs(Marker.GetCaption(2)), this, [this] {
        if (FMarker)
            FMarker->RepairAll();
    });
    FMenu->addAction(Qs(Marker.GetCaption(3)), this, [this] {
        if (FMarker)
            FMarker->Ignore();
    });
    FMenu->addAction(Qs(Marker.GetCaption(4)), this, [this] {
        if (FMarker)
            FMarker->IgnoreAll();
    });
}

void THintMarkerControl::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(Event);
        return;
    }
    FMenu->popup(QCursor::pos());
}

THintMarkerImage::~THintMarkerImage()
{
    if (FControl) {
        FControl->Detach();
        FControl->hide();
        FControl->deleteLater();
    }
}

void THintMarkerImage::MoveTo(int32_t X, int32_t Y)
{
    if (FControl)
        FControl->move(X, Y);
}

std::unique_ptr<IHintMarkerImage> CreateHintMarkerImage(QWidget* Parent, THintStructuurControle& Marker, int32_t X,
                                                        int32_t Y)
{
    if (!Parent)
        return nullptr;
    auto* control = new THintMarkerControl(Parent, Marker);
    control->move(X, Y);
    control->show();
    return std::make_unique<THintMarkerImage>(control);
}

} // namespace veltrik
