#include "codes/forms/TimberCheckDialogs.h"

#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "codes/CheckKindLabels.h"
#include "codes/TimberCheckEC5.h"
#include "codes/TimberCheckTexts.h"
#include "codes/forms/TStatusOptimalisatieForm.h"
#include "model/BarGeometry.h"

namespace veltrik {

namespace {

constexpr QuantityCode kLength = 10001;

std::string LengthText(int32_t bar)
{
    return FormatQuantityShort(kLength, BarLength(bar)) + " " + UnitTable[kLength - kFirstQuantityCode].Label;
}

} // namespace

// Rows: checks 1, 2, 3, 4, 6 and 7; the shear check about y (5) has no row of its own.
TDlgID_5501::TDlgID_5501(int32_t Bar, QWidget* parent)
    : TSectionCheckDialogBase(Bar, "DlgID_5501", 5, {{1, 2, 3, 4, 6, 7}, 15, 7}, {{3, "sektie :"}, {4, "oriëntatie :"}},
                              parent),
      ID_5(FList)
{
    Open(5501, {0, 1, 3, 4}, GetIndexedText(261, checkdialog::IsSteelBar(Bar) ? 10 : 8));
}

void TDlgID_5501::BuildTexts()
{
    AppendToItem(3, checkdialog::SectionText(Bar()));
    AppendToItem(4, checkdialog::RotationText(Bar()));
    BuildCheckKindLabels(false, true);
    BuildTimberSectionRatioTexts(Bar());
    BuildTimberSectionDetailText(Bar());
}

void TDlgID_5501::BuildDetailText() { BuildTimberSectionDetailText(Bar()); }

TDlgID_5502::TDlgID_5502(int32_t Bar, QWidget* parent)
    : TStabilityCheckDialogBase(Bar, "DlgID_5502", {{1, 2}, 13, 10}, false,
                                {{4, "sektie :"}, {5, "lengte :"}, {6, "oriëntatie :"}}, parent),
      ID_20(FList)
{
    Open(5502, {0, 1, 2, 4, 5, 6, 8, 14, 15, 16, 19}, GetIndexedText(261, checkdialog::IsSteelBar(Bar) ? 9 : 7),
         GetIndexedText(416, 26));
    AppendToItem(4, checkdialog::SectionText(Bar));
    AppendToItem(5, LengthText(Bar));
    AppendToItem(6, checkdialog::RotationText(Bar));
}

void TDlgID_5502::BuildLabels() { BuildCheckKindLabels(false, false); }
void TDlgID_5502::BuildRatioTexts() { BuildTimberStabilityRatioTexts(Bar()); }
void TDlgID_5502::BuildDetailText() { BuildTimberStabilityDetailText(Bar()); }
void TDlgID_5502::Recheck() { RecheckTimberStability(Bar(), true, false, 0); }

void InstallTimberCheckDialogs()
{
    SetTimberCheckDialogOpeners(
        [](int32_t bar) {
            auto* dialog = new TDlgID_5501(bar, nullptr);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            return dialog->exec();
        },
        [](int32_t bar) {
            auto* dialog = new TDlgID_5502(bar, nullptr);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            return dialog->exec();
        });
    InstallOptimisationStatusWindow();
}

void UninstallTimberCheckDialogs()
{
    SetTimberCheckDialogOpeners(nullptr, nullptr);
    FreeOptimisationStatusWindow();
}

} // namespace veltrik
