#include "codes/CheckReportRtf.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/RtfDocument.h"
#include "base/UnitTable.h"
#include "codes/CheckKindLabels.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/SteelResultBlock.h"
#include "codes/TimberCheckTexts.h"
#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/MemberLength.h"
#include "model/TInstellingen.h"
#include "model/StructureTables.h"
#include "platform/AtomicFile.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;

constexpr int kSteelKind = 1;
constexpr int kTimberKind = 3;
constexpr QuantityCode kLength = 10001, kAngle = 10003, kStress = 10041;

// A numbered text written as one flat number (list × 50 + index).
std::string Text(int flat)
{
    return GetIndexedText(flat / 50, flat % 50);
}

std::string Unit(QuantityCode code)
{
    return UnitTable[code - kFirstQuantityCode].Label;
}

std::string Quantity(QuantityCode code, double value)
{
    return FormatQuantityShort(code, value) + " " + Unit(code);
}

int MaterialKind(int32_t bar)
{
    const TFixedSectionRecord& r = BarTable[bar]->Section;
    return byteimage::Get<int16_t>(r.Bytes, R::kMaterial + TFixedMaterialRecord::kKind);
}

std::string SectionText(int32_t bar)
{
    const TFixedSectionRecord& r = BarTable[bar]->Section;
    const std::string group = byteimage::GetShortString(r.Bytes, R::kGroupName, R::kGroupNameLength);
    const std::string name = byteimage::GetShortString(r.Bytes, R::kName, R::kNameLength);
    if (group == "@P@" || group == "@S@")
        return name;
    return (group + "-").substr(0, 11) + name;
}

std::string YieldText(int32_t bar)
{
    const auto& table = SteelDesign.SteelResultTable;
    if (!table || !(*table)[bar])
        return {};
    return Quantity(kStress, (*table)[bar]->DesignYieldStrength);
}

// "EC3" in any letter case becomes the name of the code the check follows.
std::string EnvTitle(std::string title)
{
    for (size_t at = 0; at + 3 <= title.size();) {
        if (std::toupper(static_cast<unsigned char>(title[at])) == 'E' &&
            std::toupper(static_cast<unsigned char>(title[at + 1])) == 'C' && title[at + 2] == '3') {
            title.replace(at, 3, "ENV 1993-1-1");
            at += 12;
        } else {
            ++at;
        }
    }
    return title;
}

// A stored length of 0 or more is metres; a negative one is a factor on the system length of kind Kind.
double PrintedLength(int32_t bar, int kind, double stored)
{
    return stored >= 0 ? stored : -stored * MemberLength(bar, kind);
}

void WriteLengthLines(TRtfFile& w, int32_t bar, bool steel)
{
    const TBarRecord& b = *BarTable[bar];
    w.ResetParagraph();
    w.WriteText(Text(20822) + " " + Quantity(kLength, PrintedLength(bar, 1, b.BucklingLengthY)) + "\t" +
                Text(20823) + " " + Quantity(kLength, PrintedLength(bar, 2, b.BucklingLengthZ)));
    w.NewParagraph();
    const std::string z = Instellingen ? Instellingen->LokaleAs().ZName() : "z";
    const struct {
        const char* sign;
        int kind;
        double stored;
    } restraints[] = {{"'>0) :", 3, b.LateralLengthPositive}, {"'<0) :", 4, b.LateralLengthNegative}};
    for (const auto& r : restraints) {
        w.WriteText(Text(20826) + "(" + z + r.sign + " " + FormatQuantityShort(kLength, PrintedLength(bar, r.kind, r.stored)) + " ");
        if (steel)
            w.WriteText("\t(k = " + FormatQuantityShort(10000, b.LateralFactorK) +
                        ", kw = " + FormatQuantityShort(10000, b.LateralFactorKw) + ")");
        w.NewParagraph();
    }
    w.NewParagraph();
}

struct TFamily {
    bool Section;
    std::vector<int> SteelLines;
    std::vector<int> TimberLines;
};

