#pragma once
// The dialog of the NEN 6702 snow generator: a sketch of the frame, the width taken by the frame, Psn,
// the exposure to wind and the wind side as two exclusive picture buttons.

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace veltrik {

class TQtTaalBox;
class TSnowFrameSketch;
class TSnowGeneratorNL;

class TSnowGeneratorNLForm : public QDialog {
    Q_OBJECT
public:
    TSnowGeneratorNLForm(TSnowGeneratorNL& Generator, QWidget* Parent);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr; // width
    QLabel* Label2 = nullptr;   // its unit
    QLineEdit* Edit2 = nullptr; // Psn
    QLabel* Label4 = nullptr;   // its unit
    QCheckBox* CheckBox1 = nullptr;      // exposed to wind
    QToolButton* SpeedButton1 = nullptr; // wind from the left
    QToolButton* SpeedButton2 = nullptr; // wind from the right
    QToolButton* SBHelp = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    TSnowFrameSketch* PaintBox1 = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormActivate();
    void Button1Click();

    TSnowGeneratorNL& FGenerator;
    TQtTaalBox* FTaalBox = nullptr;
};

} // namespace veltrik
