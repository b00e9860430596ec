#include "concrete/BarStatusHint.h"

#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "concrete/StationDesign.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"

namespace veltrik {

namespace {

enum : int {
    kTextCheckFailed = 367,   // "... %s ..." with the caption of the limit state
    kTextStressFailed = 368,  // service stresses of the rare or quasi-permanent combinations
    kTextSlenderFailed = 370,
    kTextShearFailed = 371,
};

// The language file may have been edited: its specifiers are filled, never trusted.
std::string CaptionText(int Number, int ResultKind)
{
    std::string caption;
    GetResultCaption(ResultKind, SteelCodeId, caption, false);
    return FormatCheckedArguments(GetLanguageText(0, Number, CurrentLanguage), {caption});
}

} // namespace

void GetBarStatusHint(uint8_t Flags, std::string& Text)
{
    for (int n = 8; n >= 1; --n) {
        if (IsStatusBitSet(Flags, n))
            continue;
        switch (n) {
        case 7:
        case 8: Text.assign(1, '?'); break; // not = "?": GCC 12 reports a false -Wrestrict for it
        case rebarstate::kUltimate: Text = CaptionText(kTextCheckFailed, 1); break;
        case rebarstate::kServiceRare: Text = CaptionText(kTextStressFailed, 12); break;
        case rebarstate::kServiceQuasiPermanent: Text = CaptionText(kTextStressFailed, 13); break;
        case rebarstate::kSlenderColumn: Text = GetLanguageText(0, kTextSlenderFailed, CurrentLanguage); break;
        case rebarstate::kShear: Text = GetLanguageText(0, kTextShearFailed, CurrentLanguage); break;
        case rebarstate::kDesigned: Text = CaptionText(kTextCheckFailed, 6); return;
        }
    }
}

} // namespace veltrik
