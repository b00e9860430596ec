#pragma once
// "Wind op lichtmasten": wind loads on a lighting column to NBN EN 40-3-1. The dialog shows the column
// in an oblique sketch in which the user clicks the lamp positions, collects the site, the shapes of the
// column and the lamps and the four directions with their load groups, and on OK writes the loads.
// The calculation is TLightingColumnWind; the dialog only moves values.

#include <QDialog>

#include <string>
#include <vector>

#include "climate/LightingColumnWind.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QToolButton;

namespace veltrik {

class TQtTaalBox;

class TWindOnLightingColumnsForm : public QDialog {
    Q_OBJECT
public:
    // IniFileName: the program ini file; empty: the one in the preference folder. Creating the dialog
    // translates it and loads the preferences; destroying it saves them.
    explicit TWindOnLightingColumnsForm(QWidget* parent = nullptr, std::string IniFileName = {});
    ~TWindOnLightingColumnsForm() override;

    TLightingColumnWind& Column() { return FColumn; }
    const std::vector<int32_t>& OfferedLoadGroups() const { return FOfferedLoadGroups; }
    int CurrentGroupPosition() const { return FCurrentGroupPosition; }

    void LoadPreferences();
    void SavePreferences() const;
    // Fills the controls from the column and the parameters and works out the dynamic factor.
    void Prepare();
    void BuildSketch(bool Rebuild, double Width, double Height);
    void DrawSketch(QPainter& Canvas, int Height, int Width) const;
    void UpdateMapButton();
    // Mouse down on the sketch at (X, Y) in its pixels.
    void SketchClick(int X, int Y);
    // The sketch got a new size: fitted again once the dialog is ready.
    void SketchResized();
    // The directions as the check boxes and lists stand.
    TLightingDirections Directions() const;
    // OK: the loads written as one undo step; the dialog closes with the OK result.
    void Button1Click();

private:
    void RealChange(QLineEdit* Box, double& Field, bool (*Accepted)(double), double Scale = 1.0);
    void ComboBox4Change();
    void SpeedButton2Click();
    void ApplyCountry(int Pays);
    void ComboBox3Change();
    void SpeedButton5Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void WriteSpeed();

    std::string FIniFileName;
    TLightingColumnWind FColumn;
    std::vector<int32_t> FOfferedLoadGroups;
    int FCurrentGroupPosition = -1;
    bool Ready = false;

    QCheckBox* CheckBox[kLightingDirectionCount];
    QComboBox* GroupList[kLightingDirectionCount]; // ComboBox1, ComboBox2, ComboBox5, ComboBox6
    QWidget* PaintBox1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QComboBox* ComboBox3;
    QComboBox* ComboBox4;
    QToolButton* SpeedButton2;
    QLabel* UnitSpeed;
    QLabel* UnitDensity;
    QLabel* UnitArea;
    TQtTaalBox* TaalBox1;
};

// "Vormcoefficient": the section shape of the column or of the lamps. Returns true on OK, with the
// values copied back; UseRealSections only when AllowRealSections is set.
bool EditSectionShape(int& ShapeType, double& CircleD, double& HexagonD, double& HexagonR, double& ShapeCoefficient,
                      bool& UseRealSections, bool AllowRealSections, QWidget* parent = nullptr);

class TWindOnLightingColumn_ColumnShapeForm : public QDialog {
    Q_OBJECT
public:
    explicit TWindOnLightingColumn_ColumnShapeForm(QWidget* parent = nullptr);

    int ShapeType = lsCircle;
    double CircleD = 200;
    double HexagonD = 200;
    double HexagonR = 30;
    double ShapeCoefficient = 1.5;
    bool UseRealSections = false;
    bool AllowRealSections = true;

    // Shows the values: the chosen row pressed, the boxes, the real-section box.
    void Prepare();
    void ChooseRow(int Shape);

private:
    void LengthChange(QLineEdit* Box, double& Field, double Least, bool Inclusive);
    void CheckBox1Click();

    QToolButton* RowButton[3];
    QLineEdit* Edit1;
    QLineEdit* Edit3;
    QLineEdit* Edit5;
    QLineEdit* Edit7;
    QCheckBox* CheckBox1;
    QLabel* LabelD;
    QLabel* LabelMm;
    TQtTaalBox* TaalBox1;
    bool FReady = false;
};

// The entry point of the tool: the selected bars of the live structure become the column; a selection
// that is empty, not connected, or 100 m tall or more is refused with a message and no dialog.
void GenerateWindOnLightingColumns();

} // namespace veltrik
