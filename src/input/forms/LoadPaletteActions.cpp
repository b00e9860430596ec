#include "input/forms/LoadPaletteActions.h"

#include "base/MainWindowLink.h"
#include "input/forms/TDlgID_1010.h"
#include "input/forms/TDlgID_1020.h"
#include "input/forms/TDlgID_1022_Halbek.h"
#include "input/forms/TDlgID_1032.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"

namespace veltrik {

bool RunLoadPaletteAction(const std::string& Action)
{
    const bool node = Action == "PaletLastPunt";
    const bool barPoint = Action == "PaletLastPuntOpLijn";
    const bool line = Action == "PaletLastLijn";
    const bool local = Action == "PaletLastLijnLokaal";
    if (!node && !barPoint && !line && !local)
        return false;
    const int32_t flagged = node ? SelectedNodeCounts[1] : SelectedBarCounts[1];
    if (ShownCombination != 0 || CurrentLoadGroup == 0 || flagged <= 0)
        return true;
    if (node)
        ShowNodeLoadDialog();
    else if (barPoint)
        ShowBarPointLoadDialog();
    else if (line)
        ShowBarLineLoadDialog();
    else
        ShowBarLocalLineLoadDialog();
    MainWindowLink().UpdateControls();
    return true;
}

} // namespace veltrik
