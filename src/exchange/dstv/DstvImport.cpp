#include "exchange/dstv/DstvImport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/FileNumbers.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "library/LibraryFiles.h"
#include "model/BarGeometry.h"
#include "model/BarOrientation.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "exchange/DxfImport.h"
#include "exchange/ImportDefaults.h"
#include "model/SplitBarsAtNodes.h"
#include "model/StructureTables.h"
#include "model/TSektieBibliotheek.h"
#include "model/TableEditing.h"
#include "model/TableRemoval.h"
#include "model/UndoSnapshot.h"
#include "platform/IoError.h"
#include "platform/Messages.h"
#include "platform/RunMonitor.h"
#include "platform/TextEncoding.h"

namespace veltrik {

namespace {

using F = TFixedSectionRecord;
using M = TFixedMaterialRecord;

constexpr int kImportTextGroup = 3120;
enum TImportText {
    itUnreadable = 2,
    itIncomplete = 3,
    itTooLarge = 4,
    itLineRefused = 5,
    itLinesSkipped = 6,
    itMoreLines = 7,
    itSectionLibrary = 8,
    itNothingToImport = 9,
    itMaterialsGiven = 10,
    itMaterialGiven = 11,
    itNoMaterialGiven = 12,
    itSectionNotFound = 13
};
constexpr int32_t kImportUndoAction = 29;
constexpr size_t kListedLines = 20;
constexpr size_t kListedLineLength = 120;
// The orientation point of an element this close to the element's line fixes no direction (m).
constexpr double kOnElementLine = 1e-9;
// Bars of the import shorter than this are taken out again (m).
constexpr double kShortBar = 0.001;
// A file of ours holds every node of the table and an orientation point per member, and DSTV-2000 the
// three points of its substructure: more points than that are refused before they are kept.
constexpr size_t kMaxPoints = 2 * static_cast<size_t>(MaxNodes) + 3;
// Entity numbers and references beyond this are no numbers of a file and match nothing.
constexpr int64_t kNumberCeiling = int64_t{1} << 53;
constexpr int32_t kNoCode = 5;

enum class TKind { Other, Node, Vertex, CrossSection, Material, Member, MemberLocation, Element };

struct TEntityLine {
    int64_t Number = 0;
    TKind Kind = TKind::Other;
    int32_t LineNumber = 0;
    std::string_view Attributes; // from the "(" on
};

// One line that a pass cannot read.
struct EDstvLine {};
// The import stops and keeps nothing; Text says why, Detail is its second argument (a line).
struct EDstvRefused {
    int Text;
    std::string Detail;
};

std::string ImportText(int Number)
{
    return GetLanguageText(kImportTextGroup, Number, CurrentLanguage);
}

struct TDefaultSteel {
    bool Known = false;
    TFixedMaterialRecord Record;
};
// Per version: what the last import of that version took from the material library.
TDefaultSteel DefaultSteelMaterial[3];

TKind KindOf(std::string_view Keyword, TDstvVersion Version)
{
    static const std::pair<std::string_view, TKind> names[] = {
        {"NODE", TKind::Node},     {"CROSS_SECTION", TKind::CrossSection},     {"MATERIAL", TKind::Material},
        {"MEMBER", TKind::Member}, {"MEMBER_LOCATION", TKind::MemberLocation}, {"ELEMENT", TKind::Element},
    };
    for (const auto& [name, kind] : names)
        if (Keyword == name)
            return kind;
    if (Version == TDstvVersion::Dstv2000 && Keyword == "VERTEX")
        return TKind::Vertex;
    return TKind::Other;
}

int32_t ReferenceCode(std::string_view Token)
{
    static const std::string_view tokens[9] = {".NYNZ.", ".NY.",   ".NYPZ.", ".NZ.",  ".M.",
                                               ".PZ.",   ".PYNZ.", ".PY.",   ".PYPZ."};
    for (int32_t k = 0; k < 9; ++k)
        if (Token == tokens[k])
            return k + 1;
    return 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The characters a number of the file is written with.
bool IsNumberCharacter(char c)
{
    return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The run of digits at the start of Text as a number (kNumberCeiling when it is longer than any file's).
int64_t DigitRun(std::string_view Text, size_t& Length)
{
    int64_t value = 0;
    Length = 0;
    while (Length < Text.size() && IsDigit(Text[Length])) {
        if (value < kNumberCeiling)
            value = value * 10 + (Text[Length] - '0');
        ++Length;
    }
    return std::min(value, kNumberCeiling);
}

// The first Count characters of a UTF-8 text.
std::string CutChars(const std::string& Text, size_t Count)
{
    size_t at = 0;
    for (size_t n = 0; n < Count && at < Text.size(); ++n) {
        ++at;
        while (at < Text.size() && (static_cast<unsigned char>(Text[at]) & 0xC0) == 0x80)
            ++at;
    }
    return Text.substr(0, at);
}

// The attribute fields of one entity, read left to right as the versions lay them out: skipping whole
// fields, dropping characters at the start of the current one, reading a value from what is left.
class TFieldCursor {
public:
    explicit TFieldCursor(std::string_view Attributes) : FFields(SplitDstvAttributes(Attributes)) {}

    void Skip(size_t Count)
    {
        FIndex += Count;
        FOffset = 0;
    }
    void Drop(size_t Count) { FOffset += Count; }

    std::string_view Field() const
    {
        if (FIndex >= FFields.size())
            throw EDstvLine{};
        const std::string_view f = FFields[FIndex];
        return FOffset < f.size() ? f.substr(FOffset) : std::string_view{};
    }

    // Everything up to the first digit passed over, then the run of digits; 0 without one.
    int64_t Reference() const
    {
        std::string_view f = Field();
        while (!f.empty() && !IsDigit(f.front()))
            f.remove_prefix(1);
        size_t length = 0;
        return DigitRun(f, length);
    }

    // The number at the start of the field (after one blank when asked), with its sign, point and exponent
    // ("1.5E+03"); what follows it ends the field (a bracket, a semicolon). An empty field, or one that holds
    // no value ("$", "*"), is 0; a word, a number that is no finite value or letters glued to the number make
    // the line unreadable.
    double Real(bool PassBlank) const
    {
        std::string_view f = Field();
        if (PassBlank && !f.empty() && f.front() == ' ')
            f.remove_prefix(1);
        size_t length = 0;
        while (length < f.size() && IsNumberCharacter(f[length]))
            ++length;
        const std::string_view run = f.substr(0, length);
        if (length < f.size() && IsLetter(f[length]))
            throw EDstvLine{};
        if (run.empty() || run == ".")
            return 0.0;
        double value = 0;
        if (ParseFileNumber(run, value) != TFileNumber::Number)
            throw EDstvLine{};
        return value;
    }

    // Three file coordinates (mm) from the current field on, as a model point (m); a point beyond the
    // model's bounds makes the line unreadable.
    TVector3 Point(bool PassBlank)
    {
        const double a = Real(PassBlank);
        Skip(1);
        const double b = Real(PassBlank);
        Skip(1);
        const double c = Real(PassBlank);
        const TVector3 p{b / 1000, c / 1000, a / 1000};
        if (!IsModelCoordinate(p.x) || !IsModelCoordinate(p.y) || !IsModelCoordinate(p.z))
            throw EDstvLine{};
        return p;
    }

    std::string Text() const { return DstvFieldText(Field()); }

private:
    std::vector<std::string_view> FFields;
    size_t FIndex = 0;
    size_t FOffset = 0;
};

// The values of the last MEMBER and MEMBER_LOCATION of the file, which an ELEMENT takes.
struct TMemberValues {
    bool HaveMember = false;
    bool HaveLocation = false;
    int64_t Section = 0;
    int64_t Material = 0;
    std::optional<TVector3> Orientation;
    int32_t Code = 0;
};

// One element that gives a bar: its node points (by index), the entity numbers it named them by, the
// direction of its section's local z axis, and what it refers to.
struct TElement {
    size_t A = 0, B = 0;
    int64_t EntityA = 0, EntityB = 0;
    TVector3 Direction;
    int64_t Section = 0, Material = 0;
    int32_t Code = 0;
};

// Points of the file by entity number: the first entity of a number counts.
class TPointTable {
public:
    // False when the number was taken already.
    bool Add(int64_t Entity, const TVector3& P)
    {
        if (FIndex.count(Entity))
            return false;
        if (FPoints.size() >= kMaxPoints)
            throw EDstvRefused{itTooLarge, ""};
        FIndex.emplace(Entity, FPoints.size());
        FPoints.push_back(P);
        return true;
    }
    std::optional<size_t> Find(int64_t Entity) const
    {
        const auto at = FIndex.find(Entity);
        if (at == FIndex.end())
            return std::nullopt;
        return at->second;
    }
    const TVector3& operator[](size_t Index) const { return FPoints[Index]; }
    size_t Size() const { return FPoints.size(); }

private:
    std::vector<TVector3> FPoints;
    std::unordered_map<int64_t, size_t> FIndex;
};

// The unit vector from the foot of the perpendicular from R on the line PQ to R; none when R lies on it.
std::optional<TVector3> DirectionFromOrientationPoint(const TVector3& P, const TVector3& Q, const TVector3& R)
{
    const double dP = Distance3D(P, R), dQ = Distance3D(Q, R), c = Distance3D(P, Q);
    const double t = (dP * dP + c * c - dQ * dQ) / (2 * c);
    const TVector3 foot{P.x + t / c * (Q.x - P.x), P.y + t / c * (Q.y - P.y), P.z + t / c * (Q.z - P.z)};
    const TVector3 d{R.x - foot.x, R.y - foot.y, R.z - foot.z};
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (!(length >= kOnElementLine) || !std::isfinite(length))
        return std::nullopt;
    return TVector3{d.x / length, d.y / length, d.z / length};
}

class TDstvReader {
public:
    TDstvReader(TDstvVersion Version, const TDstvImportHooks& Hooks)
        : FVersion(Version), FHooks(Hooks), FNodesBefore(NodeCount), FBarsBefore(BarCount)
    {
    }

    // Reads the file's text into the structure; EDstvRefused when nothing may be kept.
    void Run(std::string_view Text);

    const std::vector<std::string>& SkippedLines() const { return FSkipped; }
    size_t SkippedCount() const { return FSkippedCount; }

private:
    bool Step() const { return FVersion == TDstvVersion::StepSteel; }
    void CollectEntityLines(std::string_view Text);
    void Pass(std::initializer_list<TKind> Kinds, bool Guarded);
    void Handle(const TEntityLine& Line);
    void ReadNode(const TEntityLine& Line, TFieldCursor& C);
    void ReadMemberLocation(TFieldCursor& C);
    void ReadElement(TFieldCursor& C);
    void ReadCrossSection(const TEntityLine& Line, TFieldCursor& C);
    void ReadMaterial(const TEntityLine& Line, TFieldCursor& C);
    void AddBars();
    void SetBarFromElement(int32_t Bar, const TElement& E);
    void OpenSectionLibrary();
    void LoadDefaultSteelMaterial();
    // The library's material of that name (exactly, as the grades are named), null when it has none.
    const TFixedMaterialRecord* LibraryMaterial(const std::string& Name) const;
    bool AssignLibrarySection(int32_t Bar, const std::string& Name);
    void GiveMissingMaterials();
    void Tidy();

    TDstvVersion FVersion;
    const TDstvImportHooks& FHooks;
    int32_t FNodesBefore, FBarsBefore;

public:
    // What the import did to the structure's bars: elements merged into them, and the split pass.
    TSplitReport FStructureBarsMet;
    // The structure's nodes that points of the file were joined to.
    int32_t FNodesJoined = 0;
    // The file's materials whose name gave no library material or no steel grade: the name and what
    // their bars took (material and grade).
    struct TMaterialGiven {
        std::string FileName, Material, Grade;
    };
    std::vector<TMaterialGiven> FMaterialsGiven;
    // Bars of the file that name no material it holds took this one (grade 1); empty when none did.
    std::string FNoMaterialTaken;
    // The sections the file names that the section library does not hold, in the file's order.
    std::vector<std::string> FSectionsNotFound;

private:
    std::vector<TEntityLine> FLines;
    std::vector<std::string> FSkipped;
    size_t FSkippedCount = 0;

    TPointTable FNodes, FVertices;
    TMemberValues FMember;
    std::vector<TElement> FElements;
    // The section and material entity each bar of the import refers to, and the bars by those entities.
    std::unordered_map<int32_t, std::pair<int64_t, int64_t>> FBarReferences;
    std::unordered_map<int64_t, std::vector<int32_t>> FBarsBySection, FBarsByMaterial;
    std::unordered_set<int64_t> FSectionsRead, FMaterialsRead;
    std::unique_ptr<TSektieBibliotheek> FLibrary;
    std::unordered_map<std::string, const TSectie*> FLibraryIndex;
    std::vector<TFixedMaterialRecord> FLibraryMaterials;
};

void TDstvReader::CollectEntityLines(std::string_view Text)
{
    const size_t prefix = Step() ? 2 : 1;
    std::string_view last;
    int32_t number = 0;
    size_t at = 0;
    while (at < Text.size()) {
        size_t end = Text.find('\n', at);
        if (end == std::string_view::npos)
            end = Text.size();
        std::string_view line = Text.substr(at, end - at);
        at = end + 1;
        ++number;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        if (!line.empty())
            last = line;
        if (line.empty() || line.front() != '#')
            continue;
        size_t digit = 1;
        while (digit < line.size() && !IsDigit(line[digit]))
            ++digit;
        if (digit >= line.size())
            throw EDstvRefused{itLineRefused, std::to_string(number)};
        size_t length = 0;
        const int64_t entity = DigitRun(line.substr(digit), length);
        const size_t keyword = digit + length + prefix;
        const size_t open = keyword <= line.size() ? line.find('(', keyword) : std::string_view::npos;
        if (open == std::string_view::npos)
            throw EDstvRefused{itLineRefused, std::to_string(number)};
        const TKind kind = KindOf(line.substr(keyword, open - keyword), FVersion);
        if (kind != TKind::Other)
            FLines.push_back({entity, kind, number, line.substr(open)});
    }
    // A file cut short (or no text file at all) lacks the closing line that every version ends with.
    if (last != "STEPSTEEL-END;" && last != "END-ISO-10303-21;")
        throw EDstvRefused{itIncomplete, ""};
}

void TDstvReader::Pass(std::initializer_list<TKind> Kinds, bool Guarded)
{
    for (const TEntityLine& line : FLines) {
        if (std::find(Kinds.begin(), Kinds.end(), line.Kind) == Kinds.end())
            continue;
        try {
            Handle(line);
        } catch (const EDstvLine&) {
            if (!Guarded)
                throw EDstvRefused{itLineRefused, std::to_string(line.LineNumber)};
            if (FSkipped.size() < kListedLines)
                FSkipped.push_back(std::to_string(line.LineNumber) + ": " +
                                   CutChars(Windows1252ToUtf8(line.Attributes), kListedLineLength));
            ++FSkippedCount;
        }
    }
}

void TDstvReader::Handle(const TEntityLine& Line)
{
    TFieldCursor c(Line.Attributes);
    switch (Line.Kind) {
    case TKind::Node:
    case TKind::Vertex:
        ReadNode(Line, c);
        break;
    case TKind::Member:
        c.Skip(Step() ? 2 : 1);
        c.Drop(1);
        FMember.Section = c.Reference();
        c.Skip(1);
        c.Drop(1);
        FMember.Material = c.Reference();
        FMember.HaveMember = true;
        break;
    case TKind::MemberLocation:
        ReadMemberLocation(c);
        break;
    case TKind::Element:
        ReadElement(c);
        break;
    case TKind::CrossSection:
        ReadCrossSection(Line, c);
        break;
    case TKind::Material:
        ReadMaterial(Line, c);
        break;
    case TKind::Other:
        break;
    }
}

void TDstvReader::ReadNode(const TEntityLine& Line, TFieldCursor& C)
{
    if (Line.Kind == TKind::Vertex) {
        C.Skip(1);
        FVertices.Add(Line.Number, C.Point(true));
        return;
    }
    if (FVersion == TDstvVersion::Dstv2000) {
        // A node stands at the vertex it names; a vertex the file does not hold places it nowhere.
        C.Skip(3);
        C.Reference();
        C.Skip(1);
        const std::optional<size_t> vertex = FVertices.Find(C.Reference());
        if (!vertex)
            throw EDstvLine{};
        FNodes.Add(Line.Number, FVertices[*vertex]);
        return;
    }
    C.Skip(Step() ? 3 : 4);
    C.Drop(1);
    FNodes.Add(Line.Number, C.Point(false));
}

void TDstvReader::ReadMemberLocation(TFieldCursor& C)
{
    C.Skip(Step() ? 6 : 9);
    C.Drop(1);
    const int64_t orientation = C.Reference();
    C.Skip(1);
    FMember.Code = ReferenceCode(C.Field());
    FMember.HaveLocation = true;
    if (FVersion == TDstvVersion::Dstv2000)
        return; // the element names its orientation point itself
    const std::optional<size_t> node = FNodes.Find(orientation);
    FMember.Orientation.reset();
    if (!node)
        throw EDstvLine{};
    FMember.Orientation = FNodes[*node];
}

void TDstvReader::ReadElement(TFieldCursor& C)
{
    const bool v2000 = FVersion == TDstvVersion::Dstv2000;
    C.Skip(Step() ? 3 : 4);
    C.Drop(2);
    const int64_t a = C.Reference();
    C.Skip(1);
    C.Drop(1);
    const int64_t b = C.Reference();
    TElement e;
    TVector3 R{};
    if (v2000) {
        C.Skip(1);
        C.Drop(1);
        const int64_t vertex = C.Reference();
        C.Skip(3);
        e.Section = C.Reference();
        C.Skip(2);
        e.Material = C.Reference();
        if (vertex != 0) {
            const std::optional<size_t> at = FVertices.Find(vertex);
            if (!at)
                throw EDstvLine{};
            R = FVertices[*at];
        }
        // Files without MEMBER_LOCATION (every file of this version that we write) place the centre.
        e.Code = FMember.HaveLocation ? FMember.Code : kNoCode;
    } else {
        if (!FMember.HaveMember || !FMember.HaveLocation || !FMember.Orientation)
            throw EDstvLine{};
        R = *FMember.Orientation;
        e.Section = FMember.Section;
        e.Material = FMember.Material;
        e.Code = FMember.Code;
    }
    const std::optional<size_t> A = FNodes.Find(a), B = FNodes.Find(b);
    if (!A || !B)
        throw EDstvLine{};
    const TVector3 &P = FNodes[*A], &Q = FNodes[*B];
    if (Distance3D(P, Q) < CoincidentNodeDistance)
        return; // no bar between one point and itself
    const std::optional<TVector3> direction = DirectionFromOrientationPoint(P, Q, R);
    if (!direction)
        throw EDstvLine{};
    e.A = *A;
    e.B = *B;
    e.EntityA = a;
    e.EntityB = b;
    e.Direction = *direction;
    FElements.push_back(e);
}

void TDstvReader::SetBarFromElement(int32_t Bar, const TElement& E)
{
    TBarRecord& bar = *BarTable[Bar];
    bar.Mirrored = E.EntityA < E.EntityB ? 1 : 0;
    SetBarRollFromDirection(E.Direction, Bar);
    const TVector3 point = ComputeOrientationPoint(NodePoint(bar.StartNode), NodePoint(bar.EndNode), bar.RotationAngle);
    bar.OrientationPoint[0] = point.x;
    bar.OrientationPoint[1] = point.y;
    bar.OrientationPoint[2] = point.z;
    bar.InsertionPoint = E.Code;
    FBarReferences[Bar] = {E.Section, E.Material};
}

// Nodes are made only for the points that elements join, in the file's order: the orientation points
// and the inner points of members would only be taken out again (and a structure at the table's
// capacity could not hold them meanwhile).
void TDstvReader::AddBars()
{
    std::vector<char> used(FNodes.Size(), 0);
    size_t count = 0;
    for (const TElement& e : FElements)
        for (const size_t n : {e.A, e.B})
            if (!used[n]) {
                used[n] = 1;
                ++count;
            }
    if (count > static_cast<size_t>(MaxNodes - NodeCount))
        throw EDstvRefused{itTooLarge, ""};
    // A point of the file where the structure (or an earlier point of the file) has a node takes that
    // node, as a drawing's points do: the frame is joined to the structure, not laid on it.
    std::vector<int32_t> node(FNodes.Size(), 0);
    std::vector<char> joined(static_cast<size_t>(FNodesBefore) + 1, 0);
    for (size_t n = 0; n < FNodes.Size(); ++n) {
        if (!used[n])
            continue;
        node[n] = FindOrAddNode(FNodes[n], 0);
        if (node[n] == 0)
            throw EDstvRefused{itTooLarge, ""};
        if (node[n] <= FNodesBefore && !joined[static_cast<size_t>(node[n])]) {
            joined[static_cast<size_t>(node[n])] = 1;
            ++FNodesJoined;
        }
    }
    for (const TElement& e : FElements) {
        if (BarCount >= MaxBars)
            throw EDstvRefused{itTooLarge, ""};
        int32_t bar = 0;
        // The results go only once the file is taken: a file refused further on leaves them.
        if (AddBar(node[e.A], node[e.B], 0, bar, false)) {
            SetBarFromElement(bar, e);
        } else if (bar >= 1 && bar <= FBarsBefore) {
            // The structure's bar stays the engineer's: the file's element is merged into it.
            const auto same = [bar](const TSplitEvent& m) { return !m.Split && m.Bar == bar; };
            if (std::none_of(FStructureBarsMet.begin(), FStructureBarsMet.end(), same)) {
                const TBarRecord& b = *BarTable[bar];
                FStructureBarsMet.push_back({false, b.StartNode, b.EndNode, 0,
                                             byteimage::GetShortString(b.Section.Bytes, TFixedSectionRecord::kName,
                                                                       TFixedSectionRecord::kNameLength),
                                             bar});
            }
        } else if (Step() && bar > FBarsBefore) {
            SetBarFromElement(bar, e); // a later element between the same nodes sets the bar anew
        }
    }
    for (const auto& [bar, references] : FBarReferences) {
        FBarsBySection[references.first].push_back(bar);
        FBarsByMaterial[references.second].push_back(bar);
    }
}

void TDstvReader::OpenSectionLibrary()
{
    FLibrary = std::make_unique<TSektieBibliotheek>(CurrentLanguage);
    FLibrary->SetFileName(SectionLibraryFileName);
    try {
        FLibrary->LoadFromFile(true);
    } catch (const EInOutError&) {
        throw EDstvRefused{itSectionLibrary, SectionLibraryFileName};
    }
    // The last section whose group and name make the name counts, as a search through all would find.
    for (int g = 1; g <= FLibrary->GetGroupCount(); ++g) {
        const TSectieGroep* group = FLibrary->GetGroup(g);
        for (const auto& section : group->Sections) {
            std::string name = group->Name + section->GetName();
            for (char& ch : name)
                if (ch >= 'a' && ch <= 'z')
                    ch = static_cast<char>(ch - 'a' + 'A');
            FLibraryIndex[name] = section.get();
        }
    }
    // The names the export writes and other programs use ("HEA200" for HEA 200 of group HEA), where the
    // group and name above do not give them already.
    for (int g = 1; g <= FLibrary->GetGroupCount(); ++g) {
        const TSectieGroep* group = FLibrary->GetGroup(g);
        for (const auto& section : group->Sections)
            FLibraryIndex.try_emplace(DstvSectionName(group->Name, section->GetName()), section.get());
    }
}

void TDstvReader::LoadDefaultSteelMaterial()
{
    std::error_code ec;
    const bool present =
        FHooks.EnsureMaterialLibraryFile
            ? FHooks.EnsureMaterialLibraryFile()
            : !MaterialLibraryFileName.empty() && std::filesystem::is_regular_file(MaterialLibraryFileName, ec);
    if (!present)
        return;
    try {
        ReadMaterialRecords(MaterialLibraryFileName);
        FLibraryMaterials = MaterialRecordList;
    } catch (const EInOutError&) {
        // A library that cannot be read leaves the steel of the last import.
    }
    FreeMaterialRecords();
    // The steel of a material the library does not hold: the code's usual grade, not whatever the library
    // lists first; its first steel when it has not that grade.
    const TFixedMaterialRecord* usual = LibraryMaterial(UsualSteelGradeName());
    if (usual && byteimage::Get<int16_t>(usual->Bytes, M::kKind) == 1) {
        DefaultSteelMaterial[static_cast<int>(FVersion)] = {true, *usual};
        return;
    }
    for (const TFixedMaterialRecord& record : FLibraryMaterials)
        if (byteimage::Get<int16_t>(record.Bytes, M::kKind) == 1) {
            DefaultSteelMaterial[static_cast<int>(FVersion)] = {true, record};
            break;
        }
}

const TFixedMaterialRecord* TDstvReader::LibraryMaterial(const std::string& Name) const
{
    for (const TFixedMaterialRecord& record : FLibraryMaterials)
        if (byteimage::GetShortString(record.Bytes, M::kName, M::kNameLength) == Name)
            return &record;
    return nullptr;
}

bool TDstvReader::AssignLibrarySection(int32_t Bar, const std::string& Name)
{
    const auto found = FLibraryIndex.find(Name);
    if (found == FLibraryIndex.end())
        return false; // the bar keeps the name from the file, without dimensions
    TBarRecord& bar = *BarTable[Bar];
    bar.Section = found->second->ToFixedRecord();
    std::fill_n(bar.Section.Bytes.begin() + F::kObjectSlot, 4, uint8_t{0});
    bar.SectionObject = nullptr;
    byteimage::Put(bar.Section.Bytes, F::kSteelGrade, int16_t{0});
    byteimage::PutReal48(bar.Section.Bytes, F::kProperties + 6 * 10, DoubleToReal48(0)); // rolled
    bar.Tapered = 0;
    const int16_t shape = byteimage::Get<int16_t>(bar.Section.Bytes, F::kShape);
    const auto dimension = [&](int k) {
        return Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, F::kDimensions + 6 * (k - 1)));
    };
    if (shape >= 1 && shape <= 9)
        bar.TaperStart = bar.TaperEnd = dimension(2);
    else if (shape == 10 || shape == 11 || shape == 20)
        bar.TaperStart = bar.TaperEnd = dimension(1);
    return true;
}

void TDstvReader::ReadCrossSection(const TEntityLine& Line, TFieldCursor& C)
{
    C.Skip(Step() ? 2 : 1);
    C.Drop(1);
    C.Skip(2);
    const std::string name = C.Text();
    if (!FSectionsRead.insert(Line.Number).second)
        return; // an entity number given twice: the first counts
    const auto bars = FBarsBySection.find(Line.Number);
    if (bars == FBarsBySection.end())
        return;
    for (const int32_t b : bars->second) {
        TFixedSectionRecord& s = BarTable[b]->Section;
        byteimage::PutShortString(s.Bytes, F::kName, F::kNameLength, CutChars(name, F::kNameLength));
        byteimage::Put(s.Bytes, F::kShape, int16_t{1});
        if (!AssignLibrarySection(b, name) &&
            std::find(FSectionsNotFound.begin(), FSectionsNotFound.end(), name) == FSectionsNotFound.end())
            FSectionsNotFound.push_back(name);
    }
}

void TDstvReader::ReadMaterial(const TEntityLine& Line, TFieldCursor& C)
{
    C.Skip(Step() ? 2 : 1);
    const std::string name = CutChars(C.Text(), 10);
    if (!FMaterialsRead.insert(Line.Number).second)
        return;
    int16_t grade = 0;
    for (int16_t k = 1; k <= SteelGradeCount; ++k)
        if (SteelGradeTable[k - 1].GetName() == name)
            grade = k;
    const auto bars = FBarsByMaterial.find(Line.Number);
    if (bars == FBarsByMaterial.end())
        return;
    // The library's material of the file's name; a name the library does not hold gives the code's usual
    // steel, and a name that is no steel grade of the code the first grade, its usual one: a stronger
    // grade taken for an unknown name would overrate the member. The log names both.
    const TFixedMaterialRecord* named = LibraryMaterial(name);
    const TDefaultSteel& steel = DefaultSteelMaterial[static_cast<int>(FVersion)];
    const TFixedMaterialRecord* taken = named ? named : steel.Known ? &steel.Record : nullptr;
    const bool gradeUnknown = grade == 0;
    if (gradeUnknown)
        grade = 1;
    for (const int32_t b : bars->second) {
        TFixedSectionRecord& s = BarTable[b]->Section;
        // Without a material of the material library the bar keeps its material: a steel of zero
        // stiffness would be no steel.
        if (taken) {
            std::copy_n(taken->Bytes.begin(), M::kSize, s.Bytes.begin() + F::kMaterial);
            if (!named)
                byteimage::Put(s.Bytes, F::kMaterial + M::kKind, int16_t{1});
        }
        byteimage::Put(s.Bytes, F::kSteelGrade, grade);
    }
    if (named && !gradeUnknown)
        return;
    const std::string material = taken ? byteimage::GetShortString(taken->Bytes, M::kName, M::kNameLength)
                                       : byteimage::GetShortString(BarTable[bars->second.front()]->Section.Bytes,
                                                                   F::kMaterial + M::kName, M::kNameLength);
    FMaterialsGiven.push_back({name, material, SteelGradeTable[grade - 1].GetName()});
}

// A bar of the file whose material reference names no material of the file would be a steel of no
// stiffness: it takes the code's usual steel, as a member whose material the library lacks does.
void TDstvReader::GiveMissingMaterials()
{
    const TDefaultSteel& steel = DefaultSteelMaterial[static_cast<int>(FVersion)];
    for (const auto& [reference, bars] : FBarsByMaterial) {
        if (FMaterialsRead.count(reference))
            continue;
        for (const int32_t b : bars) {
            TFixedSectionRecord& s = BarTable[b]->Section;
            if (steel.Known)
                std::copy_n(steel.Record.Bytes.begin(), M::kSize, s.Bytes.begin() + F::kMaterial);
            byteimage::Put(s.Bytes, F::kMaterial + M::kKind, int16_t{1});
            byteimage::Put(s.Bytes, F::kSteelGrade, int16_t{1});
            FNoMaterialTaken = byteimage::GetShortString(s.Bytes, F::kMaterial + M::kName, M::kNameLength);
        }
    }
}

// Takes out what the import made and no bar uses (the structure's own free nodes stay: a support or a
// load may stand on them), bars of the import shorter than a millimetre, then splits the bars at the
// nodes on them.
void TDstvReader::Tidy()
{
    std::vector<int32_t> ends(static_cast<size_t>(NodeCount) + 1, 0);
    for (int32_t b = 1; b <= BarCount; ++b) {
        ++ends[static_cast<size_t>(BarTable[b]->StartNode)];
        ++ends[static_cast<size_t>(BarTable[b]->EndNode)];
    }
    for (int32_t n = NodeCount; n > FNodesBefore; --n)
        if (ends[static_cast<size_t>(n)] == 0)
            RemoveNodeRecord(n);
    for (int32_t b = BarCount; b > FBarsBefore; --b)
        if (b <= BarCount && BarLength(b) < kShortBar)
            DeleteBar(b);
    if (!SplitBarsAtNodes({}, FBarsBefore + 1, &FStructureBarsMet))
        throw EDstvRefused{itTooLarge, ""};
}

void TDstvReader::Run(std::string_view Text)
{
    CollectEntityLines(Text);
    switch (FVersion) {
    case TDstvVersion::StepSteel:
        // Nodes and members in one pass: an element sees only the nodes above it.
        Pass({TKind::Node, TKind::Member, TKind::MemberLocation, TKind::Element}, true);
        break;
    case TDstvVersion::Dstv99:
        Pass({TKind::Node}, false);
        Pass({TKind::Member, TKind::MemberLocation, TKind::Element}, true);
        break;
    case TDstvVersion::Dstv2000:
        Pass({TKind::Vertex}, true);
        Pass({TKind::Node}, true);
        Pass({TKind::Member, TKind::MemberLocation, TKind::Element}, true);
        break;
    }
    AddBars();
    OpenSectionLibrary();
    LoadDefaultSteelMaterial();
    if (Step()) {
        Pass({TKind::CrossSection}, false);
        Pass({TKind::Material}, false);
    } else {
        Pass({TKind::CrossSection, TKind::Material}, false);
    }
    FLibrary.reset();
    GiveMissingMaterials();
    Tidy();
}

// The whole file, or EDstvRefused when it cannot be read or is larger than any DSTV file of a structure.
std::string ReadDstvText(const std::string& FileName)
{
    std::ifstream in(FileName, std::ios::binary);
    if (!in)
        throw EDstvRefused{itUnreadable, ""};
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > MaxDstvFileSize)
        throw EDstvRefused{size < 0 ? itUnreadable : itTooLarge, ""};
    in.seekg(0, std::ios::beg);
    std::string text(static_cast<size_t>(size), '\0');
    if (!in.read(text.data(), size))
        throw EDstvRefused{itUnreadable, ""};
    return text;
}

void ShowSkippedLines(const std::string& FileName, const TDstvReader& Reader)
{
    if (Reader.SkippedCount() == 0)
        return;
    std::string text = FormatCheckedArguments(ImportText(itLinesSkipped), {FileName});
    for (const std::string& line : Reader.SkippedLines())
        text += "\n" + line;
    if (Reader.SkippedCount() > Reader.SkippedLines().size())
        text += "\n" + FormatCheckedArguments(ImportText(itMoreLines),
                                              {std::to_string(Reader.SkippedCount() - Reader.SkippedLines().size())});
    ShowMessageBox(text, "Veltrik", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, itLinesSkipped);
}

} // namespace

std::vector<std::string_view> SplitDstvAttributes(std::string_view Attributes)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < Attributes.size(); ++i) {
        const char c = Attributes[i];
        if (!quoted) {
            if (c == ',') {
                fields.push_back(Attributes.substr(start, i - start));
                start = i + 1;
            } else {
                quoted = c == '\'';
            }
            continue;
        }
        if (c != '\'')
            continue;
        const char next = i + 1 < Attributes.size() ? Attributes[i + 1] : '\0';
        if (next == '\'')
            ++i; // a doubled quote: one quote of the text
        else if (next == ',' || next == ')' || next == '\0')
            quoted = false;
    }
    fields.push_back(Attributes.substr(start));
    return fields;
}

