#pragma once
// "Combinatiefilter": lists every combination that has results with its largest displacement or fibre
// stress and a bar that shows it as a share of the largest in the list. The user checks entries by hand
// or by criteria and removes the checked or the unchecked ones. The window deletes nothing itself: the
// combinations window reads the removed list after OK.

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "input/TFilterGegevens.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace veltrik {

class TCombinaties;
class TResultaten;

class TCombinatieFilterForm : public QDialog {
    Q_OBJECT
public:
    TCombinatieFilterForm(QWidget* parent, const TCombinaties& Combinations, const TResultaten* Results);

    int32_t RemovedCount() const { return static_cast<int32_t>(FRemoved.size()); }
    // The combination number of the K-th removed item; -1 outside 1..RemovedCount or when not found.
    int32_t RemovedCombinationIndex(int32_t K) const;

    void FillList();
    void UpdateStatusBar();
    void SetResultKind(uint8_t Kind);
    void SelectAll(bool Checked);
    void InvertSelection();
    // Asks, then moves the checked (or the unchecked) entries to the removed list; refills in every case.
    void RemoveEntries(bool Checked);
    // "Selecteer op basis van criteria...": runs the criteria dialog and checks the matches after OK.
    void SelectByCriteria();
    // OK: entries still checked are offered for removal first.
    void OkClick();
    // Checks every entry whose item matched the criteria last applied.
    void CheckMatches();

    TFilterGegevens& Data() { return FData; }
    double Maximum() const { return FMaximum; }
    const std::string& MaximumText() const { return FMaximumText; }

    QListWidget* CheckListBox1;
    QComboBox* ComboBox1;
    QLabel* InfoLabel;
    QLabel* StatusPanel1;
    QLabel* StatusPanel2;

private:
    void LoadFilterData(const TResultaten* Results);
    bool IsRemoved(const TFilterGegegevensCombinatie* Item) const;
    TFilterGegegevensCombinatie* EntryItem(int Row) const;

    const TCombinaties& FCombinations;
    TFilterGegevens FData;
    std::vector<TFilterGegegevensCombinatie*> FRemoved;
    uint8_t FKind = ResultKindDisplacement;
    double FMaximum = 0.0;
    std::string FMaximumText;
};

} // namespace veltrik
