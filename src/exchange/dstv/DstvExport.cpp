#include "exchange/dstv/DstvExport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "model/BarGeometry.h"
#include "model/BarOrientation.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "platform/AtomicFile.h"
#include "platform/Messages.h"
#include "platform/TextEncoding.h"

namespace veltrik {

namespace {

using F = TFixedSectionRecord;
using M = TFixedMaterialRecord;

constexpr size_t kNameLength = 30;
constexpr double kPi = 3.1415926535898;
constexpr int kMessageGroup = 3120;
constexpr int kFileNotWrittenText = 1;

std::string UpperAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Dollars(int Count)
{
    std::string s;
    for (int k = 0; k < Count; ++k)
        s += ",$";
    return s;
}

class TLines {
public:
    void Line(const std::string& Text = "") { FText += Text + "\r\n"; }
    std::string Take() { return std::move(FText); }

private:
    std::string FText;
};

} // namespace

std::string DstvSectionName(const std::string& Group, const std::string& Name)
{
    // A catalogue name carries its series ("HEA 200" in group HEA): the group in front would double it.
    const bool namesItsSeries = !Name.empty() && std::isalpha(static_cast<unsigned char>(Name[0]));
    std::string full = Group == "@P@" || namesItsSeries ? Name : Group + Name;
    // The blank between a series and its size goes ("HEA 200" is "HEA200" there); other texts stand.
    const size_t letters = static_cast<size_t>(
        std::find_if(full.begin(), full.end(), [](char c) { return !std::isalpha(static_cast<unsigned char>(c)); }) -
        full.begin());
    if (letters > 0 && letters < full.size() && full[letters] == ' ')
        full.erase(letters, 1);
    if (full.size() > kNameLength)
        full.resize(kNameLength);
    return UpperAscii(full);
}

std::string DstvSectionName(int32_t Bar)
{
    const TFixedSectionRecord& s = BarTable[Bar]->Section;
    return DstvSectionName(byteimage::GetShortString(s.Bytes, F::kGroupName, F::kGroupNameLength),
                           byteimage::GetShortString(s.Bytes, F::kName, F::kNameLength));
}

std::string DstvMaterialName(int32_t Bar)
{
    const TFixedSectionRecord& s = BarTable[Bar]->Section;
    const std::string own = byteimage::GetShortString(s.Bytes, F::kMaterial + M::kName, M::kNameLength);
    if (byteimage::Get<int16_t>(s.Bytes, F::kMaterial + M::kKind) != 1)
        return own;
    const int16_t grade = byteimage::Get<int16_t>(s.Bytes, F::kSteelGrade);
    return grade >= 1 && grade <= SteelGradeCount ? SteelGradeTable[grade - 1].GetName() : own;
}

std::string DstvSectionToken(int16_t Shape, TDstvVersion Version)
{
    switch (Shape) {
    case 1: return Version == TDstvVersion::Dstv2000 ? ".B." : ".SO.";
    case 2: case 3: return ".T.";
    case 4: return ".I.";
    case 5: return ".W.";
    case 6: return ".L.";
    case 7: return ".Z.";
    case 8: return ".U.";
    case 9: return ".M.";
    case 10: return ".RU.";
    case 11: return ".RO.";
    case 13: return Version == TDstvVersion::Dstv2000 ? ".M." : "$";
    default: return "$";
    }
}

std::string DstvReferenceToken(int32_t Code)
{
    static const char* const tokens[9] = {".NYNZ.", ".NY.", ".NYPZ.", ".NZ.", ".M.",
                                          ".PZ.",   ".PYNZ.", ".PY.", ".PYPZ."};
    return Code >= 1 && Code <= 9 ? tokens[Code - 1] : ".M.";
}

std::string DstvReal(double Value)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.6f", Value);
    std::string s = b;
    // The C library writes "." here (the program never sets a numeric locale), but guard against one.
    std::replace(s.begin(), s.end(), ',', '.');
    if (s == "-0.000000")
        s = "0.000000";
    return s;
}

// A section dimension of DSTV-2000: rounded to a tenth of a millimetre (a tie to the even tenth), in its
// shortest form, always with a point ("200.", "8.5", "0.2").
std::string Dstv2000Dimension(double Value)
{
    const double tenths = std::nearbyint(Value * 10.0);
    char b[64];
    std::snprintf(b, sizeof b, "%.15g", tenths / 10.0);
    std::string s = b;
    std::replace(s.begin(), s.end(), ',', '.');
    if (s == "-0")
        s = "0";
    if (s.find('.') == std::string::npos)
        s += '.';
    return s;
}

