#include "analysis/ModalDampingEdit.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/MainWindowLink.h"
#include "model/FileState.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureModel.h"
#include "model/UndoSnapshot.h"

namespace veltrik {

bool SetModalDampingRatio(int32_t Mode, double Ratio)
{
    if (Mode < 1 || Mode > static_cast<int32_t>(ModalDampingRatios.size()))
        return false;
    if (ModalDampingRatios[static_cast<size_t>(Mode - 1)] == Ratio)
        return false;
    InitializeStructureModel();
    TakeCommandUndoStep(kUndoModalDamping);
    // The damping is the model's, and no other step holds it: this step exchanges it.
    auto kept = std::make_shared<std::vector<double>>(ModalDampingRatios);
    AddToUndoStepExchange([kept] {
        std::swap(*kept, ModalDampingRatios);
        MainWindowLink().SetModalDampingButtonEnabled(!ModalDampingRatios.empty());
    });
    ModalDampingRatios[static_cast<size_t>(Mode - 1)] = Ratio;
    MainWindowLink().DiscardResults(1, -1);
    MarkModelChanged();
    SettleCommandUndoStep();
    return true;
}

} // namespace veltrik
