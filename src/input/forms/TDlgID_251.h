#pragma once
// "Staaf": the length and slope of one bar, retyped, with a sketch of the bar. The end nearer the double
// click stays put when it is the end node; slope and direction are measured from the end that stays.
// OK moves the other end under one undo snapshot and repairs the model around it.

#include <QPoint>

#include "base/forms/TMyDialog.h"
#include "model/NodeBarGeometry.h"

namespace veltrik {

class ICanvas;
class TPaintBox;

class TDlgID_251 : public TMyDialog {
    Q_OBJECT
public:
    TDlgID_251(int32_t Bar, const TPoint& Click, QWidget* parent = nullptr);

    const TBarGeometryState& State() const { return FState; }
    // Percent mode shows the slope as a gradient, angle mode as an angle.
    bool PercentMode() const { return !FAngleMode; }
    // The texts shown for a vertical bar in percent mode.
    static const char* PlusInfinity();
    static const char* MinusInfinity();

protected:
    void done(int result) override;

private:
    void BuildLayout();
    void FormCreate();
    void Behandel(int itemNr);
    void ShowSlope();
    void ReadSlope();
    // Item 3 := Length (m) with the decimals it has.
    void ShowLength(double Length);
    // True when the length field was changed to a length too small for a bar.
    bool TypedLengthVanishes();
    void CloseWithApply();
    void PaintSketch(ICanvas& canvas, const TRect& client);

    TBarGeometryState FState;
    double FLengthAtCreation = 0;
    bool FAngleMode = true;
    std::string FShownLength, FShownSlope, FShownRotation, FShownDirection;
    TPaintBox* FSketch = nullptr;
    bool FReady = false;
    bool FBusy = false;
    bool FAccepted = false;
};

// Shows the bar dialog for B modally after a double click at P (a pixel of view 1); the modal result.
int ShowBarDialog(int32_t B, const TPoint& P);

} // namespace veltrik
