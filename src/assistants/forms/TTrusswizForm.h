#pragma once
// The truss assistant's wizard: shape and web pattern, dimensions and joints, supports, the four optional
// sections, and the general page.

#include "assistants/forms/TWizardForm.h"

#include <array>
#include <functional>
#include <vector>

#include <QImage>
#include <QWidget>

class QCheckBox;
class QRadioButton;

namespace veltrik {

// The picture of a web pattern beside its choice, drawn from the truss the generator builds with it; a
// click on it chooses the pattern.
class TTrussPatternImage : public QWidget {
public:
    TTrussPatternImage(QWidget* parent, const char* Name, uint8_t Pattern, bool WithVerticals);
    std::function<void()> OnClick;
    const QImage& Picture() const { return FPicture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage FPicture;
};

class TTrusswizForm : public TWizardForm {
    Q_OBJECT
public:
    explicit TTrusswizForm(QWidget* parent);

    // The program's length unit (1 mm .. 5 ft) on the three length inputs: label, decimals, and the
    // maxima (30 m for the heights, 999 m for the length) and the step (1 m) in that unit.
    void ApplyLengthUnit(int32_t LengthUnit, int32_t Decimals);
    void ApplyRunUnits(int32_t LengthUnit, int32_t LengthDecimals, int32_t, int32_t) override
    {
        ApplyLengthUnit(LengthUnit, LengthDecimals);
    }

    QRadioButton* RBParallel;
    QRadioButton* RBTrapez;
    QRadioButton* RBSattel;
    QRadioButton* RBPult;
    QRadioButton* RBr;
    QRadioButton* RBl;
    QRadioButton* RBlr;
    QRadioButton* RBrl;
    QRadioButton* RBk;
    QRadioButton* RbOvlr;
    QRadioButton* RbOvlRl;
    std::array<TTrussPatternImage*, 7> Images{}; // Image1 .. Image7

    TMySpinEdit* EditFeld;
    TMySpinEdit* EditH1;
    TMySpinEdit* EditH2;
    TMySpinEdit* EditL;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QCheckBox* CBOG;
    QCheckBox* CBUG;
    QCheckBox* CBV;
    QCheckBox* CBD;

    QRadioButton* RBAfest;
    QRadioButton* RBAFrei;
    QRadioButton* RBAEinsp;
    QRadioButton* RBIFest;
    QRadioButton* RBIFrei;
    QRadioButton* RBIEinsp;

    QPushButton* BtnQOG;
    QPushButton* BtnQUG;
    QPushButton* BtnQDiag;
    QPushButton* BtnQVerti;
    QLabel* LabelOG;
    QLabel* LabelUG;
    QLabel* LabelDiag;
    QLabel* LabelVerti;

    void BtnQOGClick();
    void BtnQUGClick();
    void BtnQDiagClick();
    void BtnQVertiClick();

protected:
    void FormShow() override;
    void GenerateStructure() override;
    QString InputOfZeroLengthBar(int32_t Bar) const override;
    // The form is translated each time it becomes active.
    void changeEvent(QEvent* event) override;

private:
    QWidget* MakeShapePage();
    QWidget* MakeDimensionPage();
    QWidget* MakeSupportPage();
    QWidget* MakeSectionPage();
    // Runs the generator and repaints, also while the form is hidden (the radio buttons' handlers).
    void Regenerate();
    void ChooseShape(uint8_t Shape);
    void ChoosePattern(uint8_t Pattern, bool WithVerticals);
    // Slot K's labels and records by slot number 1 .. 4.
    QLabel* SlotLabel(int K) const;

    QLabel* FLabelL = nullptr;
    QLabel* FLabelH1 = nullptr;
    QLabel* FLabelH2 = nullptr;
};

} // namespace veltrik
