#include "connections/forms/TubularConnectionResults.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "connections/forms/ConnectionCanvas.h"
#include "connections/forms/ConnectionFormSettings.h"
#include "connections/model/TNoeud.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

constexpr char kTubeResultsFormName[] = "TubularConnectionResultsForm";
constexpr int kTubeResultsHeight = 209;
constexpr int kTubeResultsWidth = 282;
// Resistances at or beyond this were never given.
constexpr double kNoBraceResistance = 1e95;
constexpr int kLastKey = 76;
constexpr double kHalfPi = 1.5707963267949;
constexpr double kPi = 3.1415926535898;
constexpr double kThreeHalfPi = 4.7123889803847;

// The braces a load configuration draws, whether each brace's arrow points to the node, and the height of
// each brace's resistance line in the band.
struct TBraceLayout {
    int Brace;
    bool TipAtStart;
    int Y;
};

std::vector<TBraceLayout> BraceLayout(int32_t Key)
{
    if (Key >= 1 && Key <= 4)
        return {{1, Key == 1 || Key == 3, 10}};
    if (Key >= 5 && Key <= 8)
        return {{1, Key == 5 || Key == 7, 10}, {2, Key == 5 || Key == 6, 30}};
    if (Key >= 9 && Key <= 24) {
        const int m = Key - 9;
        return {{1, m % 2 == 0, 10}, {2, m % 4 == 1 || m % 4 == 2, 30}};
    }
    if (Key >= 25 && Key <= 40) {
        const int m = Key - 25;
        return {{1, m % 8 < 4, 10}, {2, m % 4 < 2, 30}, {3, m % 2 == 0, 50}};
    }
    if (Key >= 41 && Key <= 44)
        return {{1, Key == 41 || Key == 42, 10}, {2, Key == 41 || Key == 43, 30}};
    if (Key >= 45 && Key <= kLastKey) {
        const int m = Key - 45;
        return {{1, m % 16 < 8, 10}, {2, m % 4 < 2, 27}, {3, m % 8 < 4, 44}, {4, m % 2 == 0, 61}};
    }
    return {};
}

std::string ResistanceLine(int Brace, double Value)
{
    char text[400];
    if (Value < kNoBraceResistance)
        std::snprintf(text, sizeof text, "NRd%d = %.1f kN", Brace, Value);
    else
        std::snprintf(text, sizeof text, "NRd%d = ?", Brace);
    return text;
}

class TTubeResultsPaintBox : public QWidget {
public:
    TTubeResultsPaintBox(const TNoeud*& Joint, double& Scale, QWidget* Parent)
        : QWidget(Parent), FJoint(Joint), FScale(Scale)
    {
        setObjectName("PaintBox1");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        TQtCanvas canvas(painter);
        DrawTubeResults(canvas, width(), height(), FScale, FJoint);
    }

private:
    const TNoeud*& FJoint;
    double& FScale;
};

} // namespace

double ClampTubeResultsScale(double Scale)
{
    if (!std::isfinite(Scale))
        return kTubeResultsMinScale;
    return std::clamp(Scale, kTubeResultsMinScale, kTubeResultsMaxScale);
}

int32_t TubeScaled(double X, double Scale)
{
    return static_cast<int32_t>(std::nearbyint(X * Scale));
}

TSize TubeResultsPaintBoxSize(const TNoeud* Joint, double Scale, int32_t ScrollBoxWidth)
{
    const int32_t n = Joint && Joint->ConnectionCount() > 0 ? Joint->GetConnection(0)->TubeResistanceRowCount() : 0;
    if (n <= 0)
        return {10, 10};
    TSize size;
    size.Cy = static_cast<int32_t>(std::nearbyint(n * Scale * 80)) + n;
    size.Cx = Scale * 250 > ScrollBoxWidth - 2 ? static_cast<int32_t>(std::nearbyint(Scale * 250)) : ScrollBoxWidth - 2;
    return size;
}