std::string DstvPoint(const TVector3& P)
{
    return "(" + DstvReal(1000 * P.z) + "," + DstvReal(1000 * P.x) + "," + DstvReal(1000 * P.y) + ")";
}

std::string DstvText(const std::string& Text)
{
    std::string quoted = "'";
    for (char c : Utf8ToWindows1252(Text)) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return quoted + "'";
}

bool IsBarVertical(int32_t Bar)
{
    const TVector3 a = NodePoint(BarTable[Bar]->StartNode), b = NodePoint(BarTable[Bar]->EndNode);
    const double length = Distance3D(a, b);
    if (length <= 0)
        return false;
    return std::fabs(std::hypot(b.x - a.x, b.z - a.z) / length) < 1e-6;
}

namespace {

// A node this far from the line between a member's ends (m) makes the chain no straight member: one element
// from end to end would put the bar somewhere else.
constexpr double kOffMemberLine = 0.001;

double DistanceFromMemberLine(const TVector3& P, const TVector3& A, const TVector3& B)
{
    const TVector3 d{B.x - A.x, B.y - A.y, B.z - A.z};
    const double dd = d.x * d.x + d.y * d.y + d.z * d.z;
    double t = dd > 0 ? ((P.x - A.x) * d.x + (P.y - A.y) * d.y + (P.z - A.z) * d.z) / dd : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return Distance3D(P, TVector3{A.x + t * d.x, A.y + t * d.y, A.z + t * d.z});
}

// Whether the bars of one group form one open chain from Start to End whose nodes all lie on the straight
// line between them: what one element of the file can stand for. Ends counts the bar ends per node.
bool IsStraightMemberChain(const std::vector<int32_t>& Bars, const std::map<int32_t, int32_t>& Ends, int32_t Start,
                           int32_t End)
{
    if (Start == 0 || End == Start)
        return false;
    int32_t endCount = 0;
    for (const auto& [node, count] : Ends) {
        if (count == 1)
            ++endCount;
        else if (count != 2)
            return false;
    }
    if (endCount != 2)
        return false;
    const TVector3 a = NodePoint(Start), b = NodePoint(End);
    for (const auto& [node, count] : Ends)
        if (DistanceFromMemberLine(NodePoint(node), a, b) >= kOffMemberLine)
            return false;
    // Walked from Start, the chain takes every bar of the group (a ring beside a chain would not).
    std::vector<char> taken(Bars.size(), 0);
    int32_t at = Start;
    for (size_t step = 0; step < Bars.size(); ++step) {
        bool moved = false;
        for (size_t k = 0; k < Bars.size() && !moved; ++k) {
            const TBarRecord& bar = *BarTable[Bars[k]];
            if (taken[k] || (bar.StartNode != at && bar.EndNode != at))
                continue;
            taken[k] = 1;
            at = bar.StartNode == at ? bar.EndNode : bar.StartNode;
            moved = true;
        }
        if (!moved)
            return false;
    }
    return at == End;
}

// The member's reference bar (the one at its start) and direction flag.
TDstvMember DstvChainMember(TDstvMember Member, const std::vector<int32_t>& Bars)
{
    for (int32_t b : Bars)
        if (BarTable[b]->StartNode == Member.Start || BarTable[b]->EndNode == Member.Start) {
            Member.ReferenceBar = b;
            break;
        }
    const TBarRecord& t = *BarTable[Member.ReferenceBar];
    const bool mirrored = t.Mirrored != 0;
    Member.Reversed = t.StartNode == Member.Start ? !mirrored : mirrored;
    return Member;
}

} // namespace

