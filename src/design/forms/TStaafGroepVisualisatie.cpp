#include "design/forms/TStaafGroepVisualisatie.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "design/TStavenGroeperenDoorbuiging.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr int kPictureWidth = 600, kPictureHeight = 450;
constexpr int kAnimationSteps = 10;
constexpr int kAnimationInterval = 100; // ms
constexpr int kTargetGrey = 128;
constexpr double kBandWidth = 5.5; // pixels either side of a bar's line
constexpr double kFar = 1e30;
constexpr double kTinyScale = 1e-5;

} // namespace

TStaafGroepVisualisatie::TStaafGroepVisualisatie(QWidget* Parent)
    : QDialog(Parent), FGroups(std::make_unique<TStavenGroeperenDoorbuiging>())
{
    setObjectName("StaafGroepVisualisatie");
    setWindowTitle("Visualisatie voor Relatieve Doorbuiging");
    auto* outer = new QVBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setStyleSheet("background: white");
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(2, 2, 2, 2);
    FImage1 = new QLabel(panel);
    FImage1->setObjectName("Image1");
    FImage1->setFixedSize(kPictureWidth, kPictureHeight);
    FImage1->installEventFilter(this);
    inner->addWidget(FImage1);
    outer->addWidget(panel);
    auto* row = new QHBoxLayout();
    FRadioButton1 = new QRadioButton("Y-Richting", this);
    FRadioButton1->setObjectName("RadioButton1");
    FRadioButton1->setChecked(true);
    FRadioButton2 = new QRadioButton("X - Richting", this);
    FRadioButton2->setObjectName("RadioButton2");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button1");
    row->addWidget(FRadioButton1);
    row->addWidget(FRadioButton2);
    row->addStretch();
    row->addWidget(ok);
    outer->addLayout(row);
    FTimer1 = new QTimer(this);
    FTimer1->setObjectName("Timer1");
    FTimer1->setInterval(kAnimationInterval);
    connect(FTimer1, &QTimer::timeout, this, [this] { TimerStep(); });
    connect(FRadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(FRadioButton2, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    FPicture = QImage(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    FPicture.fill(Qt::white);

    // FormCreate.
    FGroups->Recalculate();
    FDirection = 2;
    FHighlighted = -1;
}

TStaafGroepVisualisatie::~TStaafGroepVisualisatie() = default;

bool TStaafGroepVisualisatie::Animating() const { return FTimer1->isActive(); }

void TStaafGroepVisualisatie::showEvent(QShowEvent* Event)
{
    // FormActivate: the view fits every group of the shown direction.
    double x0, x1, y0, y1;
    GroupsBox(x0, x1, y0, y1);
    FView = Fit(x0, x1, y0, y1);
    Draw();
    QDialog::showEvent(Event);
}

void TStaafGroepVisualisatie::RadioButton1Click() { FDirection = FRadioButton1->isChecked() ? 2 : 1; }

void TStaafGroepVisualisatie::GroupsBox(double& X0, double& X1, double& Y0, double& Y1) const
{
    X0 = Y0 = kFar;
    X1 = Y1 = -kFar;
    for (int32_t g = 1; g <= FGroups->GroupCount(FDirection); ++g) {
        const TStaafgroep* group = FGroups->Group(FDirection, g);
        for (int32_t i = 1; i <= group->BarCount(); ++i) {
            const int32_t b = group->Bar(i);
            if (b < 1 || b > BarCount || !BarTable[b])
                continue;
            for (int32_t n : {BarTable[b]->StartNode, BarTable[b]->EndNode}) {
                X0 = std::min(X0, NodeTable[n]->X);
                X1 = std::max(X1, NodeTable[n]->X);
                Y0 = std::min(Y0, NodeTable[n]->Y);
                Y1 = std::max(Y1, NodeTable[n]->Y);
            }
        }
    }
}

TStaafGroepVisualisatie::TView TStaafGroepVisualisatie::Fit(double X0, double X1, double Y0, double Y1) const
{
    TView v;
    if (X0 > X1 || Y0 > Y1)
        return v; // nothing to fit
    const double ex = X1 - X0, ey = Y1 - Y0;
    const double e = std::max(std::fabs(ex), std::fabs(ey)) / 20;
    const double w = kPictureWidth, h = kPictureHeight;
    const double sy = ey + 2 * e > 0 ? h / (ey + 2 * e) : kFar;
    const double sx = ex + 2 * e > 0 ? w / (ex + 2 * e) : kFar;
    v.Scale = std::min(sy, sx);
    if (v.Scale >= kFar)
        v.Scale = 1; // a single point
    v.X = (X0 + X1) / 2 - w / (2 * v.Scale);
    v.Y = (Y0 + Y1) / 2 - h / (2 * v.Scale);
    return v;
}

QPoint TStaafGroepVisualisatie::ToPixel(double X, double Y) const
{
    return {static_cast<int>(std::nearbyint((X - FView.X) * FView.Scale)),
            kPictureHeight - static_cast<int>(std::nearbyint((Y - FView.Y) * FView.Scale))};
}

void TStaafGroepVisualisatie::Draw()
{
    QPainter p(&FPicture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(FPicture.rect(), Qt::white);
    for (int32_t g = 1; g <= FGroups->GroupCount(FDirection); ++g) {
        const TStaafgroep* group = FGroups->Group(FDirection, g);
        const bool strong = FHighlighted == -1 || FHighlighted == g;
        p.setPen(QPen(strong ? QColor(Qt::black) : QColor(FGrey, FGrey, FGrey), strong ? 2 : 1));
        for (int32_t i = 1; i <= group->BarCount(); ++i) {
            const int32_t b = group->Bar(i);
            if (b < 1 || b > BarCount || !BarTable[b])
                continue;
            const TNodeRecord* a = NodeTable[BarTable[b]->StartNode];
            const TNodeRecord* e = NodeTable[BarTable[b]->EndNode];
            p.drawLine(ToPixel(a->X, a->Y), ToPixel(e->X, e->Y));
        }
        if (g != FHighlighted)
            continue;
        // A held end: a filled triangle under its node.
        p.setBrush(Qt::black);
        for (const auto& [node, held] : {std::pair{group->StartNode, group->StartHeld}, std::pair{group->EndNode, group->EndHeld}}) {
            if (held != 1 || node < 1 || node > NodeCount)
                continue;
            const QPoint c = ToPixel(NodeTable[node]->X, NodeTable[node]->Y);
            p.drawPolygon(QPolygon({c, c + QPoint(-6, 10), c + QPoint(6, 10)}));
        }
        p.setBrush(Qt::NoBrush);
    }
    p.end();
    FImage1->setPixmap(QPixmap::fromImage(FPicture));
}

int32_t TStaafGroepVisualisatie::GroupAt(const QPoint& P) const
{
    int32_t picked = 0;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b])
            continue;
        const TNodeRecord* a = NodeTable[BarTable[b]->StartNode];
        const TNodeRecord* e = NodeTable[BarTable[b]->EndNode];
        const QPointF p1 = ToPixel(a->X, a->Y), p2 = ToPixel(e->X, e->Y);
        const double angle = p1.x() == p2.x() ? std::atan2(1.0, 0.0) : std::atan2(p2.y() - p1.y(), p2.x() - p1.x());
        const QPointF n(-std::sin(angle) * kBandWidth, std::cos(angle) * kBandWidth);
        const QPointF t(std::cos(angle) * kBandWidth, std::sin(angle) * kBandWidth);
        const QPolygonF band({p1 - t + n, p2 + t + n, p2 + t - n, p1 - t - n});
        if (band.containsPoint(P, Qt::OddEvenFill))
            picked = b;
    }
    if (picked == 0)
        return -1;
    for (int32_t g = 1; g <= FGroups->GroupCount(FDirection); ++g)
        if (FGroups->Group(FDirection, g)->ContainsBar(picked))
            return g;
    return -1;
}

void TStaafGroepVisualisatie::MouseDown(Qt::MouseButton Button, const QPoint& P)
{
    if (Button == Qt::LeftButton) {
        const int32_t g = GroupAt(P);
        if (g < 1)
            return;
        FHighlighted = g;
        FGreyTarget = kTargetGrey;
        FGreyStart = 0;
        const std::array<double, 6>& box = FGroups->Group(FDirection, g)->GetBox();
        FTarget = Fit(box[0], box[1], box[2], box[3]);
    } else if (Button == Qt::RightButton) {
        FHighlighted = -1;
        double x0, x1, y0, y1;
        GroupsBox(x0, x1, y0, y1);
        FTarget = Fit(x0, x1, y0, y1);
    } else {
        return;
    }
    FStart = FView;
    FStep = 0;
    FTimer1->start();
}

void TStaafGroepVisualisatie::TimerStep()
{
    ++FStep;
    const double t = FStep / double(kAnimationSteps);
    FGrey = FGreyStart + (FGreyTarget - FGreyStart) * FStep / kAnimationSteps;
    const double s0 = FStart.Scale, s1 = FTarget.Scale;
    FView.Scale = s0 + (s1 - s0) * t;
    // The picture zooms about a fixed point: each origin is weighed by the scales.
    if (std::fabs(FView.Scale) > kTinyScale) {
        FView.X = ((1 - t) * s0 * FStart.X + t * s1 * FTarget.X) / FView.Scale;
        FView.Y = ((1 - t) * s0 * FStart.Y + t * s1 * FTarget.Y) / FView.Scale;
    } else {
        FView.X = FStart.X + (FTarget.X - FStart.X) * t;
        FView.Y = FStart.Y + (FTarget.Y - FStart.Y) * t;
    }
    Draw();
    if (FStep >= kAnimationSteps)
        FTimer1->stop();
}

bool TStaafGroepVisualisatie::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FImage1 && Event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(Event);
        MouseDown(m->button(), m->position().toPoint());
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

} // namespace veltrik
