#pragma once
// "Instellen grafieken": the graph definitions (named option sets of printed drawings). Works on a copy
// of the table: new, delete, rename, and the four option boxes, the plot options and the display flags
// of the current definition; OK writes the copy back and makes the current one the definition in force.

#include "base/forms/TMyDialog.h"
#include "model/GraphDefinition.h"

#include <functional>
#include <string>

namespace veltrik {

class TDlgID_6002 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_6002(QWidget* parent = nullptr);

    void Behandel(int ItemNr);
    const TGraphDefinitionTable& Working() const { return FTable; }

    // Asks a name with dialog 6004 or 6006; empty for Cancel (tests replace it).
    std::function<std::string(int Number)> AskName;

protected:
    void done(int result) override;

private:
    void FillBox();
    void StoreChecks();
    void ShowChecks();

    TGraphDefinitionTable FTable;
    bool FBusy = false;
    bool FAccepted = false;
};

// Shows the dialog modally over the active window; its modal result.
int ShowGraphDefinitionsWindow();

} // namespace veltrik