TDstvExportModel BuildDstvExportModel()
{
    TDstvExportModel m;
    m.BarSection.resize(static_cast<size_t>(BarCount));
    m.BarMaterial.resize(static_cast<size_t>(BarCount));
    std::unordered_map<std::string, int32_t> sections, materials;
    std::map<int32_t, std::vector<int32_t>> groups;
    // Bars that no member of the file can carry: without a member group, or in a group that is no straight
    // chain. Each is written as a member of its own, so that the file holds every bar of the structure.
    std::vector<int32_t> single;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const auto place = [](std::unordered_map<std::string, int32_t>& index, std::vector<std::string>& names,
                              const std::string& name) {
            const auto [at, added] = index.try_emplace(name, static_cast<int32_t>(names.size()));
            if (added)
                names.push_back(name);
            return at->second;
        };
        m.BarSection[static_cast<size_t>(b - 1)] = place(sections, m.SectionNames, DstvSectionName(b));
        m.BarMaterial[static_cast<size_t>(b - 1)] = place(materials, m.MaterialNames, DstvMaterialName(b));
        const int32_t g = BarTable[b]->MemberNumber;
        if (g >= 1 && g <= MemberGroupCounter())
            groups[g].push_back(b);
        else
            single.push_back(b);
    }
    // A member's ends are the nodes where exactly one bar end of its group lies; a ring has none.
    for (const auto& [g, bars] : groups) {
        std::map<int32_t, int32_t> ends;
        for (int32_t b : bars) {
            ++ends[BarTable[b]->StartNode];
            ++ends[BarTable[b]->EndNode];
        }
        TDstvMember member;
        member.Group = g;
        for (const auto& [node, count] : ends)
            if (count == 1) {
                if (member.Start == 0)
                    member.Start = node;
                member.End = node;
            }
        if (!IsStraightMemberChain(bars, ends, member.Start, member.End)) {
            single.insert(single.end(), bars.begin(), bars.end());
            continue;
        }
        m.Members.push_back(DstvChainMember(member, bars));
    }
    std::sort(single.begin(), single.end());
    for (int32_t b : single) {
        TDstvMember member;
        member.Group = BarTable[b]->MemberNumber;
        member.Start = std::min(BarTable[b]->StartNode, BarTable[b]->EndNode);
        member.End = std::max(BarTable[b]->StartNode, BarTable[b]->EndNode);
        if (member.Start == member.End)
            continue;
        m.Members.push_back(DstvChainMember(member, {b}));
    }
    return m;
}

TVector3 DstvOrientationPoint(const TDstvMember& Member)
{
    const TBarRecord& t = *BarTable[Member.ReferenceBar];
    const TVector3 P = NodePoint(Member.Start);
    const bool fromStart = t.StartNode == Member.Start;
    const double rotation = t.RotationAngle;
    double q = fromStart ? rotation : -rotation;
    if (IsBarVertical(Member.ReferenceBar)) {
        const TVector3 a = NodePoint(t.StartNode), b = NodePoint(t.EndNode);
        const bool up = b.y > a.y;
        const bool down = fromStart ? !up : up;
        if (down) {
            q = -q;
            if (!Member.Reversed)
                q += kPi;
        }
        return {P.x + std::cos(q), P.y, P.z - std::sin(q)};
    }
    const TMatrix4 T = BarTransform(Member.ReferenceBar, P);
    // The local point (0, 0, 1): P plus the bar's local z axis.
    return {T(1, 3) + T(1, 4), T(2, 3) + T(2, 4), T(3, 3) + T(3, 4)};
}

