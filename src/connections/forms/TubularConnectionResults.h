#pragma once
// The resistances of a computed tube joint: one band per load configuration of its first connection, a
// sketch of the chord and braces with an arrow per brace pointing as the configuration loads it, and the
// resistance of each brace. Two buttons zoom the drawing between 1.0 and 2.5.

#include <QDialog>

#include "platform/Canvas.h"

class QScrollArea;
class QToolButton;
class QPushButton;

namespace veltrik {

class TNoeud;
class TQtTaalBox;

inline constexpr double kTubeResultsMinScale = 1.0;
inline constexpr double kTubeResultsMaxScale = 2.5;

// A scale read from the settings, brought into the range the buttons keep (1.0 for a value that is no
// number).
double ClampTubeResultsScale(double Scale);
// Round(X × Scale), ties to even.
int32_t TubeScaled(double X, double Scale);
// The paint box for Joint's bands: 10 × 10 without records.
TSize TubeResultsPaintBoxSize(const TNoeud* Joint, double Scale, int32_t ScrollBoxWidth);
// Draws the bands on a W × H canvas; nothing without a joint.
void DrawTubeResults(ICanvas& Canvas, int32_t W, int32_t H, double Scale, const TNoeud* Joint);
// The arrow of a brace force at P along the brace's angle; its head at P (TipAtStart) or 12 units out.
void DrawForceArrow(ICanvas& Canvas, bool TipAtStart, TPoint P, double Theta, double Scale);
// Brace number N beside the brace's end P, placed by the brace's angle.
void DrawBraceLabel(ICanvas& Canvas, int N, TPoint P, double Theta, double Scale);

class TTubularConnectionResultsForm : public QDialog {
    Q_OBJECT
public:
    explicit TTubularConnectionResultsForm(QWidget* Parent = nullptr);
    ~TTubularConnectionResultsForm() override;

    void SetJoint(const TNoeud* Joint);
    double Scale = kTubeResultsMinScale;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SizePaintBox();

    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QScrollArea* ScrollBox1;
    QWidget* PaintBox1;
    QPushButton* Button1;
    QToolButton* SBHelp;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void LoadResultSettings();
    void SaveResultSettings();

    const TNoeud* Joint = nullptr;
    TQtTaalBox* TaalBox1;
};

// Shows the results of Joint modally.
void ShowTubeResults(const TNoeud* Joint);

} // namespace veltrik
