#include "exchange/TWizzardConstruct.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "base/AssistantPluginAbi.h"
#include "base/FileNumbers.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/NumberText.h"
#include "base/ReaderTexts.h"
#include "base/UnitTable.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TFixedSectionRecord.h"
#include "model/TSectie.h"
#include "model/TableEditing.h"
#include "model/UndoSnapshot.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/SharedLibrary.h"
#include "platform/TextEncoding.h"

namespace veltrik {

namespace {

constexpr const char* kStructureFile = VELTRIK_ASSISTANT_STRUCTURE_FILE;
constexpr const char* kSectionFile = VELTRIK_ASSISTANT_SECTION_FILE;
constexpr int kTableFullText = 145;
constexpr QuantityCode kLengthQuantity = 10001;
constexpr QuantityCode kAngleQuantity = 10003;
constexpr int kSectionKinds = 4;
// Undo action "standard structure" (indexed text 501/40).
constexpr int32_t kUndoAssistantAction = 40;
// A structure added beside one already there keeps this share of the larger width clear, at least the
// minimum (m).
constexpr double kPlacementGapShare = 0.2;
constexpr double kMinimumPlacementGap = 1.0;
// "[Stäbe]" as the plug-in writes it, in Windows-1252.
const std::string kBarsHeader = "[St\xE4" "be]";

// The lines of a file, without their line ends; false when it cannot be read.
bool FileLines(const std::string& Path, std::vector<std::string>& Lines)
{
    std::ifstream in(Path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream text;
    text << in.rdbuf();
    Lines.clear();
    std::string line;
    std::istringstream split(text.str());
    while (std::getline(split, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Lines.push_back(line);
    }
    return true;
}

// The lines of a section: those after its header up to the empty line that closes it. False when the
// header is missing or the section runs to the end of the file (its last line is never taken).
bool SectionLines(const std::vector<std::string>& Lines, const std::string& Header, std::vector<std::string>& Out)
{
    Out.clear();
    const auto h = std::find(Lines.begin(), Lines.end(), Header);
    if (h == Lines.end())
        return false;
    for (auto i = h + 1; i != Lines.end(); ++i) {
        if (i + 1 == Lines.end())
            return false;
        if (i->empty())
            return true;
        Out.push_back(*i);
    }
    return false;
}

bool Integer(const std::string& Text, int32_t& Value)
{
    const char* end = Text.data() + Text.size();
    const auto [at, error] = std::from_chars(Text.data(), end, Value);
    return error == std::errc() && at == end && !Text.empty();
}

// The fields of a line, split at single blanks.
std::vector<std::string> Fields(const std::string& Line)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at = Line.find(' '); at != std::string::npos; at = Line.find(' ', start)) {
        out.push_back(Line.substr(start, at - start));
        start = at + 1;
    }
    out.push_back(Line.substr(start));
    return out;
}

// A coordinate of the file: a finite number within the model's bounds.
bool Real(const std::string& Text, double& Value)
{
    try {
        Value = TextToReal(Text);
    } catch (const std::exception&) {
        return false;
    }
    return std::isfinite(Value) && IsModelCoordinate(Value);
}

} // namespace

TWizzardConstruct::TWizzardConstruct() = default;

TWizzardConstruct::~TWizzardConstruct() = default;

bool TWizzardConstruct::RunAssistant(const std::string& FileName)
{
    std::string grades, kinds;
    for (const TSteelGradeRecord& grade : SteelGradeTable)
        grades += grade.GetName() + "|";
    for (int k = 71; k <= 73; ++k)
        kinds += GetIndexedText(200, k) + "|";

    TSharedLibrary library;
    TStartAss2 start = nullptr;
    if (library.OpenResident(ProgramFolder() + FileName))
        start = reinterpret_cast<TStartAss2>(library.Symbol("StartAss2"));
    if (!start) {
        ShowMessage(MessageText(mtxWizardNotStarted));
        return false;
    }
    try {
        FWork = std::make_unique<TWorkFolder>("assistant-");
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        return false;
    }
    FRunFolder = FWork->Path;
    const TUnitEntry& length = UnitTable[static_cast<size_t>(kLengthQuantity - kFirstQuantityCode)];
    const TUnitEntry& angle = UnitTable[static_cast<size_t>(kAngleQuantity - kFirstQuantityCode)];
    int result = 0;
    try {
        // The section page is open to the wizard, so that its structure comes with sections.
        result = start(nullptr, 0, 0, CurrentLanguage, grades.c_str(), kinds.c_str(), length.Choice, length.Decimals,
                       angle.Choice, angle.Decimals, 1, FRunFolder.c_str());
    } catch (...) {
        result = 0;
    }
    return result != 0;
}

bool TWizzardConstruct::ReadNodes(const std::vector<std::string>& Lines)
{
    std::vector<std::string> lines;
    if (!SectionLines(Lines, "[Knoten]", lines))
        return false;
    for (const std::string& line : lines) {
        // The number, a blank, then x and y right-aligned in 16 characters each.
        const size_t blank = line.find(' ');
        if (blank == std::string::npos)
            return false;
        TReadNode node;
        if (!Real(line.substr(blank, 17), node.X) || !Real(line.substr(std::min(line.size(), blank + 17)), node.Y))
            return false;
        FNodes.push_back(node);
    }
    return true;
}

bool TWizzardConstruct::ReadBars(const std::vector<std::string>& Lines)
{
    std::vector<std::string> lines;
    if (!SectionLines(Lines, kBarsHeader, lines))
        return false;
    for (const std::string& line : lines) {
        const std::vector<std::string> f = Fields(line);
        int32_t v[7];
        if (f.size() < 7)
            return false;
        for (size_t k = 0; k < 7; ++k)
            if (!Integer(f[k], v[k]))
                return false;
        TReadBar bar;
        bar.Group = v[1];
        bar.Start = v[2];
        bar.End = v[3];
        bar.SpringStart = v[4] == 1 ? 0.0 : RigidEndSpring;
        bar.SpringEnd = v[5] == 1 ? 0.0 : RigidEndSpring;
        bar.Section = v[6];
        FBars.push_back(bar);
    }
    return true;
}

bool TWizzardConstruct::ReadSupports(const std::vector<std::string>& Lines)
{
    std::vector<std::string> lines;
    if (!SectionLines(Lines, "[Lager]", lines))
        return false;
    for (const std::string& line : lines) {
        const std::vector<std::string> f = Fields(line);
        int32_t v[4];
        if (f.size() < 4)
            return false;
        for (size_t k = 0; k < 4; ++k)
            if (!Integer(f[k], v[k]))
                return false;
        if (v[0] < 1 || v[0] > static_cast<int32_t>(FNodes.size()))
            continue;
        std::array<double, 6>& s = FNodes[static_cast<size_t>(v[0] - 1)].Support;
        constexpr double R = SupportRestrained;
        if (v[1] == 1 && v[2] == 1 && v[3] == 1)
            s = {R, R, R, R, R, R}; // clamped
        else if (v[1] == 1 && v[2] == 1 && v[3] == 0)
            s = {R, R, R, 0, 0, 0}; // pinned
        else if (v[1] == 1 && v[2] == 0 && v[3] == 0)
            s = {0, R, R, 0, 0, 0}; // a roller, free along x
    }
    return true;
}

bool TWizzardConstruct::ReadSections(const std::vector<std::string>& Lines)
{
    struct TKind {
        std::string Library;
        int32_t Grade = 0, Fabrication = 0;
    };
    std::array<TKind, kSectionKinds> kinds{};
    std::vector<std::string> bib;
    if (FileLines(FRunFolder + kSectionFile, bib)) {
        if (bib.size() < 3 * kSectionKinds)
            return false;
        for (size_t k = 0; k < kSectionKinds; ++k) {
            kinds[k].Library = FileBytesToUtf8(bib[3 * k]);
            if (!Integer(bib[3 * k + 1], kinds[k].Grade) || !Integer(bib[3 * k + 2], kinds[k].Fabrication))
                return false;
        }
    }
    std::vector<std::string> lines;
    if (!SectionLines(Lines, "[Querschnitte]", lines))
        return false;
    for (const std::string& line : lines) {
        const std::string head = FileBytesToUtf8(line.substr(0, line.find(',')));
        const size_t first = head.find('|');
        const size_t second = first == std::string::npos ? first : head.find('|', first + 1);
        int32_t kind = 0;
        if (second == std::string::npos || !Integer(head.substr(0, first), kind) || kind < 1 || kind > kSectionKinds)
            return false;
        const TKind& k = kinds[static_cast<size_t>(kind - 1)];
        std::string library = k.Library;
        if (!library.empty() && !std::filesystem::path(library).is_absolute())
            library = ProgramFolder() + library;
        auto section = std::make_unique<TSectie>();
        if (!section->LoadFromLibraryFile(library, head.substr(first + 1, second - first - 1), true,
                                          head.substr(second + 1)))
            return false;
        section->SetSteelGrade(static_cast<int16_t>(k.Grade));
        section->SetSS(k.Fabrication);
        FSections.push_back(std::move(section));
    }
    return true;
}

bool TWizzardConstruct::ReadResultFile()
{
    FComplete = false;
    FNodes.clear();
    FBars.clear();
    FSections.clear();
    std::vector<std::string> lines;
    if (FRunFolder.empty() || !FileLines(FRunFolder + kStructureFile, lines)) {
        ShowMessage(MessageText(mtxWizardStructureRefused));
        return false;
    }
    // The part of the file that could not be read names what is wrong with it.
    const char* failed = !ReadNodes(lines)      ? "[Knoten]"
                         : !ReadBars(lines)     ? "[St\xC3\xA4" "be]"
                         : !ReadSupports(lines) ? "[Lager]"
                         : !ReadSections(lines) ? "[Querschnitte]"
                                                : nullptr;
    FComplete = failed == nullptr;
    if (!FComplete)
        ShowMessage(ReaderText(rtAssistantResult, {FRunFolder + kStructureFile, failed}));
    return FComplete;
}

double TWizzardConstruct::PlacementShift() const
{
    if (BarCount < 1 || FNodes.empty())
        return 0.0;
    // The structure there spans [left, right] along x, the assistant's [first, last]: the new one starts a
    // clear bay to the right, so that no node of it falls on a node there (whose supports and bars would
    // become the assistant's).
    double left = 0, right = 0;
    bool any = false;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        if (!NodeTable[n])
            continue;
        left = any ? std::min(left, NodeTable[n]->X) : NodeTable[n]->X;
        right = any ? std::max(right, NodeTable[n]->X) : NodeTable[n]->X;
        any = true;
    }
    if (!any)
        return 0.0;
    double first = FNodes.front().X, last = FNodes.front().X;
    for (const TReadNode& n : FNodes) {
        first = std::min(first, n.X);
        last = std::max(last, n.X);
    }
    const double gap = std::max(kMinimumPlacementGap, std::max(right - left, last - first) * kPlacementGapShare);
    return right + gap - first;
}