namespace {

// The entity lines both older versions share, with the version's differences.
std::string OlderVersionText(const std::string& FileName, TDstvVersion Version, const std::string& Date)
{
    // The day of the export, as every header and entity of these versions carries it.
    const std::string date = "'" + Date + "'";
    const bool step = Version == TDstvVersion::StepSteel;
    const int base = step ? 0 : 4;
    const std::string eq = step ? "=!" : "=";
    const TDstvExportModel m = BuildDstvExportModel();
    const auto A = static_cast<int32_t>(m.SectionNames.size());
    const auto H = static_cast<int32_t>(m.MaterialNames.size());
    const int32_t N = NodeCount;
    const auto K = static_cast<int32_t>(m.Members.size());
    const auto section = [&](int32_t i) { return base + 1 + i; };
    const auto material = [&](int32_t j) { return base + A + 1 + j; };
    const auto node = [&](int32_t n) { return base + A + H + n; };
    const auto member = [&](int32_t w) { return base + A + H + N + K + 3 * (w - 1) + 1; };
    const auto entity = [&](int32_t e) { return "#" + std::to_string(e) + eq; };
    const auto ref = [](int32_t e) { return "#" + std::to_string(e); };

    TLines out;
    if (step) {
        out.Line("STEPSTEEL-START;");
        out.Line();
        out.Line("HEADER;");
        out.Line("DATE(" + date + ");");
        // The program does not know who exports: the author is left blank, as the owner and site are.
        out.Line("AUTHOR(' ');");
        out.Line("ORGZN('Opdrachtgever');");
        out.Line("SYSTEM('Tarnova');");
        out.Line("FNAME(" + DstvText(FileName) + ");");
        out.Line("BUILDING_SITE(' ');");
        out.Line("SPECIFICATION(' ');");
        out.Line("ENDSEC;");
        out.Line();
        out.Line();
        out.Line("DATA;");
    } else {
        out.Line("ISO-10303-21;      /* Version DSTV99 */");
        out.Line();
        out.Line("HEADER;");
        out.Line("FILE_DESCRIPTION('DSTV-99','1');");
        out.Line("FILE_NAME(" + DstvText(FileName) + "," + date + ",(' '),(' '),'v 4.0','','');");
        out.Line("FILE_SCHEMA('PSS_1_99');");
        out.Line("ENDSEC;");
        out.Line("DATA;");
        out.Line("#1=OWNER(' ');");
        out.Line("#2=BUILDING_SITE(' ');");
        out.Line("#3=ARCHITECT(' ');");
        out.Line("#4=SPECIFICATION('Morvane');");
    }
    // The shape of a section name is that of the first bar that carries it.
    std::vector<int16_t> shapes(static_cast<size_t>(A), 0);
    std::vector<bool> seen(static_cast<size_t>(A), false);
    for (int32_t b = 1; b <= BarCount; ++b) {
        const auto i = static_cast<size_t>(m.BarSection[static_cast<size_t>(b - 1)]);
        if (!seen[i]) {
            seen[i] = true;
            shapes[i] = byteimage::Get<int16_t>(BarTable[b]->Section.Bytes, F::kShape);
        }
    }
    for (int32_t i = 0; i < A; ++i) {
        const int32_t e = section(i);
        out.Line(entity(e) + "CROSS_SECTION(" + std::to_string(e) + (step ? std::string(",") + date : "") + "," +
                 DstvSectionToken(shapes[static_cast<size_t>(i)], Version) + ",$," +
                 DstvText(m.SectionNames[static_cast<size_t>(i)]) + Dollars(step ? 45 : 46) + ");");
    }
    for (int32_t j = 0; j < H; ++j)
        out.Line(entity(material(j)) + "MATERIAL(" + std::to_string(j + 1) + (step ? std::string(",") + date : "") +
                 "," + DstvText(m.MaterialNames[static_cast<size_t>(j)]) + Dollars(8) + ");");
    const auto nodeLine = [&](int32_t n, const TVector3& P) {
        const std::string head =
            step ? std::to_string(n) + "," + date : std::string(date) + "," + std::to_string(n) + "," + date;
        out.Line(entity(node(n)) + "NODE(" + head + ",$," + DstvPoint(P) + ");");
    };
    for (int32_t n = 1; n <= N; ++n)
        nodeLine(n, NodePoint(n));
    for (int32_t k = 1; k <= K; ++k)
        nodeLine(N + k, DstvOrientationPoint(m.Members[static_cast<size_t>(k - 1)]));
    for (int32_t w = 1; w <= K; ++w) {
        const TDstvMember& mb = m.Members[static_cast<size_t>(w - 1)];
        const auto t = static_cast<size_t>(mb.ReferenceBar - 1);
        const int32_t first = mb.Reversed ? mb.End : mb.Start, second = mb.Reversed ? mb.Start : mb.End;
        const std::string wText = std::to_string(w);
        const std::string own = step ? wText + "," + date : std::string(date) + "," + wText + "," + date;
        out.Line(entity(member(w)) + "MEMBER(" + wText + (step ? std::string(",") + date : "") + "," +
                 ref(section(m.BarSection[t])) + "," + ref(material(m.BarMaterial[t])) + ",$,'P/0','noname'" +
                 Dollars(4) + ");");
        out.Line(entity(member(w) + 1) + "MEMBER_LOCATION(" + own + "," + ref(member(w)) + (step ? ",$," : ",$,$,$,") +
                 ref(node(first)) + "," + ref(node(second)) + "," + ref(node(N + w)) + "," +
                 DstvReferenceToken(BarTable[mb.ReferenceBar]->InsertionPoint) + ",0.0,0.000000,0.000000,0.000000" +
                 (step ? "" : ",0.000000,$") + ");");
        out.Line(entity(member(w) + 2) + "ELEMENT(" + own + ",.BEAM.,(" + ref(node(first)) + "," + ref(node(second)) +
                 "),$,$," + ref(member(w) + 1) + Dollars(step ? 17 : 3) + ");");
    }
    out.Line("ENDSEC;");
    if (step) {
        out.Line("STEPSTEEL-END;");
    } else {
        out.Line();
        out.Line("END-ISO-10303-21;");
    }
    return out.Take();
}

// The local time now in a strftime Format.
std::string LocalTimeText(const char* Format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char b[32];
    std::strftime(b, sizeof b, Format, &local);
    return b;
}

std::string DstvTimeStamp()
{
    return LocalTimeText("%Y-%m-%dT%H:%M:%S");
}

// Every bar without a member group becomes a member of its own, once, while no group is handed out.
void GiveMemberGroups()
{
    int16_t& counter = MemberGroupCounter();
    if (counter != 0)
        return;
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord& bar = *BarTable[b];
        if (bar.MemberNumber == 0)
            bar.MemberNumber = counter + 1;
        const int32_t group = bar.MemberNumber;
        if (group > counter && group <= INT16_MAX)
            counter = static_cast<int16_t>(group);
    }
}

