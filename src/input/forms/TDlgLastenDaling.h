#pragma once
// Load descent of one load item: a composition of materials with their dimensions, whose total weight
// becomes a point load or, spread over a length, a line load; with the material library of the user.
// Calling order: create; FixedWidth when needed; SetEntry; SetPointMode for point loads; LoadFromEntry when
// the item already has a composition; exec; on OK read Entry and the texts of the totals.

#include <vector>

#include "base/forms/TMyDialog.h"
#include "input/LoadDescent.h"

class QLabel;

namespace veltrik {

class TAdvStringGrid;
class TLastendaling;

class TDlgLastenDaling : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgLastenDaling(QWidget* parent = nullptr);

    void SetEntry(TLastendaling* Entry) { FEntry = Entry; }
    TLastendaling* Entry() const { return FEntry; }
    void LoadFromEntry(int32_t Object, int32_t LoadGroup, int32_t Item);
    void SetPointMode();
    // -1: each row has its own width; any other value: the width of every row.
    double FixedWidth = TLoadDescentComposition::FreeWidth;

    std::string TotalWeightText() const { return FComposition.TotalWeightText(); }
    std::string DistributedLoadText() const { return FComposition.DistributedLoadText(); }
    double TotalWeight() const { return FComposition.TotalWeight(); }
    double DistributedLoad() const { return FComposition.DistributedLoad(); }
    const TLoadDescentComposition& Composition() const { return FComposition; }
    const std::vector<TLastendalingLijstItem>& MaterialLibrary() const { return FLibrary; }

    // The buttons by number: 3 new, 4 change, 5 delete (library), 24 add to the composition, 25 remove
    // from it, 1 OK, 2 Cancel.
    void Behandel(int itemNr);

protected:
    void done(int result) override;

private:
    void BuildLayout();
    void FormCreate();
    void FillLibraryGrid();
    void FillCompositionGrid(int keepCol = -1, int keepRow = -1);
    void ShowTotals();
    int SelectedLibraryRow() const;

    TAdvStringGrid* FLibraryGrid = nullptr;
    TAdvStringGrid* FCompositionGrid = nullptr;
    QLabel* FTotalWeightValue = nullptr;
    std::vector<TLastendalingLijstItem> FLibrary;
    TLoadDescentComposition FComposition;
    TLastendaling* FEntry = nullptr;
    bool FAccepted = false;
    bool FClosing = false;
    bool FReady = false;
    bool FLoaded = true;
    bool FBusy = false;
};

} // namespace veltrik
