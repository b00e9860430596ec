#pragma once
// "Wind generator voor 2D raamwerk": wind loads on one plane frame by NBN ENV 1991-2-4, SE-AE,
// EN 1991-1-4 or NEN-EN 1991-1-4:2005. The dialog shows the frame and its contour, lets the user move
// the contour's feet with the mouse, collects the building data, the site and the internal pressure, and
// on OK writes up to four wind cases into four load groups.

#include <QDialog>

#include <string>
#include <vector>

#include "climate/InternalPressure.h"
#include "climate/TContour.h"
#include "climate/TParametreEurocodeTerrain.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace veltrik {

class TQtTaalBox;

class TWindGeneratorForm : public QDialog {
    Q_OBJECT
public:
    // IniFileName: the program ini file; empty: the one in the preference folder.
    TWindGeneratorForm(TContour& Contour, QWidget* parent = nullptr, std::string IniFileName = {});
    ~TWindGeneratorForm() override;

    void SetCodes(bool SeAe, bool En, bool NenEn);
    void Init();

    // A click square of the drawing: the node it picks.
    struct TNodeRect {
        int Left, Top, Right, Bottom;
        int32_t Node;
    };
    void DrawFrameElevation(class QPainter& p, int Width, int Height);
    // Mouse press on the drawing: the left button picks a new start node, the right a new end node.
    void PickFoot(Qt::MouseButton Button, QPoint At);
    const std::vector<TNodeRect>& NodeRects() const { return FNodeRects; }
    const TParametreEurocodeTerrain& CurrentTerrain() const { return Terrain; }
    double GetFaceLength() const { return FaceLength; }
    // The width of structure a frame carries: exactly 1 m for a repeating structure or a slab, whose loads
    // are per metre of width, else the spacing the engineer entered.
    double GetFrameSpacing() const { return FPerMetreOfWidth ? 1.0 : FrameSpacing; }

    void Button1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void LoadFromIni();
    void SaveToIni() const;
    void LengthChange(QLineEdit* Box, double& Field);
    void ID_4Change();
    void TerrainClick();
    void PressureClick();

    TContour& Contour;
    std::string FIniFileName;
    bool CodeSEAE = false;
    bool CodeEN = false;
    bool CodeNENEN = false;
    TParametreEurocodeTerrain Terrain;
    TInternalPressure Pressure;
    double FaceLength = 20;
    double FrameSpacing = 5; // the plain frames' spacing, kept in the preferences
    bool FPerMetreOfWidth = false;
    std::vector<int32_t> GroupList;
    std::vector<TNodeRect> FNodeRects;

    QWidget* PaintBox1;
    QCheckBox* CheckBox[4];
    QComboBox* ComboBox[4];
    QLineEdit* ID_4;
    QLineEdit* ID_5;
    QLineEdit* ID_6;
    QLabel* LabelCd;
    QLabel* Label6;
    QLabel* Unit5;
    QLabel* Unit6;
    QComboBox* ComboBox5;
    QToolButton* SBHelp;
    TQtTaalBox* TaalBox1;
};

// Creates the dialog for the contour with the code flags, shows it modally and frees it.
void OpenWindGenerator(TContour& Contour, bool CodeSEAE, bool CodeEN, bool CodeNENEN);
// The same under the name the national-code choice uses.
inline void EurocodeWindDialog(TContour& Contour, bool CodeSEAE, bool CodeEN, bool CodeNENEN)
{
    OpenWindGenerator(Contour, CodeSEAE, CodeEN, CodeNENEN);
}

} // namespace veltrik
