#pragma once
// "Instellen lijsten": the list definitions (named switch sets of the printed lists). Works on a copy of
// the table: new, delete, rename and the switches of the current definition; OK writes the copy back and
// makes the current one the active definition. TDlgID_6003 asks a new definition's name, TDlgID_6005 a
// new name for the current one (one class, by its number).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/forms/TMyDialog.h"
#include "model/ListDefinition.h"

namespace veltrik {

class TDlgID_6001 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_6001(QWidget* parent = nullptr);

    void Behandel(int ItemNr);
    const TListDefinitionTable& Working() const { return FTable; }

    // Asks a name with dialog 6003 or 6005; empty for Cancel (tests replace it).
    std::function<std::string(int Number)> AskName;

    // Check box item and the byte of the definition it shows.
    static const std::vector<std::pair<int, int>>& SwitchItems();

protected:
    void done(int result) override;

private:
    void FillBox();
    void StoreChecks();
    void ShowChecks();

    TListDefinitionTable FTable;
    bool FBusy = false;
    bool FAccepted = false;
};

// The name dialogs: 6003 a new name (different from every definition's), 6005 the current definition's
// new name (it may keep its own).
class TDlgID_6003 : public TMyDialog {
    Q_OBJECT
public:
    TDlgID_6003(QWidget* parent, int Number, const TListDefinitionTable& Table, int32_t Skip);
    void Behandel(int ItemNr);
    const std::string& Name() const { return FName; }

private:
    const TListDefinitionTable& FTable;
    int32_t FSkip;
    std::string FName;
    bool FBusy = false;
};

// Shows the list definitions dialog modally over the active window; its modal result.
int ShowListDefinitionsWindow();

} // namespace veltrik
