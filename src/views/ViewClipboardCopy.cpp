#include "views/ViewClipboardCopy.h"

#include "base/MainWindowLink.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "views/ProgramWindows.h"
#include "views/ViewText.h"

namespace veltrik {

namespace {

// The result kinds of the reinforcement areas.
constexpr int32_t kFirstReinforcementKind = 16;
constexpr int32_t kLastReinforcementKind = 19;
// Units between the top band of the picture and the drawing.
constexpr int32_t kTopMargin = 10;

} // namespace

TViewCopyPlan PlanViewCopy(int32_t ClientWidth, int32_t ClientHeight, int32_t VerticalBarWidth,
                           int32_t HorizontalBarHeight)
{
    TViewCopyPlan plan;
    plan.Width = ClientWidth - VerticalBarWidth;
    plan.Height = ClientHeight - HorizontalBarHeight + 2 * TextLineHeight;
    plan.ShiftDown = 2 * TextLineHeight + kTopMargin;
    switch (MainWindowLink().GetCurrentStep()) {
    case 1: plan.View = 1; break;
    case 2: plan.View = 2; break;
    case 3:
        plan.View = 3;
        plan.DesignDrawing = true;
        break;
    case 4: plan.View = 3; break;
    default: plan.View = 0; break;
    }
    plan.ExchangeText = CurrentView == 3 && SelectedBarCounts[2] > 0 && ShownResultKind >= kFirstReinforcementKind &&
                        ShownResultKind <= kLastReinforcementKind;
    return plan;
}

} // namespace veltrik