std::string DstvFieldText(std::string_view Field)
{
    if (Field.size() < 2)
        return std::string();
    std::string_view inner = Field.substr(1, Field.size() - 2);
    std::string text;
    if (Field.front() == '\'' && Field.back() == '\'') {
        for (size_t i = 0; i < inner.size(); ++i) {
            text += inner[i];
            if (inner[i] == '\'' && i + 1 < inner.size() && inner[i + 1] == '\'')
                ++i;
        }
    } else {
        text = inner;
    }
    return Windows1252ToUtf8(text);
}

bool ImportDstvFile(const std::string& FileName, TDstvVersion Version, const TDstvImportHooks& Hooks)
{
    TBusyCursor busy;
    const int16_t keptCounter = MemberGroupCounter();
    const int32_t nodesBefore = NodeCount, barsBefore = BarCount;
    // The import's own way back, which keeps the user's undo step: anything that fails puts this structure
    // back as it was.
    TKeptUndoStep undo(kImportUndoAction);
    // Its step gives back the results and checks the import discards.
    AddCommandStateToUndoStep();
    TDstvReader reader(Version, Hooks);
    std::optional<EDstvRefused> refused;
    try {
        reader.Run(ReadDstvText(FileName));
        // A file whose frame lies wholly on the structure's adds nothing, and says where it met it.
        const bool met = reader.FNodesJoined > 0 || !reader.FStructureBarsMet.empty();
        if (NodeCount == nodesBefore && BarCount == barsBefore && !met)
            refused = EDstvRefused{itNothingToImport, ""};
    } catch (const EDstvRefused& e) {
        refused = e;
    } catch (const std::exception&) {
        refused = EDstvRefused{itUnreadable, ""};
    }
    if (refused) {
        undo.RollBack();
        MemberGroupCounter() = keptCounter;
    } else if (TablesAsInUndoSnapshot()) {
        // Every node and bar of the file joined the structure's and nothing came in: the model is the one
        // the results and checks were computed for, so they stay, and the user's undo step stays too.
        undo.PutBack();
        MemberGroupCounter() = keptCounter;
    } else {
        undo.Release();
        // The results belong to the structure without the file's bars; the refresh sees that bar count.
        MainWindowLink().DiscardResults(0, barsBefore);
        MarkModelChanged();
        SettleCommandUndoStep();
    }
    RebuildUsedMaterialsMenu();
    RebuildUsedSectionsMenu();
    FileMenuLink().RefreshDataWindow();
    MainWindowLink().RedrawAllWindows();
    // Nothing came in: the lines skipped say why, when there are any; otherwise the file holds nothing to import.
    if (refused && refused->Text == itNothingToImport && reader.SkippedCount() > 0) {
        ShowSkippedLines(FileName, reader);
        return false;
    }
    if (refused) {
        const std::string text = refused->Text == itLineRefused
                                     ? FormatCheckedArguments(ImportText(itLineRefused), {refused->Detail, FileName})
                                 : refused->Text == itSectionLibrary
                                     ? FormatCheckedArguments(ImportText(itSectionLibrary), {refused->Detail, FileName})
                                     : FormatCheckedArguments(ImportText(refused->Text), {FileName});
        ShowMessageBox(text, "Veltrik",
                       refused->Text == itNothingToImport ? TMsgDlgType::mtInformation : TMsgDlgType::mtError,
                       {TMsgDlgBtn::mbOK}, refused->Text);
        return false;
    }
    ShowSkippedLines(FileName, reader);
    if (reader.FNodesJoined > 0 || !reader.FStructureBarsMet.empty()) {
        std::string text = StructureNodesJoinedText(reader.FNodesJoined);
        const std::string met = StructureBarsMetText(reader.FStructureBarsMet);
        text += text.empty() || met.empty() ? met : "\n" + met;
        ShowMessageBox(text, "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK},
                       reader.FStructureBarsMet.empty() ? int{ImportNodesJoinedText} : int{dxtStructureBarsMet});
    }
    if (!reader.FMaterialsGiven.empty() || !reader.FNoMaterialTaken.empty() || !reader.FSectionsNotFound.empty()) {
        std::string text = FormatCheckedArguments(ImportText(itMaterialsGiven), {FileName});
        for (const auto& given : reader.FMaterialsGiven)
            text += "\n" +
                    FormatCheckedArguments(ImportText(itMaterialGiven), {given.FileName, given.Material, given.Grade});
        if (!reader.FNoMaterialTaken.empty())
            text += "\n" + FormatCheckedArguments(ImportText(itNoMaterialGiven),
                                                  {reader.FNoMaterialTaken, SteelGradeTable[0].GetName()});
        for (const std::string& section : reader.FSectionsNotFound)
            text += "\n" + FormatCheckedArguments(ImportText(itSectionNotFound), {section});
        ShowMessageBox(text, "Veltrik", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, itMaterialsGiven);
    }
    return true;
}

void ResetDstvImportState()
{
    for (TDefaultSteel& steel : DefaultSteelMaterial)
        steel = TDefaultSteel{};
}

} // namespace veltrik
