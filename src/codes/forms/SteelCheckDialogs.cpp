#include "codes/forms/SteelCheckDialogs.h"

#include <exception>

#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "codes/CheckKindLabels.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/SteelResultBlock.h"
#include "codes/SteelResultDialogs.h"
#include "design/DesignCommands.h"
#include "model/BarGeometry.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr QuantityCode kLength = 10001, kStress = 10041;
constexpr int kSteelCaption = 13059, kOtherCaption = 13057, kRestraintCaption = 20826;

std::string Quantity(QuantityCode code, double value)
{
    return FormatQuantityShort(code, value) + " " + UnitTable[code - kFirstQuantityCode].Label;
}

// The yield strength the last check of the bar used.
std::string YieldText(int32_t bar)
{
    const auto& table = SteelDesign.SteelResultTable;
    if (!table || !(*table)[bar])
        return {};
    return Quantity(kStress, (*table)[bar]->DesignYieldStrength);
}

} // namespace

// Rows: section checks 1, 2, 3, 5, 7, 9 and 10; the rows below them are the heading and eleven detail
// lines.
TDlgID_5004::TDlgID_5004(int32_t Bar, QWidget* parent)
    : TSectionCheckDialogBase(Bar, "DlgID_5004", 6, {{1, 2, 3, 5, 7, 9, 10}, 23, 11},
                              {{3, "sektie :"}, {4, "oriëntatie :"}, {5, "vloeigrens :"}}, parent),
      ID_6(FList)
{
    Open(5004, {0, 1, 3, 4, 5}, "");
}

void TDlgID_5004::BuildTexts()
{
    AppendToItem(3, checkdialog::SectionText(Bar()));
    AppendToItem(4, checkdialog::RotationText(Bar()));
    AppendToItem(5, YieldText(Bar()));
    BuildCheckKindLabels(true, true);
    BuildSteelSectionRatioTexts(Bar());
    BuildSteelSectionDetailText(Bar());
}

void TDlgID_5004::BuildDetailText() { BuildSteelSectionDetailText(Bar()); }

TDlgID_5005::TDlgID_5005(int32_t Bar, QWidget* parent)
    : TStabilityCheckDialogBase(Bar, "DlgID_5005", {{1, 2, 3, 4, 5}, 16, 10}, true,
                                {{4, "sektie :"}, {5, "lengte :"}, {6, "oriëntatie :"}, {7, "vloeigrens :"}}, parent),
      ID_20(FList)
{
    Open(5005, {0, 1, 2, 4, 5, 6, 7, 8, 14, 15, 16, 17, 18, 19},
         GetLanguageText(0, checkdialog::IsSteelBar(Bar) ? kSteelCaption : kOtherCaption, CurrentLanguage),
         GetLanguageText(0, kRestraintCaption, CurrentLanguage));
    AppendToItem(4, checkdialog::SectionText(Bar));
    AppendToItem(5, Quantity(kLength, BarLength(Bar)));
    AppendToItem(6, checkdialog::RotationText(Bar));
    AppendToItem(7, YieldText(Bar));
}

void TDlgID_5005::BuildLabels() { BuildCheckKindLabels(true, false); }
void TDlgID_5005::BuildRatioTexts() { BuildSteelStabilityRatioTexts(Bar()); }
void TDlgID_5005::BuildDetailText() { BuildSteelStabilityDetailText(Bar()); }
void TDlgID_5005::Recheck()
{
    // A failed re-check leaves the bar's ratios "not computable"; the error is shown here, inside the
    // dialog's own event.
    try {
        RecheckBarAllCombinations(Bar());
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
}

void InstallSteelCheckDialogs()
{
    SetEnvSteelCheckDialogOpeners(
        [](int32_t bar) {
            auto* dialog = new TDlgID_5004(bar, nullptr);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            return dialog->exec();
        },
        [](int32_t bar) {
            auto* dialog = new TDlgID_5005(bar, nullptr);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            return dialog->exec();
        });
}

void UninstallSteelCheckDialogs() { SetEnvSteelCheckDialogOpeners(nullptr, nullptr); }

} // namespace veltrik