void DrawForceArrow(ICanvas& Canvas, bool TipAtStart, TPoint P, double Theta, double Scale)
{
    const double c = std::cos(Theta), s = std::sin(Theta);
    auto S = [Scale](double x) { return TubeScaled(x, Scale); };
    SetCanvasPen(Canvas, S(1), clRed);
    const TPoint q{P.X + S(12 * c), P.Y - S(12 * s)};
    Canvas.MoveTo(P.X, P.Y);
    Canvas.LineTo(q.X, q.Y);
    // The head's base lies 5 units out from P, whichever end the head points to.
    const TPoint base{P.X + S(5 * c), P.Y - S(5 * s)};
    const TPoint b1{base.X - S(3 * s), base.Y - S(3 * c)};
    const TPoint b2{base.X + S(3 * s), base.Y + S(3 * c)};
    const TPoint tip = TipAtStart ? P : q;
    Canvas.MoveTo(b2.X, b2.Y);
    Canvas.LineTo(tip.X, tip.Y);
    Canvas.LineTo(b1.X, b1.Y);
}

void DrawBraceLabel(ICanvas& Canvas, int N, TPoint P, double Theta, double Scale)
{
    auto S = [Scale](double x) { return TubeScaled(x, Scale); };
    SetCanvasFont(Canvas, S(10), clBlack, 0);
    const std::string text = std::to_string(N);
    const TSize extent = Canvas.TextExtent(text);
    const double c = std::cos(Theta), s = std::sin(Theta);
    int32_t x = 0, y = 0;
    if (Theta > 0 && Theta <= kHalfPi) {
        x = P.X + S(2 * s);
        y = P.Y + S(2 * c);
    } else if (Theta > kHalfPi && Theta < kPi) {
        x = P.X - S(2 * s) - extent.Cx;
        y = P.Y + S(2 * c);
    } else if (Theta >= kPi && Theta < kThreeHalfPi) {
        x = P.X - S(2 * s) - extent.Cx;
        y = P.Y - S(2 * c) - extent.Cy;
    } else {
        x = P.X + S(2 * s);
        y = P.Y - S(2 * c) - extent.Cy;
    }
    Canvas.TextOut(x, y, text, TTextAnchor::Top);
}

void DrawTubeResults(ICanvas& Canvas, int32_t W, int32_t H, double Scale, const TNoeud* Joint)
{
    if (!Joint)
        return;
    auto S = [Scale](double x) { return TubeScaled(x, Scale); };
    Canvas.SetBrushStyle(TBrushStyle::Solid);
    Canvas.SetBrushColor(clWhite);
    Canvas.SetPenColor(clWhite);
    Canvas.Polygon({{1, 1}, {W - 1, 1}, {W - 1, H - 1}, {1, H - 1}});
    Canvas.SetPenColor(clBlack);
    if (Joint->ConnectionCount() == 0)
        return;
    const TConnexion& connection = *Joint->GetConnection(0);
    const int32_t band = S(80);
    for (int k = 1; k <= connection.TubeResistanceRowCount(); ++k) {
        const int32_t T = (k - 1) * band;
        SetCanvasPen(Canvas, 1, clSilver);
        Canvas.Polyline({{2, T + 2}, {W - 3, T + 2}, {W - 3, T + band - 2}, {2, T + band - 2}, {2, T + 2}});
        SetCanvasFont(Canvas, S(13), clBlack, fsBold);
        Canvas.TextOut(S(90), T + S(10), std::to_string(k) + ")", TTextAnchor::Top);

        const std::vector<TBraceLayout> braces = BraceLayout(connection.GetTubeResistanceKey(k - 1));
        if (braces.empty())
            continue; // a configuration this window does not know: its frame and number only
        // Brace b is tube member b; member 0 is the chord.
        auto angleOf = [&connection](int brace, double& theta) {
            if (brace >= connection.TubeCount())
                return false;
            theta = connection.GetTube(brace)->GetAngle1();
            return true;
        };
        SetCanvasPen(Canvas, S(3), clBlack);
        Canvas.MoveTo(S(20), T + S(40));
        Canvas.LineTo(S(60), T + S(40));
        for (const TBraceLayout& b : braces) {
            double theta = 0;
            if (!angleOf(b.Brace, theta))
                continue;
            SetCanvasPen(Canvas, S(3), clBlack);
            const TPoint end{S(40 + 20 * std::cos(theta)), T + S(40 - 20 * std::sin(theta))};
            Canvas.MoveTo(S(40), T + S(40));
            Canvas.LineTo(end.X, end.Y);
            DrawBraceLabel(Canvas, b.Brace, end, theta, Scale);
        }
        for (const TBraceLayout& b : braces) {
            double theta = 0;
            if (!angleOf(b.Brace, theta))
                continue;
            const TPoint p{S(40 + 25 * std::cos(theta)), T + S(40 - 25 * std::sin(theta))};
            DrawForceArrow(Canvas, b.TipAtStart, p, theta, Scale);
        }
        SetCanvasFont(Canvas, S(13), clBlack, fsBold);
        for (const TBraceLayout& b : braces)
            Canvas.TextOut(S(110), T + S(b.Y), ResistanceLine(b.Brace, connection.GetTubeResistance(k - 1, b.Brace - 1)),
                           TTextAnchor::Top);
    }
}

