#pragma once
// "Combinaties": the load combinations of the live structure in a grid (one row per combination, one
// column per load group that carries loads) with the commands to add, edit, delete, generate, filter,
// save, read and export them. Deleting keeps the results of the other combinations (their series go
// with the deleted ones and the envelopes are rebuilt on closing); every other change discards them.
// Every command that changes the list is one undo step of the main window, results and checks included.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace veltrik {

class TAdvStringGrid;
class TCombinatieFilterForm;
class TCombinatieToevoegenForm;
class TSoortCombinatieForm;

class TCombinatiesForm : public QDialog {
    Q_OBJECT
public:
    explicit TCombinatiesForm(QWidget* parent = nullptr);

    void CollectShownGroups();
    void RefreshGrid();
    void UpdateCodeHint();
    void NieuweCombinatieExecute();
    void Button4Click(); // edit
    void Button5Click(); // delete the selected rows
    void Button6Click(); // delete all
    void GenereerCombinatiesActionExecute();
    void FilterButtonClick();
    void OpslaanCombinatiesExecute();
    void InlezenCombinatiesExecute();
    void Exporteercombinatiesnaartekstbestand1Click();
    void Herstelkolombreedtes1Click();
    // The width that shows the longest limit state of the grid whole.
    int LimitStateColumnWidth() const;
    // Closing: rebuilds what the deletes left stale.
    void FormClose();

    // Grid rows First..Last as selected (1-based rows of combinations).
    void SelectRows(int First, int Last);

    // How the modal sub-windows run (tests replace them): true when closed with OK.
    std::function<bool(TCombinatieToevoegenForm&)> RunEditor;
    std::function<bool(TCombinatieFilterForm&)> RunFilter;
    std::function<bool(TSoortCombinatieForm&)> RunGenerationDialog;

    const std::vector<int32_t>& ShownGroups() const { return FShownGroups; }
    bool EnvelopesStale() const { return FEnvelopesStale; }

    TAdvStringGrid* AdvStringGrid1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QPushButton* MultiLineButton1;
    QPushButton* MultiLineButton3;
    QPushButton* MultiLineButton4;
    QPushButton* FilterButton;
    QLabel* StatusPanels[4];
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QMenu* PopupMenu1;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool SelectedRows(int& First, int& Last) const;
    bool Ask(int Number, const std::string& Text, int Caption);
    void Tell(int Text, int Caption);
    std::string IniFile() const;
    std::string FileFilter(bool WithTvc) const;
    void SaveAs(bool WithTvc);

    std::vector<int32_t> FShownGroups;
    bool FSilent = false;
    bool FEnvelopesStale = false;
    bool FClosed = false;
};

// Shows the combinations window modally over the active window.
int ShowCombinationsWindow();

} // namespace veltrik
