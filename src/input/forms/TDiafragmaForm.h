#pragma once
// "Diafragma": the restraints a diaphragm imposes on its nodes and its drawing colour. OK writes both;
// a change of a restraint discards the analysis results.

#include <cstdint>

#include <QDialog>

#include "platform/GraphicsTypes.h"

class QLabel;

namespace veltrik {

class TDiafragma;

class TDiafragmaForm : public QDialog {
    Q_OBJECT
public:
    explicit TDiafragmaForm(QWidget* parent = nullptr);

    // Shows D's node numbers, restraints and colour.
    void LoadDiaphragm(TDiafragma* D);
    void SetEditFlag(uint8_t Flag) { FEditFlag = Flag; }
    void PaintColorSwatch(TColor Colour);
    // Stand-in for the colour dialog (tests): the colour chosen, or false when cancelled.
    static bool (*ChooseColour)(TColor& Colour, QWidget* Parent);

private:
    void ColourClicked();
    void Confirm();

    TDiafragma* FDiaphragm = nullptr;
    TColor FColour = 0;
    uint8_t FEditFlag = 0;
    QLabel* FNodes = nullptr;
    QLabel* FSwatch = nullptr;
};

// Shows the form, over Parent, for the first selected diaphragm of the live model (a double click in the
// structure window); the modal result, 0 when none is selected.
int EditFirstSelectedDiaphragm(QWidget* Parent);

} // namespace veltrik
