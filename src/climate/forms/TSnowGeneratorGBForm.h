#pragma once
// The dialog of the BS 6399-3 snow generator: a sketch of the frame, the width taken by the frame, Sb,
// the altitude and the wind case as three exclusive picture buttons.

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace veltrik {

class TQtTaalBox;
class TSnowFrameSketch;
class TSnowGeneratorGB;

class TSnowGeneratorGBForm : public QDialog {
    Q_OBJECT
public:
    TSnowGeneratorGBForm(TSnowGeneratorGB& Generator, QWidget* Parent);

    QLineEdit* Edit1 = nullptr; // width
    QLineEdit* Edit2 = nullptr; // Sb
    QLineEdit* Edit3 = nullptr; // altitude
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // no wind
    QToolButton* SpeedButton2 = nullptr; // wind from the left
    QToolButton* SpeedButton3 = nullptr; // wind from the right
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    TSnowFrameSketch* PaintBox1 = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormActivate();
    void Button1Click();

    TSnowGeneratorGB& FGenerator;
    QButtonGroup* FWind = nullptr;
    TQtTaalBox* FTaalBox = nullptr;
};

} // namespace veltrik
