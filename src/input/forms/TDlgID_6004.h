#pragma once
// The name dialogs of the graph definitions: a new name (6004, its edit empty) and another name for
// the current definition (6006, its edit holding that name, "^0" in the caption replaced by it). OK
// takes a text of at most 30 characters that is not empty and that no other definition has; anything
// else beeps and keeps the dialog open.

#include "base/forms/TDefinitionTableDialog.h"
#include "model/GraphDefinition.h"

namespace veltrik {

class TDlgID_6004 : public TDefinitionNameDialog {
    Q_OBJECT
public:
    // Number 6004 or 6006; Skip: the 1-based definition whose own name may be kept (0 none).
    TDlgID_6004(QWidget* parent, int Number, const TGraphDefinitionTable& Table, int32_t Skip);
};

} // namespace veltrik