void WritePage(TRtfFile& w, int32_t bar, const TFamily& f)
{
    const int kind = MaterialKind(bar);
    const bool steel = kind == kSteelKind;
    std::string title = Text(f.Section ? 7570 + kind : 7571 + kind);
    if (steel)
        title = EnvTitle(title);
    w.WriteHeading(Text(7505) + " - " + title + " " + std::to_string(bar), 2, 1);

    std::vector<TRtfTab> tabs{MakeRtfTab(0, 0, 3), MakeRtfTab(0, 0, 3)};
    if (!f.Section)
        tabs.push_back(MakeRtfTab(0, 0, 3));
    w.SetTabs(tabs);
    w.WriteText(Text(20660) + " " + SectionText(bar));
    if (!f.Section)
        w.WriteText("\t" + Text(20821) + " " + Quantity(kLength, BarLength(bar)));
    w.WriteText("\t" + Text(20673) + " " + Quantity(kAngle, BarTable[bar]->RotationAngle));
    if (steel)
        w.WriteText("\t" + Text(20674) + " " + YieldText(bar));
    w.NewParagraph();
    if (f.Section)
        w.NewParagraph();
    else
        WriteLengthLines(w, bar, steel);

    BuildCheckKindLabels(steel, f.Section);
    auto ratios = [&] {
        if (steel)
            f.Section ? BuildSteelSectionRatioTexts(bar) : BuildSteelStabilityRatioTexts(bar);
        else
            f.Section ? BuildTimberSectionRatioTexts(bar) : BuildTimberStabilityRatioTexts(bar);
    };
    auto detail = [&] {
        if (steel)
            f.Section ? BuildSteelSectionDetailText(bar) : BuildSteelStabilityDetailText(bar);
        else
            f.Section ? BuildTimberSectionDetailText(bar) : BuildTimberStabilityDetailText(bar);
    };
    ratios();
    const std::vector<int>& lines = steel ? f.SteelLines : f.TimberLines;
    auto& texts = SteelCheckTexts;

    w.ResetParagraph();
    w.SetTabs({MakeRtfTab(0, 0, 0.5), MakeRtfTab(3, 0, 8)});
    for (const int s : lines) {
        const std::string& name = texts.CheckKindLabels[s];
        const std::string& ratio = texts.CheckRatioLines[s];
        if (name.empty() || ratio.empty())
            continue;
        if (s == texts.GoverningCheckKind) {
            // The governing check stands out in bold (the marker of the dialog's list).
            w.WriteText("\t");
            w.WriteBold(name, 1);
            w.WriteText("\t");
            w.WriteBold(ratio, 1);
        } else {
            w.WriteText("\t" + name + "\t" + ratio);
        }
        w.NewParagraph();
    }
    w.ResetParagraph();

    for (const int s : lines) {
        texts.CheckDetailKind = s;
        detail();
        w.NewParagraph();
        w.WriteBold(Text(23012) + " : " + texts.CheckKindLabels[s], 1);
        w.NewParagraph();
        for (int i = 1; i <= 10; ++i)
            if (!texts.CheckDetailLines[i].empty()) {
                w.WriteText(texts.CheckDetailLines[i]);
                w.NewParagraph();
            }
    }
}

} // namespace

void WriteCheckReportDocument(TRtfFile& Writer, int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount || Bar > MaxBars || !BarTable[Bar])
        return;
    const int kind = MaterialKind(Bar);
    if (kind != kSteelKind && kind != kTimberKind)
        return;
    // The dialog that asked for the note shows these texts; it gets them back unchanged.
    const TSteelCheckTextState saved = SteelCheckTexts;
    try {
        WritePage(Writer, Bar, {true, {1, 2, 3, 5, 7, 9, 10}, {1, 2, 3, 4, 6, 7}});
        WritePage(Writer, Bar, {false, {1, 2, 3, 4, 5}, {1, 2}});
    } catch (...) {
        SteelCheckTexts = saved;
        throw;
    }
    SteelCheckTexts = saved;
}

std::string CheckReportRtfBytes(int32_t Bar)
{
    TRtfDocument doc;
    WriteCheckReportDocument(doc, Bar);
    return doc.Bytes();
}

std::string CheckReportFileName(const std::string& ChosenName)
{
    return RtfTargetFileName(ChosenName);
}

TCheckReportSave SaveCheckReportRtf(const std::string& ChosenName, int32_t Bar)
{
    return SaveRtfFile(ChosenName, [Bar] { return CheckReportRtfBytes(Bar); });
}

} // namespace veltrik
