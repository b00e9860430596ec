#pragma once
// "Wapeningskeuze": the bars chosen for one concrete bar, a page per group (top, bottom, side bars,
// stirrups) with what the bars provide, what the design requires and what is still missing, and the
// section beside the pages with the group of the active page in red. Empty groups open with the
// proposal of the bar arrangement.

#include <QWidget>

#include <cstdint>

#include "base/forms/TMyDialog.h"
#include "concrete/StationDesign.h"
#include "model/BarReinforcement.h"

class QTabWidget;

namespace veltrik {

class TQtTaalBox;
class TWapeningsDlg;

// The section sketch of the dialog.
class TReinforcementSketch : public QWidget {
    Q_OBJECT
public:
    explicit TReinforcementSketch(TWapeningsDlg* owner);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TWapeningsDlg* FOwner;
};

class TWapeningsDlg : public TMyDialog {
    Q_OBJECT
public:
    explicit TWapeningsDlg(QWidget* parent = nullptr);

    // The working copy: the record's groups (face 0 top, 1 bottom; groups 1, 2 and the second layer).
    bool Activated = false;
    int32_t Diam[2][3]{};
    int32_t Count[2][3]{};
    int32_t SideDiam = 0, SideCount = 0;
    double AsTop = 0, AsBottom = 0;
    int32_t StirrupDiam = 0, StirrupCount = 0;
    int32_t Shape = 1;
    double Length = 0, Width = 0, Depth = 0, Cover = 0;
    double AsStirrups = 0, VMax = 0, NMin = 0;
    double StirrupSpacing = 0;
    double AsSide = 0;
    TStationDesignSettings Settings;

    void SetRecord(const TReinforcementRecord& Rec);
    // The record's groups and spacing from the working copy; the stirrup requirement stays Rec's.
    void GetRecord(TReinforcementRecord& Rec) const;

    // Proposals for the empty groups, then the items from the fields.
    void FormActivate();
    // Reads the items of the page into the fields and shows what they provide; redraws the sketch.
    void FillResults(int Page);
    void PaintSketch(QWidget& Box);
    QTabWidget* PageControl() const { return FPages; }
    QWidget* PaintBox() const { return FSketch; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ID_4Change();
    double SecondLayerFactor() const;
    // Placed minus required over both faces, 0 when negative.
    double FaceSurplus() const;
    void ReadFaces();

    QTabWidget* FPages = nullptr;
    TReinforcementSketch* FSketch = nullptr;
    TQtTaalBox* FTaalBox = nullptr; // "TaalBox1", language file "TaalStr.Txt"
};

// Opens the dialog for the bar with its design values; true (Rec holds the chosen bars) on OK.
bool ShowReinforcementDialog(int32_t Bar, TReinforcementRecord& Rec, double AsTop, double AsBottom, double AsSide,
                             double AsStirrups, double VMax, double NMin, double Width, double Depth, double Cover,
                             double Length);
// The dialog for a designed rectangular or round concrete bar; false at once for any other bar.
bool EditBarReinforcement(int32_t Bar, TReinforcementRecord& Rec);

} // namespace veltrik
