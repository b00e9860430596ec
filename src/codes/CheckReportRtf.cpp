#include "codes/CheckReportRtf.h"


#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/DrawingDevice.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/RtfDocument.h"
#include "base/UnitTable.h"
#include "codes/CheckKindLabels.h"
#include "codes/PrintAISCNorm.h"
#include "codes/PrintAMSNorm.h"
#include "codes/PrintNSR10Norm.h"
#include "codes/PrintBSNorm.h"
#include "codes/PrintCM66BNorm.h"
#include "codes/PrintCM66Norm.h"
#include "codes/PrintEA95Norm.h"
#include "codes/PrintNLNorm.h"
#include "codes/PrintDINNorm.h"
#include "codes/PrintNBN4033Norm.h"
#include "codes/PrintEC3_2Norm.h"
#include "codes/SteelCheckRun.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/SteelResultBlock.h"
#include "codes/TCheckNorm.h"
#include "codes/TimberCheckEC5.h"
#include "codes/TimberCheckTexts.h"
#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/MemberLength.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"
#include "model/TInstellingen.h"
#include "model/StructureTables.h"
#include "platform/AtomicFile.h"
#include "platform/Messages.h"
#include "model/BarSectionRecord.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;

constexpr int kSteelKind = 1;
constexpr int kTimberKind = 3;
constexpr QuantityCode kLength = 10001, kAngle = 10003, kStress = 10041;
// The arrow before the governing check of the results list (picture 1137).
constexpr int kCheckArrowPicture = 137;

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
    return SectionDisplayName(BarTable[bar]->Section, "-").substr(0, 31);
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

constexpr QuantityCode kNumber = 10000;

struct TFamily {
    int Criterion;             // the ranking of the maxima selection
    std::vector<int> SteelList, TimberList;         // the result list of the RTF page
    std::vector<int> SteelPrinted, TimberPrinted;   // the result list of the printed page
    std::vector<int> SteelDetails, TimberDetails;   // the detail blocks of one bar
};

const TFamily& Family(bool strength)
{
    static const TFamily kStrength{501,
                                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                   {1, 2, 3, 4, 5, 6, 7},
                                   {1, 2, 3, 5, 7, 9, 10},
                                   {1, 2, 3, 4, 6, 7},
                                   {1, 2, 3, 5, 7, 9, 10},
                                   {1, 2, 3, 4, 6, 7}};
    static const TFamily kStability{502, {1, 2, 3, 4, 5}, {1, 2}, {1, 2, 3, 4, 5}, {1, 2}, {1, 2, 3, 4, 5}, {1, 2}};
    return strength ? kStrength : kStability;
}

// The saved check texts go back in force however the call ends.
class TKeepCheckTexts {
public:
    TKeepCheckTexts() : FSaved(SteelCheckTexts) {}
    ~TKeepCheckTexts() { SteelCheckTexts = FSaved; }
    TKeepCheckTexts(const TKeepCheckTexts&) = delete;
    TKeepCheckTexts& operator=(const TKeepCheckTexts&) = delete;

private:
    TSteelCheckTextState FSaved;
};

void WritePages(TRtfFile& w, const TCheckReportScope& scope, int32_t barNo, bool strength)
{
    if (barNo > BarCount)
        barNo = -1;
    if (!MarkCheckReportBars(barNo, strength, scope))
        return;
    const bool single = barNo >= 1;
    const TKeepCheckTexts kept;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b] || !BarTable[b]->WorkFlag)
            continue;
        switch (CheckPageFormOf(b, strength)) {
        case TCheckPageForm::BuiltIn:
            WriteCheckPageRtf(w, BuildCheckPage(b, strength, single, false));
            break;
        case TCheckPageForm::Note: {
            std::unique_ptr<TPrintNorm> note = MakeCheckNoteWriter(b, nullptr, 1.0, 21, 30, 1, 1, 1, 1);
            if (!note)
                break;
            note->SetRtfMode(true);
            note->SetRtfFile(&w);
            if (strength)
                note->PrintStrengthNote(b, single);
            else
                note->PrintStabilityNote(b, single);
            break;
        }
        case TCheckPageForm::None:
            break;
        }
    }
}

} // namespace

std::string CheckPageLengthUnit()
{
    return Unit(kLength);
}