std::string Dstv2000Text(const std::string& FileName, const std::string& Stamp)
{
    const TDstvExportModel m = BuildDstvExportModel();
    const auto A = static_cast<int32_t>(m.SectionNames.size());
    const auto H = static_cast<int32_t>(m.MaterialNames.size());
    const int32_t N = NodeCount;
    const auto K = static_cast<int32_t>(m.Members.size());
    const int32_t B = 8 + A + H + 2 * (N + K);
    const auto section = [&](int32_t i) { return 8 + 1 + i; };
    const auto material = [&](int32_t j) { return 8 + A + 1 + j; };
    const auto vertex = [&](int32_t n) { return 8 + A + H + 2 * n - 1; };
    const auto element = [&](int32_t w) { return B + 3 * (w - 1) + 1; };
    const auto ref = [](int32_t e) { return "#" + std::to_string(e); };
    const std::string T = "'" + Stamp + "'";
    const std::string name = std::filesystem::path(FileName).filename().string();

    TLines out;
    out.Line("ISO-10303-21;      /* Version DSTV2000 */");
    out.Line();
    out.Line("HEADER;");
    out.Line("FILE_DESCRIPTION(('DSTV-2000'),'2;1');");
    out.Line("FILE_NAME(" + DstvText(name) + "," + T + ",(' '),(' '),'v 4.0','Veltrik','Morvane');");
    out.Line("FILE_SCHEMA(('PSS_2000_04'));");
    out.Line("ENDSEC;");
    out.Line("DATA;");
    out.Line("#1=OWNER(' ');");
    out.Line("#2=BUILDING_SITE(' ');");
    out.Line("#3=ARCHITECT(' ');");
    out.Line("#4=SPECIFICATION('Morvane');");
    out.Line("#5=VERTEX(1,0.0,0.0,0.0,0.0);");
    out.Line("#6=VERTEX(2,1.0,0.0,0.0,0.0);");
    out.Line("#7=VERTEX(3,1.0,0.0,1.0,0.0);");
    out.Line("#8=SUBSTRUCTURE(1,.THREE_DIM.,'STRUCTURE',#5,#6,#7);");
    std::vector<int32_t> firstBar(static_cast<size_t>(A), 0);
    for (int32_t b = BarCount; b >= 1; --b)
        firstBar[static_cast<size_t>(m.BarSection[static_cast<size_t>(b - 1)])] = b;
    for (int32_t i = 0; i < A; ++i) {
        const TFixedSectionRecord& s = BarTable[firstBar[static_cast<size_t>(i)]]->Section;
        const auto shape = byteimage::Get<int16_t>(s.Bytes, F::kShape);
        const auto dim = [&](int k) {
            return Dstv2000Dimension(Real48ToDouble(byteimage::GetReal48(s.Bytes, F::kDimensions + 6 * (k - 1))));
        };
        // Attributes 6 to 50.
        std::vector<std::string> values(45, "$");
        if (shape == 4 || shape == 8) {
            const int order[5] = {2, 1, 3, 4, 5};
            for (int k = 0; k < 5; ++k)
                values[static_cast<size_t>(k)] = dim(order[k]);
            if (shape == 8) {
                values[21 - 6] = dim(4);
                values[23 - 6] = "0.0";
            }
        } else if (shape == 9 || shape == 13) {
            const int order[3] = {2, 1, 3};
            for (int k = 0; k < 3; ++k)
                values[static_cast<size_t>(k)] = dim(order[k]);
        }
        std::string line = "#" + std::to_string(section(i)) + "=CROSS_SECTION(" + std::to_string(section(i)) + "," +
                           DstvSectionToken(shape, TDstvVersion::Dstv2000) + ",$," +
                           DstvText(m.SectionNames[static_cast<size_t>(i)]) + ",$";
        for (const std::string& v : values)
            line += "," + v;
        out.Line(line + ");");
    }
    for (int32_t j = 0; j < H; ++j)
        out.Line("#" + std::to_string(material(j)) + "=MATERIAL(" + std::to_string(j + 1) + "," +
                 DstvText(m.MaterialNames[static_cast<size_t>(j)]) + Dollars(8) + ");");
    const auto point = [&](int32_t n, const TVector3& P) {
        const int32_t v = vertex(n);
        out.Line("#" + std::to_string(v) + "=VERTEX(" + std::to_string(n + 3) + "," + DstvReal(1000 * P.z) + "," +
                 DstvReal(1000 * P.x) + "," + DstvReal(1000 * P.y) + ",0.0);");
        out.Line("#" + std::to_string(v + 1) + "=NODE('n" + std::to_string(n) + "'," + std::to_string(n) + "," + T +
                 ",#8," + ref(v) + ");");
    };
    for (int32_t n = 1; n <= N; ++n)
        point(n, NodePoint(n));
    // The orientation point lies on the local z axis of the member's section, as in the older versions and
    // as every reader takes it: the point the model keeps with a vertical bar lies on the other side, and
    // would turn the bar by pi on its way back. The element runs from the member's start to its end.
    for (int32_t k = 1; k <= K; ++k) {
        TDstvMember member = m.Members[static_cast<size_t>(k - 1)];
        member.Reversed = false;
        point(N + k, DstvOrientationPoint(member));
    }
    for (int32_t w = 1; w <= K; ++w) {
        const TDstvMember& mb = m.Members[static_cast<size_t>(w - 1)];
        const TBarRecord& t = *BarTable[mb.ReferenceBar];
        const auto tb = static_cast<size_t>(mb.ReferenceBar - 1);
        const int32_t e = element(w);
        out.Line("#" + std::to_string(e) + "=ELEMENT('e" + std::to_string(w) + "'," + std::to_string(w) + "," + T +
                 ",.BEAM.,(" + ref(vertex(mb.Start) + 1) + "," + ref(vertex(mb.End) + 1) + ")," +
                 ref(vertex(N + w)) + ",$,$," + ref(section(m.BarSection[tb])) + "," +
                 ref(section(m.BarSection[tb])) + "," + ref(material(m.BarMaterial[tb])) + ");");
        const double ey = t.EccentricityY, ez = t.EccentricityZ;
        if (std::fabs(ey) > 1e-6 || std::fabs(ez) > 1e-6)
            for (int end = 0; end < 2; ++end)
                out.Line("#" + std::to_string(e + 1 + end) + "=ELEMENT_ECCENTRICITY(" + std::to_string(2 * w - 1 + end) +
                         ",.ECS.," + ref(e) + "," + ref(vertex(end == 0 ? mb.Start : mb.End) + 1) + ",0.000000," +
                         DstvReal(ez) + "," + DstvReal(ey) + ");");
    }
    out.Line("ENDSEC;");
    out.Line();
    out.Line("END-ISO-10303-21;");
    return out.Take();
}

} // namespace

std::string DstvDate()
{
    return LocalTimeText("%d.%m.%y");
}

std::string StepSteelFileText(const std::string& FileName, const std::string& Date)
{
    return OlderVersionText(FileName, TDstvVersion::StepSteel, Date.empty() ? DstvDate() : Date);
}

std::string Dstv99FileText(const std::string& FileName, const std::string& Date)
{
    return OlderVersionText(FileName, TDstvVersion::Dstv99, Date.empty() ? DstvDate() : Date);
}

std::string Dstv2000FileText(const std::string& FileName, const std::string& TimeStamp)
{
    GiveMemberGroups();
    return Dstv2000Text(FileName, TimeStamp.empty() ? DstvTimeStamp() : TimeStamp);
}

bool WriteDstvFile(const std::string& FileName, const std::string& Text)
{
    try {
        TAtomicFileWriter file(FileName);
        file.Write(Text.data(), Text.size());
        file.Commit();
        return true;
    } catch (const std::exception&) {
        ShowMessage(FormatCheckedArguments(GetLanguageText(kMessageGroup, kFileNotWrittenText, CurrentLanguage), {FileName}));
        return false;
    }
}

} // namespace veltrik
