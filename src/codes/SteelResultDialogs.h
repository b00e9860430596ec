#pragma once
// Opening a checked steel bar's result from the structure window: the section or the stability result,
// for the steel code in force. The first-edition Eurocode 3 (code 0) has its two text dialogs, installed
// by the forms; the EN 1993-1-1 codes (9 to 11) and BS 5950 (6) show their calculation note. A bar whose check object is
// of another code's class (the code changed after the design run), or that has none, opens nothing.

#include <cstdint>
#include <functional>

namespace veltrik {

using TBarDialogOpener = std::function<int(int32_t Bar)>;
void SetEnvSteelCheckDialogOpeners(TBarDialogOpener Section, TBarDialogOpener Stability);

void ShowSectionCheckDialog(int32_t BarNo);
void ShowBucklingCheckDialog(int32_t BarNo);

} // namespace veltrik
