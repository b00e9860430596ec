#pragma once
// "Instellen lijsten": the list definitions (named switch sets of the printed lists). Works on a copy of
// the table: new, delete, rename and the switches of the current definition; OK writes the copy back and
// makes the current one the active definition. TDlgID_6003 asks a new definition's name, TDlgID_6005 a
// new name for the current one (one class, by its number).

#include <utility>
#include <vector>

#include "base/forms/TDefinitionTableDialog.h"
#include "model/ListDefinition.h"

namespace veltrik {

class TDlgID_6001 : public TDefinitionTableDialog<TListDefinitionTable> {
    Q_OBJECT
public:
    explicit TDlgID_6001(QWidget* parent = nullptr);

    // Check box item and the byte of the definition it shows.
    static const std::vector<std::pair<int, int>>& SwitchItems();

protected:
    void ShowChecks() override;
    void StoreChecks() override;
    void StoreTable(const TListDefinitionTable& Table) override;
    // The result column headers are the limit-state captions of the check code in force, in the language
    // the window shows in.
    void showEvent(QShowEvent* event) override;
};

// The name dialogs: 6003 a new name (different from every definition's), 6005 the current definition's
// new name (it may keep its own).
class TDlgID_6003 : public TDefinitionNameDialog {
    Q_OBJECT
public:
    TDlgID_6003(QWidget* parent, int Number, const TListDefinitionTable& Table, int32_t Skip);
};

// Shows the list definitions dialog modally over the active window; its modal result.
int ShowListDefinitionsWindow();

} // namespace veltrik
