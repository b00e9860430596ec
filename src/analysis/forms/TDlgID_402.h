#pragma once
// "Toon gegevens plot": the choice of the result kind a graph definition plots and how (the limit-state
// envelopes drawn, result labels, the most favourable state, colouring with its scale basis, hatching)
// and the largest drawn deflection in screen points. It edits a copy of the caller's plot-settings record
// and hands it back on OK, when the chosen kind also becomes the kind the views show.

#include "base/forms/TMyDialog.h"
#include "files/StructureCaptions.h"
#include "model/TPlotOptions.h"

class QButtonGroup;
class QToolButton;

namespace veltrik {

class TDlgID_402 : public TMyDialog {
    Q_OBJECT
public:
    // Record: the caller's plot-settings record, written only when the dialog closes with OK.
    TDlgID_402(TPlotOptions& Record, QWidget* Parent = nullptr);

    // Opens the dialog modally on Record; true on OK.
    static bool Edit(TPlotOptions& Record, QWidget* Parent = nullptr);

    // The kind being edited (1..19) and the work copy of the record.
    int32_t SelectedKind() const { return FSelectedKind; }
    const TPlotOptions& WorkRecord() const { return FWork; }
    bool Accepted() const { return FAccepted; }

    // One control event by item number (what a click on the item does).
    void Behandel(int Item);

    // The fields of a plot entry, as byte offsets in its 24-byte style.
    static constexpr int EnvelopeDigitsField = 0;
    static constexpr int SecondOrderField = 2;
    static constexpr int ShowValuesField = 4;
    static constexpr int ShowFavourableField = 6;
    static constexpr int ScaleModeField = 8;
    static constexpr int HatchingField = 20;

protected:
    void done(int Result) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    int16_t Field(int Offset) const;
    void SetField(int Offset, int16_t Value);
    void StoreEntry();
    void UpdateItems();
    void ShowFlag(int Item, int16_t Value);
    void ShowKindButton();
    void CloseAccepted();

    TPlotOptions& FRecord;
    TPlotOptions FWork;
    TPlotQuantityStyle FEntry;
    int32_t FSelectedKind = 1;
    bool FReady = false;
    bool FAccepted = false;
    bool FCloseAllowed = false;
    QButtonGroup* FKindButtons = nullptr;
};

} // namespace veltrik