bool IsCheckableBar(int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return false;
    const TFixedSectionRecord& r = BarTable[Bar]->Section;
    return IsSteelSectionCheckable(r, Bar) || IsTimberSectionCheckable(r);
}

TCheckPage BuildCheckPage(int32_t Bar, bool Strength, bool SingleBar, bool PrintedList)
{
    TCheckPage page;
    const TBarRecord& b = *BarTable[Bar];
    const int kind = MaterialKind(Bar);
    page.Steel = kind == kSteelKind;
    page.Stability = !Strength;
    std::string title = Text(Strength ? 7570 + kind : 7571 + kind);
    if (page.Steel)
        title = EnvTitle(title);
    page.Title = Text(7505) + " - " + title + " " + std::to_string(Bar);

    page.DataParts.push_back(Text(20660) + " " + SectionText(Bar));
    if (!Strength)
        page.DataParts.push_back(Text(20821) + " " + Quantity(kLength, BarLength(Bar)));
    page.DataParts.push_back(Text(20673) + " " + Quantity(kAngle, b.RotationAngle));
    if (page.Steel)
        page.DataParts.push_back(Text(20674) + " " + YieldText(Bar));
    if (!Strength) {
        page.BucklingParts = {Text(20822) + " " + Quantity(kLength, PrintedLength(Bar, 1, b.BucklingLengthY)),
                              Text(20823) + " " + Quantity(kLength, PrintedLength(Bar, 2, b.BucklingLengthZ))};
        page.BucklingSource = BucklingLengthSourceText(Bar);
        const std::string z = Instellingen ? Instellingen->LokaleAs().ZName() : "z";
        page.RestraintParts = {
            Text(20826) + "(" + z + "'>0) : " + FormatQuantityShort(kLength, PrintedLength(Bar, 3, b.LateralLengthPositive)),
            Text(20826) + "(" + z + "'<0) : " + FormatQuantityShort(kLength, PrintedLength(Bar, 4, b.LateralLengthNegative))};
        if (page.Steel)
            page.RestraintFactors = "(k = " + FormatQuantityShort(kNumber, b.LateralFactorK) +
                                    ", kw = " + FormatQuantityShort(kNumber, b.LateralFactorKw) + ")";
    }

    BuildCheckKindLabels(page.Steel, Strength);
    auto detail = [&] {
        if (page.Steel)
            Strength ? BuildSteelSectionDetailText(Bar) : BuildSteelStabilityDetailText(Bar);
        else
            Strength ? BuildTimberSectionDetailText(Bar) : BuildTimberStabilityDetailText(Bar);
    };
    if (page.Steel)
        Strength ? BuildSteelSectionRatioTexts(Bar) : BuildSteelStabilityRatioTexts(Bar);
    else
        Strength ? BuildTimberSectionRatioTexts(Bar) : BuildTimberStabilityRatioTexts(Bar);
    detail();

    const TFamily& f = Family(Strength);
    auto& texts = SteelCheckTexts;
    const std::vector<int>& list =
        PrintedList ? (page.Steel ? f.SteelPrinted : f.TimberPrinted) : (page.Steel ? f.SteelList : f.TimberList);
    for (const int s : list) {
        const std::string& name = texts.CheckKindLabels[static_cast<size_t>(s)];
        const std::string& ratio = texts.CheckRatioLines[static_cast<size_t>(s)];
        if (!name.empty() && !ratio.empty())
            page.Rows.push_back({name, ratio, s == texts.GoverningCheckKind});
    }

    auto block = [&] {
        const int k = texts.CheckDetailKind;
        TCheckPageBlock blk;
        blk.Heading = Text(23012) + " : " + texts.CheckKindLabels[static_cast<size_t>(k)];
        for (int i = 1; i <= 10; ++i)
            if (!texts.CheckDetailLines[static_cast<size_t>(i)].empty())
                blk.Lines.push_back(texts.CheckDetailLines[static_cast<size_t>(i)]);
        page.Blocks.push_back(std::move(blk));
    };
    if (SingleBar) {
        for (const int s : page.Steel ? f.SteelDetails : f.TimberDetails) {
            texts.CheckDetailKind = s;
            detail();
            block();
        }
    } else if (texts.CheckDetailKind >= 1 && texts.CheckDetailKind <= 12) {
        // Several bars: only the governing check's detail; a bar where no check governs (stale or not
        // computable ratios) has none to show.
        block();
    }
    return page;
}

