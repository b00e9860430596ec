#include "files/StructureCaptions.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "base/Errors.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "files/OpenCommands.h"
#include "model/AsciiText.h"
#include "model/FileState.h"
#include "model/LoadMasses.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TInstellingen.h"
#include "project/TGeometryCollection.h"

namespace veltrik {


int16_t TPlotQuantityStyle::W(int offset) const
{
    int16_t v;
    std::memcpy(&v, Bytes + offset, sizeof v);
    return v;
}

namespace {

// Quantities whose unit labels the titles and captions show.
constexpr QuantityCode kLength = 10001;
constexpr QuantityCode kDisplacement = 10002;
constexpr QuantityCode kForce = 10011;
constexpr QuantityCode kLineLoad = 10012;
constexpr QuantityCode kMoment = 10013;
constexpr QuantityCode kStress = 10041;
constexpr QuantityCode kReinforcement = 10042;
constexpr QuantityCode kStirrups = 10043;

// Language texts of the workflow steps and the second-order mark.
constexpr int kGeometryStepText = 7501;
constexpr int kLoadsStepText = 7502;
constexpr int kAnalysisStepText = 7507;
constexpr int kResultsStepText = 7508;
constexpr int kLoadsPerMetreStepText = 7509;
constexpr int kSecondOrderText = 12554;
constexpr int kMassesText = 31760, kNormalisedText = 31762;
// The results step of a structure without results: they are to be computed (F9).
constexpr int kResultsToComputeText = 1287;

// Messages of the main window for kinds 20 to 23.
constexpr int kMessageKind20 = 178;
constexpr int kMessageKind21Main = 253;
constexpr int kMessageKind21 = 649;
constexpr int kMessageKind22 = 254;
constexpr int kMessageKind23 = 567;

constexpr int kStepGeometry = 1;
constexpr int kStepLoads = 2;
constexpr int kStepAnalysis = 3;
constexpr int kStepResults = 4;

// Value e of an option set: 3 shows reinforcement as a percentage; value b: 2 marks the result series.
constexpr int kValueB = 2;
constexpr int kValueE = 8;
constexpr int16_t kPercentageDisplay = 3;
constexpr int16_t kMarkedSeries = 2;

enum TAxisSource { NoAxis, GlobalX, GlobalY, GlobalZ, LocalX, LocalY, LocalZ };

struct TKindTitle {
    int Text;         // language text (group 0)
    TAxisSource Axis; // the format argument
    QuantityCode Unit;
    bool Percentage; // the unit becomes "%" when the option set's value e is 3
};

// Kinds 1 to 13 and 16 to 19.
TKindTitle KindTitle(int32_t kind)
{
    switch (kind) {
    case 1: return {12501, GlobalX, kDisplacement, false};
    case 2: return {12502, GlobalY, kDisplacement, false};
    case 3: return {12503, GlobalZ, kDisplacement, false};
    case 4: return {12504, NoAxis, kForce, false};
    case 5: return {12505, LocalZ, kForce, false};
    case 6: return {12506, LocalY, kForce, false};
    case 7: return {12507, LocalY, kMoment, false};
    case 8: return {12508, LocalZ, kMoment, false};
    case 9: return {12509, LocalX, kMoment, false};
    case 10: return {12510, LocalY, kStress, false};
    case 11: return {12511, LocalY, kStress, false};
    case 12: return {12512, LocalZ, kStress, false};
    case 13: return {12513, LocalZ, kStress, false};
    case 16: return {12530, LocalY, kReinforcement, true};
    case 17: return {12531, LocalZ, kReinforcement, true};
    case 18: return {12532, LocalY, kStirrups, true};
    case 19: return {12533, LocalZ, kStirrups, true};
    default: return {0, NoAxis, 0, false};
    }
}

// Language texts of the two member-check titles (kinds 14 and 15) by check code 0 to 13.
constexpr int kCheckTitleTexts[14][2] = {
    {13022, 13023}, {13034, 13035}, {13036, 13037}, {13038, 13039}, {13040, 13041},
    {13042, 13043}, {13044, 13045}, {13046, 12547}, {13048, 12549}, {13001, 13002},
    {13003, 13004}, {13005, 13006}, {13042, 13043}, {13042, 13043},
};

// The check code whose titles name EN 1993-1-1.
constexpr int kEn1993Title = 9;

std::string Text(int number)
{
    return GetLanguageText(0, number, CurrentLanguage);
}

std::string UnitLabel(QuantityCode code)
{
    return UnitTable[static_cast<size_t>(code - kFirstQuantityCode)].Label;
}

std::string AxisName(TAxisSource axis)
{
    if (!Instellingen)
        return {};
    const TGlobaleAs& global = Instellingen->GlobalAxes;
    const TLokaleAs& local = Instellingen->LocalAxes;
    switch (axis) {
    case GlobalX: return AsciiUpperCase(global.XName());
    case GlobalY: return AsciiUpperCase(global.YName());
    case GlobalZ: return AsciiUpperCase(global.ZName());
    case LocalX: return local.XName();
    case LocalY: return local.YName();
    case LocalZ: return local.ZName();
    default: return {};
    }
}

// A title text that cannot take the axis name (a translation with another specifier) is shown as it is.
std::string FormatWithAxis(const std::string& format, const std::string& axis)
{
    try {
        return FormatOneString(format, axis);
    } catch (const EConvertError&) {
        return format;
    }
}

// Every occurrence of From in S becomes To, letters a to z matched without regard to case; the
// replacements themselves are not searched again.
std::string ReplaceAllNoCase(const std::string& s, std::string_view from, std::string_view to)
{
    const std::string upperText = AsciiUpperCase(s);
    const std::string upperFrom = AsciiUpperCase(from);
    std::string out;
    size_t pos = 0;
    for (size_t at = upperText.find(upperFrom); at != std::string::npos; at = upperText.find(upperFrom, pos)) {
        out.append(s, pos, at - pos);
        out.append(to);
        pos = at + from.size();
    }
    out.append(s, pos, std::string::npos);
    return out;
}

std::string CheckTitle(int32_t kind)
{
    const int code = SteelCheckCode <= 13 ? SteelCheckCode : 0;
    std::string t = Text(kCheckTitleTexts[code][kind == 14 ? 0 : 1]);
    if (code == 13)
        t = ReplaceAllNoCase(t, "AISC LRFD", "NSR-10");
    else if (code == 5)
        t = ReplaceAllNoCase(t, "AISC", "AISC (1993)");
    else if (code == 12)
        t = ReplaceAllNoCase(t, "AISC LRFD", "ANSI/AISC 360-10");

    // Timber bars are checked by EN 1995-1-1 whatever steel code is in force: a timber-only structure is
    // titled by it, a mixed one by both codes.
    const bool noSteel = NoStructureHasSteel();
    const bool noTimber = NoStructureHasTimber();
    if (noSteel && !noTimber)
        return ReplaceAllNoCase(Text(kCheckTitleTexts[kEn1993Title][kind == 14 ? 0 : 1]), "EN 1993-1-1", "EN 1995-1-1");
    if (!noSteel && !noTimber) {
        if (AsciiUpperCase(t).find("EN 1993-1-1") != std::string::npos &&
            AsciiUpperCase(t).find("ENV 1993-1-1") == std::string::npos)
            t = ReplaceAllNoCase(t, "EN 1993-1-1", "EN 1993-1-1 / EN 1995-1-1");
        else
            t += " / EN 1995-1-1";
    }

    if (code == 9) {
        switch (SteelCheckCountry) {
        case CountryBelgium: t = ReplaceAllNoCase(t, "EN 1993-1-1", "NBN EN 1993-1-1"); break;
        case CountryAnnexA: t = ReplaceAllNoCase(t, "EN 1993-1-1", "EN 1993-1-1 Annex A"); break;
        case CountryAnnexB: t = ReplaceAllNoCase(t, "EN 1993-1-1", "EN 1993-1-1 Annex B"); break;
        case CountryNetherlands: t = ReplaceAllNoCase(t, "EN 1993-1-1", "NEN EN 1993-1-1"); break;
        default: break;
        }
    }
    return t;
}

int32_t StructureTypeOf(int32_t index)
{
    const TGeometryCollection& project = GetGeometryCollection();
    if (index < 1 || index > project.Count())
        return 0;
    const TGeometry* geometry = project.GetGeometry(index);
    return geometry ? geometry->StructureKind : 0;
}

// Kinds whose values a concrete slab gives per metre of its width.
bool PerMetreOnSlab(int32_t kind)
{
    switch (kind) {
    case 4: case 5: case 7: case 16: case 17: case 19: case 21: case 22: return true;
    default: return false;
    }
}

bool LoadsPerMetre(int32_t structureType)
{
    return structureType == RepeatingStructure || structureType == ConcreteSlab;
}

std::string LoadsCaption(int32_t structureType)
{
    std::string s = Text(LoadsPerMetre(structureType) ? kLoadsPerMetreStepText : kLoadsStepText);
    std::string combination;
    if (ShownCombination == 0) {
        s += " - " + LoadGroupDisplayName(CurrentLoadGroup);
    } else {
        // The name of the combination whose factored loads the view shows.
        const bool listed =
            CurrentCombinaties && ShownCombination >= 1 && ShownCombination <= CurrentCombinaties->Count();
        const TCombinatie* c = listed ? CurrentCombinaties->GetCombination(ShownCombination) : nullptr;
        combination = " " + (c ? c->Name : std::string());
    }
    const std::string perMetre = LoadsPerMetre(structureType) ? "/m" : "";
    return s + combination + " (" + UnitLabel(kForce) + perMetre + ", " + UnitLabel(kMoment) + perMetre + ", " +
           UnitLabel(kLineLoad) + perMetre + ")";
}

bool ShowsResultSeries(int32_t kind)
{
    return (kind >= 1 && kind <= 13) || (kind >= 20 && kind <= 22);
}

// Whether the series shown is a mode shape: its values are scaled to unit modal mass, so they are no
// lengths or forces in the user's units, only the shape's proportions.
bool ShowsModeShape()
{
    if (!ModelResults || !CurrentResultSeries)
        return false;
    const TResultatenDynamischeBerekening& dynamic = ModelResults->DynamicResults();
    for (int32_t i = 1; i <= dynamic.ModeCount(); ++i)
        if (dynamic.GetModeSeries(i) == CurrentResultSeries)
            return true;
    return false;
}

// Whether a structure has results to show: the live structure's own flag, which every edit and undo
// clears, or the results another structure keeps.
bool HasResultsToShow(const TGeometry& Geometry)
{
    return IsLiveGeometry(&Geometry) ? ResultsAvailable : Geometry.HasResults();
}

std::string ResultsCaption(int32_t index)
{
    if (const TGeometry* geometry = GetGeometryCollection().GetGeometry(index);
        geometry && !HasResultsToShow(*geometry))
        return Text(kResultsStepText) + " - " + Text(kResultsToComputeText);
    std::string title = FormatResultTitle(ShownResultKind, PlotOptions, true, false, index);
    const bool modeShape = ShowsResultSeries(ShownResultKind) && ShowsModeShape();
    if (modeShape) {
        // A mode shape's title says that its values are normalised instead of naming a unit.
        const std::string plain = FormatResultTitle(ShownResultKind, PlotOptions, false, false, index);
        if (plain != title)
            title = plain + " (" + Text(kNormalisedText) + ")";
    }
    std::string s = Text(kResultsStepText);
    if (!title.empty())
        s += " - " + title;
    if (ShowsResultSeries(ShownResultKind)) {
        std::string series = MainWindowLink().ResultSeriesText();
        TPlotQuantityStyle entry;
        GetResultPlotEntry(ShownResultKind, PlotOptions, entry);
        if (entry.W(kValueB) == kMarkedSeries)
            series += " - " + Text(kSecondOrderText);
        if (!series.empty())
            s += " - " + series;
        // A mode's period depends on the masses as much as on the stiffness: the caption names them. Any
        // change of the masses discards the modes, so the live structure's masses are the modes' own.
        if (modeShape) {
            const std::string masses = MassSourceText(), format = Text(kMassesText);
            if (!masses.empty())
                s += " - " + (format.empty() ? masses : FormatCheckedArguments(format, {masses}));
        }
    }
    if (ResultsSecondOrder)
        s += " - " + Text(kSecondOrderText);
    return s;
}

// True when no structure of the project has a stored bar of that material.
bool NoStructureHas(bool (TGeometry::*has)() const)
{
    const TGeometryCollection& project = GetGeometryCollection();
    for (int32_t i = 1; i <= project.Count(); ++i)
        if (const TGeometry* geometry = project.GetGeometry(i); geometry && (geometry->*has)())
            return false;
    return true;
}

} // namespace

void GetResultPlotEntry(int32_t Kind, const TPlotOptions& Options, TPlotQuantityStyle& Entry)
{
    // Kinds without an option set of their own get an entry of zeros.
    Entry = TPlotQuantityStyle{};
    if (Kind < 1 || Kind > 20)
        return;
    std::memcpy(Entry.Bytes, Options.Bytes.data() + PlotSlotOffset(Kind), sizeof Entry.Bytes);
}

void SetPlotQuantityStyle(int32_t K, const TPlotQuantityStyle& Style, TPlotOptions& Settings)
{
    const int offset = PlotSlotOffset(K);
    if (offset < 0)
        return;
    std::memcpy(Settings.Bytes.data() + offset, Style.Bytes, PlotStyleSize);
}

namespace {

// MainTitle: the first reaction bound of an envelope; unset: as the main window's results buttons show.
std::string ResultTitle(int32_t Kind, const TPlotOptions& Options, bool WithUnit, std::optional<bool> MainTitle,
                        int32_t StructureIndex)
{
    std::string t;
    std::string u;
    bool reactions = false;
    IMainWindowLink& window = MainWindowLink();
    switch (Kind) {
    case 14:
    case 15:
        t = CheckTitle(Kind);
        break;
    case 20:
        t = window.GetMessageText(kMessageKind20);
        u = UnitLabel(kDisplacement);
        break;
    case 21:
        t = window.GetMessageText(MainTitle.value_or(window.ResultsMainTitleButtonVisible()) ? kMessageKind21Main
                                                                                            : kMessageKind21);
        u = UnitLabel(kForce);
        reactions = true;
        break;
    case 22:
        t = window.GetMessageText(kMessageKind22);
        u = UnitLabel(kForce);
        reactions = true;
        break;
    case 23:
        t = window.GetMessageText(kMessageKind23);
        break;
    default: {
        const TKindTitle title = KindTitle(Kind);
        if (title.Text == 0)
            return {};
        t = Text(title.Text);
        if (title.Axis != NoAxis)
            t = FormatWithAxis(t, AxisName(title.Axis));
        u = UnitLabel(title.Unit);
        if (title.Percentage) {
            TPlotQuantityStyle entry;
            GetResultPlotEntry(Kind, Options, entry);
            if (entry.W(kValueE) == kPercentageDisplay)
                u = "%";
        }
        break;
    }
    }
    const std::string perMetre = StructureTypeOf(StructureIndex) == ConcreteSlab && PerMetreOnSlab(Kind) ? "/m" : "";
    u += perMetre;
    // The reactions are forces and, at a clamped or spring support, moments: a title over both names both
    // units.
    if (reactions)
        u += ", " + UnitLabel(kMoment) + perMetre;
    if (WithUnit && !u.empty())
        return t + " (" + u + ")";
    return t;
}

} // namespace

std::string FormatResultTitle(int32_t Kind, const TPlotOptions& Options, bool WithUnit, bool ForceMainTitle,
                              int32_t StructureIndex)
{
    return ResultTitle(Kind, Options, WithUnit, ForceMainTitle ? std::optional<bool>(true) : std::nullopt,
                       StructureIndex);
}

std::string FormatSeriesResultTitle(int32_t Kind, const TPlotOptions& Options, bool Envelope, int32_t StructureIndex)
{
    return ResultTitle(Kind, Options, true, Envelope, StructureIndex);
}

void SetStructureCaption(int32_t Index, const std::string& Caption)
{
    TGeometryCollection& project = GetGeometryCollection();
    if (Index < 1 || Index > project.Count())
        return;
    if (TStructureW* window = project.GetWindow(Index))
        window->SetCaption(Caption);
}

void UpdateStructureCaptions()
{
    // The project set aside by the open dialog keeps the captions it had.
    if (ProjectSetAside())
        return;
    IMainWindowLink& window = MainWindowLink();
    window.FillStructureList();
    window.UpdateViewButtons();

    const TGeometryCollection& project = GetGeometryCollection();
    const int step = window.GetCurrentStep();
    for (int32_t i = 1; i <= project.Count(); ++i) {
        const TGeometry* geometry = project.GetGeometry(i);
        if (!geometry)
            continue;
        const std::string head = CurrentFileName + " : " + geometry->GetName() + " : ";
        switch (step) {
        case kStepGeometry:
            SetStructureCaption(i, head + Text(kGeometryStepText) + " (" + UnitLabel(kLength) + ")");
            break;
        case kStepLoads:
            SetStructureCaption(i, head + LoadsCaption(geometry->StructureKind));
            break;
        case kStepAnalysis:
            SetStructureCaption(i, head + Text(kAnalysisStepText));
            break;
        case kStepResults:
            SetStructureCaption(i, head + ResultsCaption(i));
            break;
        default:
            break; // the caption stays as it is
        }
    }
}

bool NoStructureHasSteel()
{
    return NoStructureHas(&TGeometry::HasSteelBars);
}

bool NoStructureHasTimber()
{
    return NoStructureHas(&TGeometry::HasTimberBars);
}

} // namespace veltrik
