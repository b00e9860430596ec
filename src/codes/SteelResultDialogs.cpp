#include "codes/SteelResultDialogs.h"

#include <typeinfo>
#include <utility>

#include "codes/AISCNorm.h"
#include "codes/AMSNorm.h"
#include "codes/BSNorm.h"
#include "codes/CM66BNorm.h"
#include "codes/CM66Norm.h"
#include "codes/EA95Norm.h"
#include "codes/NLNorm.h"
#include "codes/DINNorm.h"
#include "codes/EC3_2Norm.h"
#include "codes/NBN4033Norm.h"
#include "codes/NSR10Norm.h"
#include "codes/SteelCheckRun.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/TCheckNorm.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik {

namespace {

TBarDialogOpener gSection, gStability;

void Show(int32_t BarNo, int Kind)
{
    SteelCheckTexts.CheckDialogBar = BarNo;
    const uint8_t code = SteelCheckCode;
    if (code == steelcode::scEC3) {
        const TBarDialogOpener& open = Kind == 1 ? gSection : gStability;
        if (open)
            open(BarNo);
        return;
    }
    if (code == steelcode::scEN1993 || code == steelcode::scCTE || code == steelcode::scEAE) {
        // A checked cast: an object left by another code's run opens nothing.
        if (auto* check = dynamic_cast<TEC3_2Norm*>(FindBarCheck(BarNo)))
            check->ShowResultDialog(Kind);
    }
    if (code == steelcode::scDIN) {
        if (auto* check = dynamic_cast<TDINNorm*>(FindBarCheck(BarNo)))
            check->ShowResultDialog(Kind);
    }
    if (code == steelcode::scBS5950) {
        if (auto* check = dynamic_cast<TBSNorm*>(FindBarCheck(BarNo)))
            check->ShowResultDialog(Kind);
    }
    if (code == steelcode::scAISC360) {
        // The exact class: an object of a code derived from this one opens nothing here.
        if (TAISCNorm* check = AsAISCNorm(FindBarCheck(BarNo)))
            check->ShowResultDialog(Kind);
    }
    if (code == steelcode::scNSR10) {
        if (TNSR10Norm* check = AsNSR10Norm(FindBarCheck(BarNo)))
            check->ShowResultDialog(Kind);
    }
    if (code == steelcode::scAISCLRFD) {
        if (TAMSNorm* check = AsAMSNorm(FindBarCheck(BarNo)))
            check->ShowResultDialog(Kind);
    }
    if (code == steelcode::scEA95) {
        if (auto* check = dynamic_cast<TEA95Norm*>(FindBarCheck(BarNo)))
            check->ShowResultDialog(Kind);
    }
    if (code == steelcode::scCM66) {
        if (auto* check = dynamic_cast<TCM66BNorm*>(FindBarCheck(BarNo)))
            check->ShowResultDialog(Kind);
    }
    if (code == steelcode::scCM66AD80) {
        // The exact class: an object of another code of the CM 66 family opens nothing here.
        TCheckNorm* found = FindBarCheck(BarNo);
        if (found && typeid(*found) == typeid(TCM66Norm))
            static_cast<TCM66Norm*>(found)->ShowResultDialog(Kind);
    }
    if (code == steelcode::scNEN) {
        if (auto* check = dynamic_cast<TNLNorm*>(FindBarCheck(BarNo)))
            check->ShowResultDialog(Kind);
    }
    if (code == steelcode::scNBN4033) {
        if (auto* check = dynamic_cast<TNBN4033Norm*>(FindBarCheck(BarNo)))
            check->ShowResultDialog(Kind);
    }
    // A code without a check class (above 13) opens nothing.
}

} // namespace

void SetEnvSteelCheckDialogOpeners(TBarDialogOpener Section, TBarDialogOpener Stability)
{
    gSection = std::move(Section);
    gStability = std::move(Stability);
}

void ShowSectionCheckDialog(int32_t BarNo) { Show(BarNo, 1); }
void ShowBucklingCheckDialog(int32_t BarNo) { Show(BarNo, 2); }

} // namespace veltrik