void WriteCheckPageRtf(TRtfFile& w, const TCheckPage& page)
{
    w.WriteHeading(page.Title, 2, 1);
    std::vector<TRtfTab> tabs{MakeRtfTab(0, 0, 3), MakeRtfTab(0, 0, 3)};
    if (page.Stability)
        tabs.push_back(MakeRtfTab(0, 0, 3));
    w.SetTabs(tabs);
    for (size_t i = 0; i < page.DataParts.size(); ++i)
        w.WriteText((i ? "\t" : "") + page.DataParts[i]);
    w.NewParagraph();
    if (!page.Stability) {
        w.NewParagraph();
    } else {
        w.ResetParagraph();
        w.WriteText(page.BucklingParts[0] + "\t" + page.BucklingParts[1] + "\t(" + page.BucklingSource + ")");
        w.NewParagraph();
        for (const std::string& r : page.RestraintParts) {
            w.WriteText(r + " ");
            if (page.Steel)
                w.WriteText("\t" + page.RestraintFactors);
            w.NewParagraph();
        }
        w.NewParagraph();
    }

    w.ResetParagraph();
    w.SetTabs({MakeRtfTab(0, 0, 0.5), MakeRtfTab(3, 0, 8)});
    for (const TCheckPageRow& row : page.Rows) {
        if (row.Governing) {
            // The governing check: the arrow of the dialog's list before it, and in bold.
            if (const std::optional<TDeviceBitmap> arrow = LoadBitmapNr(kCheckArrowPicture))
                w.InsertBitmap(*arrow, false, -1, 1);
            w.WriteText("\t");
            w.WriteBold(row.Name, 1);
            w.WriteText("\t");
            w.WriteBold(row.Ratio, 1);
        } else {
            w.WriteText("\t" + row.Name + "\t" + row.Ratio);
        }
        w.NewParagraph();
    }
    w.ResetParagraph();

    for (const TCheckPageBlock& blk : page.Blocks) {
        w.NewParagraph();
        w.WriteBold(blk.Heading, 1);
        w.NewParagraph();
        for (const std::string& line : blk.Lines) {
            w.WriteText(line);
            w.NewParagraph();
        }
    }
}

namespace {

template <class Writer>
std::unique_ptr<TPrintNorm> MakeNoteWriter(TCheckNorm* Norm, ICanvas* Canvas, double Scale, int32_t PageWidth,
                                           int32_t PageHeight, int32_t LeftMargin, int32_t RightMargin,
                                           int32_t VerticalMargin, int32_t StartY)
{
    return std::make_unique<Writer>(Norm, Canvas, Scale, PageWidth, PageHeight, LeftMargin, RightMargin,
                                    VerticalMargin, StartY, "Arial", 12);
}

// The note writer of each check code whose class has one (the EN 1993-1-1 codes share their class); every
// one of them writes both pages.
struct TNoteWriterRow {
    uint8_t Code;
    TNoteWriterFactory Make;
};
const TNoteWriterRow kNoteWriters[] = {
    {steelcode::scEN1993, &MakeNoteWriter<TPrintEC3_2Norm>},
    {steelcode::scCTE, &MakeNoteWriter<TPrintEC3_2Norm>},
    {steelcode::scEAE, &MakeNoteWriter<TPrintEC3_2Norm>},
    {steelcode::scBS5950, &MakeNoteWriter<TPrintBSNorm>},
    {steelcode::scAISC360, &MakeNoteWriter<TPrintAISCNorm>},
    {steelcode::scNSR10, &MakeNoteWriter<TPrintNSR10Norm>},
    {steelcode::scAISCLRFD, &MakeNoteWriter<TPrintAMSNorm>},
    {steelcode::scEA95, &MakeNoteWriter<TPrintEA95Norm>},
    {steelcode::scCM66, &MakeNoteWriter<TPrintCM66BNorm>},
    {steelcode::scNEN, &MakeNoteWriter<TPrintNLNorm>},
    {steelcode::scDIN, &MakeNoteWriter<TPrintDINNorm>},
    {steelcode::scNBN4033, &MakeNoteWriter<TPrintNBN4033Norm>},
    {steelcode::scCM66AD80, &MakeNoteWriter<TPrintCM66Norm>},
};

} // namespace