bool TWizzardConstruct::ApplyToModel()
{
    if (!FComplete)
        return false;
    if (NodeCount + static_cast<int64_t>(FNodes.size()) > MaxNodes ||
        BarCount + static_cast<int64_t>(FBars.size()) > MaxBars) {
        ShowMessage(GetLanguageText(0, kTableFullText, CurrentLanguage));
        return false;
    }
    // The addition can be undone as one step, whatever it adds.
    UndoActionCode = kUndoAssistantAction;
    SaveUndoSnapshot();
    const double shift = PlacementShift();
    std::vector<int32_t> model(FNodes.size());
    for (size_t i = 0; i < FNodes.size(); ++i) {
        model[i] = FindOrAddNode({FNodes[i].X + shift, FNodes[i].Y, 0.0}, 0);
        std::copy(FNodes[i].Support.begin(), FNodes[i].Support.end(), NodeTable[model[i]]->Support);
    }
    // The assistant's member groups become members of their own, never joined with bars already there.
    std::map<int32_t, int32_t> groups;
    bool sectionsGiven = false;
    for (const TReadBar& read : FBars) {
        const auto nodes = static_cast<int32_t>(FNodes.size());
        if (read.Start < 1 || read.Start > nodes || read.End < 1 || read.End > nodes)
            continue;
        int32_t B = 0;
        if (!AddBar(model[static_cast<size_t>(read.Start - 1)], model[static_cast<size_t>(read.End - 1)], 0, B, true) ||
            B < 1)
            continue;
        TBarRecord& bar = *BarTable[B];
        // The table may hold the bar the other way round: each spring goes to the end it was given for.
        const bool reversed = bar.StartNode != model[static_cast<size_t>(read.Start - 1)];
        bar.BendingReleaseY[reversed ? 1 : 0] = std::min(read.SpringStart, RigidEndSpring);
        bar.BendingReleaseY[reversed ? 0 : 1] = std::min(read.SpringEnd, RigidEndSpring);
        if (read.Group > 0) {
            auto at = groups.find(read.Group);
            if (at == groups.end())
                at = groups.emplace(read.Group, NextMemberGroupNumber()).first;
            bar.MemberNumber = at->second;
        } else if (read.Group == 0) {
            bar.MemberNumber = 0;
        }
        // -1, the group of the assistants that group nothing: the bar keeps the member it has, a new bar
        // the one of its own that AddBar gave it (a column, a beam), so that its lengths have a member.
        if (read.Section < 1 || read.Section > static_cast<int32_t>(FSections.size()))
            continue;
        const TSectie& section = *FSections[static_cast<size_t>(read.Section - 1)];
        using R = TFixedSectionRecord;
        TFixedSectionRecord record = section.ToFixedRecord();
        const bool polygon = byteimage::Get<int16_t>(record.Bytes, R::kShape) == shape::kUserPolygon;
        if (polygon)
            record.Bytes[R::kCompute] = 0;
        std::fill_n(record.Bytes.begin() + R::kObjectSlot, 4, uint8_t{0});
        bar.Section = record;
        bar.SectionObject = nullptr;
        sectionsGiven = true;
        if (polygon && AnalyseModel) {
            TSectie* copy = new TSectie();
            copy->Assign(&section);
            AnalyseModel->AddSection(copy, B, true);
            BarTable[B]->SectionObject = copy; // the copy, or the equal section that took its place
        }
    }
    // The bars whose section changed are listed with a matching section object.
    if (sectionsGiven && AnalyseModel)
        AnalyseModel->RebuildSectionUsage(false);
    return true;
}

} // namespace veltrik
