#pragma once
// "Instellen grafieken": the graph definitions (named option sets of printed drawings). Works on a copy
// of the table: new, delete, rename, and the four option boxes, the plot options and the display flags
// of the current definition; OK writes the copy back and makes the current one the definition in force.

#include "base/forms/TDefinitionTableDialog.h"
#include "model/GraphDefinition.h"

namespace veltrik {

class TDlgID_6002 : public TDefinitionTableDialog<TGraphDefinitionTable> {
    Q_OBJECT
public:
    explicit TDlgID_6002(QWidget* parent = nullptr);

protected:
    void ShowChecks() override;
    void StoreChecks() override;
    void BehandelOther(int ItemNr) override;
    void StoreTable(const TGraphDefinitionTable& Table) override;
};

// Shows the dialog modally over the active window; its modal result.
int ShowGraphDefinitionsWindow();

} // namespace veltrik