TNoteWriterFactory NoteWriterOfCode(uint8_t Code)
{
    for (const TNoteWriterRow& row : kNoteWriters)
        if (row.Code == Code)
            return row.Make;
    return nullptr;
}

TCheckPageForm CheckPageFormOf(int32_t Bar, bool Strength)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return TCheckPageForm::None;
    const int kind = MaterialKind(Bar);
    if (SteelCheckCode != steelcode::scEC3 && kind != kTimberKind) {
        // The lighting-column code checks the column's sections only: there is no stability page to write.
        if (!Strength && SteelCheckCode == steelcode::scNBN4033)
            return TCheckPageForm::None;
        return kind == kSteelKind && NoteWriterOfCode(SteelCheckCode) ? TCheckPageForm::Note : TCheckPageForm::None;
    }
    return IsCheckableBar(Bar) ? TCheckPageForm::BuiltIn : TCheckPageForm::None;
}

std::unique_ptr<TPrintNorm> MakeCheckNoteWriter(int32_t Bar, ICanvas* Canvas, double Scale, int32_t PageWidth,
                                                int32_t PageHeight, int32_t LeftMargin, int32_t RightMargin,
                                                int32_t VerticalMargin, int32_t StartY)
{
    if (CheckPageFormOf(Bar, true) != TCheckPageForm::Note)
        return nullptr;
    return NoteWriterOfCode(SteelCheckCode)(FindBarCheck(Bar), Canvas, Scale, PageWidth, PageHeight, LeftMargin,
                                            RightMargin, VerticalMargin, StartY);
}

bool MarkCheckReportBars(int32_t BarNo, bool Strength, const TCheckReportScope& Scope)
{
    if (BarNo > BarCount)
        BarNo = -1;
    bool any = false;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b])
            continue;
        BarTable[b]->WorkFlag = 0;
        bool mark = false;
        if (BarNo >= 1)
            mark = b == BarNo && IsCheckableBar(b);
        else
            mark = IsCheckableBar(b) && (VisibilityMode == 1 || BarTable[b]->Visible);
        if (mark) {
            BarTable[b]->WorkFlag = 1;
            any = true;
        }
    }
    if (Scope.Maxima && Scope.MarkMaxima) {
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b])
                BarTable[b]->WorkFlag = 0;
        // The ranking leaves the bar scope at "visible bars only": later reports read only the visible bars.
        Scope.MarkMaxima(Family(Strength).Criterion, Scope.MaximaCount);
    }
    return any;
}

void WriteStrengthCheckPagesRtf(TRtfFile& Writer, const TCheckReportScope& Scope, int32_t BarNo)
{
    WritePages(Writer, Scope, BarNo, true);
}

void WriteStabilityCheckPagesRtf(TRtfFile& Writer, const TCheckReportScope& Scope, int32_t BarNo)
{
    WritePages(Writer, Scope, BarNo, false);
}

void WriteCheckReportDocument(TRtfFile& Writer, int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount || Bar > MaxBars || !BarTable[Bar])
        return;
    const TCheckReportScope scope;
    WriteStrengthCheckPagesRtf(Writer, scope, Bar);
    WriteStabilityCheckPagesRtf(Writer, scope, Bar);
}

namespace {
TCheckReportDocumentMaker& DocumentMaker()
{
    static TCheckReportDocumentMaker maker;
    return maker;
}
} // namespace

void SetCheckReportDocumentMaker(TCheckReportDocumentMaker Maker)
{
    DocumentMaker() = std::move(Maker);
}

std::string CheckReportRtfBytes(int32_t Bar, bool FitPictures)
{
    std::unique_ptr<TRtfDocument> doc = DocumentMaker() ? DocumentMaker()() : nullptr;
    if (!doc)
        doc = std::make_unique<TRtfDocument>();
    doc->SetLanguage(RtfLanguageCode(CurrentLanguage));
    doc->SetFitPictures(FitPictures);
    WriteCheckReportDocument(*doc, Bar);
    return doc->Bytes();
}

std::string CheckReportFileName(const std::string& ChosenName)
{
    return RtfTargetFileName(ChosenName);
}

TCheckReportSave SaveCheckReportRtf(const std::string& ChosenName, int32_t Bar, bool FitPictures)
{
    return SaveRtfFile(ChosenName, [Bar, FitPictures] { return CheckReportRtfBytes(Bar, FitPictures); });
}

} // namespace veltrik