TTubularConnectionResultsForm::TTubularConnectionResultsForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(kTubeResultsFormName);
    setWindowTitle(QString::fromUtf8("Resultaten buisverbinding"));
    setMinimumSize(282, 209);
    auto* layout = new QVBoxLayout(this);
    auto* zoom = new QHBoxLayout();
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText("-");
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setText("+");
    zoom->addWidget(SpeedButton1);
    zoom->addWidget(SpeedButton2);
    zoom->addStretch(1);
    layout->addLayout(zoom);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    PaintBox1 = new TTubeResultsPaintBox(Joint, Scale, ScrollBox1);
    PaintBox1->resize(10, 10);
    ScrollBox1->setWidget(PaintBox1);
    layout->addWidget(ScrollBox1, 1);

    auto* buttons = new QHBoxLayout();
    SBHelp = AddHelpButton(this, buttons);
    AddClosingButtons(this, buttons, Button1);
    layout->addLayout(buttons);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    TaalBox1 = TranslateConnectionWindow(this);
    LoadResultSettings();
}

TTubularConnectionResultsForm::~TTubularConnectionResultsForm()
{
    SaveResultSettings();
}

void TTubularConnectionResultsForm::LoadResultSettings()
{
    LoadFormSize(this, kTubeResultsHeight, kTubeResultsWidth);
    const TIniFile ini(PreferenceFolder + ProgramIniName);
    // The file may hold anything: 0 would draw nothing, a huge value ask for a paint box beyond any size.
    Scale = ClampTubeResultsScale(
        ini.ReadFloat(FormSettingsSection(this), FormSettingsKey(this, "_Echelle"), kTubeResultsMinScale));
}

void TTubularConnectionResultsForm::SaveResultSettings()
{
    SaveFormSize(this);
    if (PreferenceFolder.empty())
        return;
    TIniFile ini(PreferenceFolder + ProgramIniName);
    ini.WriteFloat(FormSettingsSection(this), FormSettingsKey(this, "_Echelle"), Scale);
}

void TTubularConnectionResultsForm::SetJoint(const TNoeud* NewJoint)
{
    Joint = NewJoint;
    SizePaintBox();
}

void TTubularConnectionResultsForm::SizePaintBox()
{
    if (!Joint)
        return;
    const TSize size = TubeResultsPaintBoxSize(Joint, Scale, ScrollBox1->viewport()->width());
    PaintBox1->resize(size.Cx, size.Cy);
    PaintBox1->update();
}

void TTubularConnectionResultsForm::SpeedButton1Click()
{
    Scale = std::max(kTubeResultsMinScale, Scale - 0.1);
    SizePaintBox();
}

void TTubularConnectionResultsForm::SpeedButton2Click()
{
    Scale = std::min(kTubeResultsMaxScale, Scale + 0.1);
    SizePaintBox();
}

void TTubularConnectionResultsForm::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    SizePaintBox();
}

void ShowTubeResults(const TNoeud* Joint)
{
    TTubularConnectionResultsForm form(QApplication::activeWindow());
    form.SetJoint(Joint);
    form.exec();
}

} // namespace veltrik
