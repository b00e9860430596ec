#include "files/OldModelBlock.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/BlockFile.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/ReaderTexts.h"
#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/DesignTypes.h"
#include "model/LoadGroupFlags.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TFixedMaterialRecord.h"
#include "model/TFixedSectionRecord.h"
#include "model/TPlotOptions.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

// The versions at which the old layout grew.
constexpr int32_t kOldNodeCounterFrom = 107;   // an int16 after each node's supports
constexpr int32_t kOldSettingsAbove = 107;     // timber and concrete settings
constexpr int32_t kOldPlotSlots17Above = 109;  // plot slots 16 and 17
constexpr int32_t kOldKindsAsInt16From = 200;  // load-group kinds as int16
constexpr int32_t kOldPlotSlots19Above = 200;  // plot slots 18 and 19
constexpr int32_t kOldDesignTypesAbove = 199;  // the design-type table
constexpr int32_t kOldGroupFlagsAbove = 201;   // the three per-load-group byte tables
constexpr int32_t kOldInsertionAbove = 210;    // the insertion point and the three fields after it
constexpr int kOldGroups = 21;                 // load-group entries 0..20
constexpr int kOldChains = 20;                 // load chains of groups 1..20
constexpr int kOldSectionRecord = 266;
constexpr int kOldReadFailedText = 1110;

// A block that cannot be taken as it stands.
struct EOldBlock : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TOldBlockReader {
public:
    TOldBlockReader(BlockFile& F, int32_t Version) : FFile(F), V(Version) {}
    void Read();

private:
    void Bytes(void* Buffer, int32_t Size) { FFile.ReadExact(Buffer, Size); }
    template <typename T> T Value()
    {
        T v{};
        Bytes(&v, sizeof v);
        return v;
    }
    int16_t Int16() { return Value<int16_t>(); }
    uint8_t Byte() { return Value<uint8_t>(); }
    double Double() { return Value<double>(); }
    std::string ShortString(int Length)
    {
        std::vector<uint8_t> raw(static_cast<size_t>(Length) + 1);
        Bytes(raw.data(), static_cast<int32_t>(raw.size()));
        return byteimage::ShortStringText(raw.data(), static_cast<size_t>(Length));
    }

    void Header(int32_t& Nodes, int32_t& Bars);
    void Node(TNodeRecord& N);
    void Bar(TBarRecord& B, const TReadRecords& Read);
    void Section(TFixedSectionRecord& Record);
    template <typename Item> void Chains(std::array<Item*, LoadGroupChainCount>& Heads, int Reals);
    void Tail();
    void PlotSlot(size_t Offset, int Kind);

    BlockFile& FFile;
    const int32_t V;
};

void TOldBlockReader::Header(int32_t& Nodes, int32_t& Bars)
{
    TModelViewState& s = ModelViewState;
    Bytes(s.DisplayOptions, sizeof s.DisplayOptions);
    s.MaxDisplacementPoints = Int16();
    s.DataWindowKind = Int16();
    // The view state is packed: its fields are set by name, never through a reference or pointer.
    for (int k = 0; k < 3; ++k)
        s.SelectedNodeCounts[k] = Int16();
    for (int k = 0; k < 3; ++k)
        s.SelectedBarCounts[k] = Int16();
    s.GlobalAxesShown = Byte();
    s.SimpleGridOn = Byte();
    s.GridVisible = Byte();
    Bytes(s.GridStep, sizeof s.GridStep);
    Bytes(s.DrawingPlane, sizeof s.DrawingPlane);
    for (int k = 0; k < 3; ++k)
        s.ViewProjectionTypes[k] = Int16();
    // Five values each of which the first three are the three views'.
    int16_t five[5];
    Bytes(five, sizeof five);
    for (int k = 0; k < 3; ++k)
        s.ScrollHorizontal[k] = five[k];
    Bytes(five, sizeof five);
    for (int k = 0; k < 3; ++k)
        s.ScrollVertical[k] = five[k];
    Bytes(s.WorldLeft, sizeof s.WorldLeft);
    Bytes(s.WorldBottom, sizeof s.WorldBottom);
    Bytes(s.WorldRight, sizeof s.WorldRight);
    Bytes(s.WorldTop, sizeof s.WorldTop);
    for (int v = 0; v < 18; ++v)
        for (int c = 0; c < 2; ++c)
            s.OriginScreen[v][c] = Int16();
    Bytes(s.Scale, sizeof s.Scale);
    Bytes(s.RotationAngle, sizeof s.RotationAngle);
    Bytes(s.ElevationAngle, sizeof s.ElevationAngle);
    Bytes(s.EyeDistance, sizeof s.EyeDistance);
    Bytes(s.ViewTransform, sizeof s.ViewTransform);
    uint8_t dropped[18];
    Bytes(dropped, sizeof dropped);
    Nodes = Int16();
    Bars = Int16();
    if (Nodes < 0 || Nodes > MaxNodes || Bars < 0 || Bars > MaxBars)
        throw EOldBlock("node or bar counts beyond the tables");
}

template <typename Item> void TOldBlockReader::Chains(std::array<Item*, LoadGroupChainCount>& Heads, int Reals)
{
    for (int g = 0; g < kOldChains; ++g) {
        if (Byte() == 0)
            continue;
        Item** tail = &Heads[static_cast<size_t>(g)];
        for (bool more = true; more;) {
            auto item = std::make_unique<Item>();
            item->Kind = static_cast<char>(Byte());
            Real48* values = reinterpret_cast<Real48*>(reinterpret_cast<uint8_t*>(item.get()) + 2);
            for (int k = 0; k < Reals; ++k)
                Bytes(&values[k], sizeof(Real48));
            item->Tag = Int16();
            *tail = item.release();
            tail = &(*tail)->Next;
            more = Byte() != 0;
        }
    }
}

void TOldBlockReader::Node(TNodeRecord& N)
{
    Bytes(&N.X, 3 * sizeof(double));
    Bytes(N.ViewPlane, sizeof N.ViewPlane);
    Bytes(N.ViewDepth, sizeof N.ViewDepth);
    for (int v = 0; v < 3; ++v)
        for (int c = 0; c < 2; ++c)
            N.ScreenPoint[v][c] = Int16();
    N.Visible = Byte();
    Bytes(N.Selected, 3);
    N.WorkFlag = Byte();
    N.NodeType = Byte();
    Bytes(N.Support, sizeof N.Support);
    N.WorkCounter = V >= kOldNodeCounterFrom ? Int16() : 0;
    Chains(N.LoadChain, 3);
}

void TOldBlockReader::Section(TFixedSectionRecord& Record)
{
    using R = TFixedSectionRecord;
    using M = TFixedMaterialRecord;
    uint8_t old[kOldSectionRecord];
    Bytes(old, sizeof old);
    auto& b = Record.Bytes;
    b.fill(0);
    std::memcpy(&b[R::kGroupName], old + 0, 11);
    std::memcpy(&b[R::kName], old + 11, 21);
    b[R::kCompute] = old[32];
    std::memcpy(&b[R::kShape], old + 33, 2);
    std::memcpy(&b[R::kDimensions], old + 35, 60 + 36); // ten dimensions, IU, iiU, IV, iiV, G, A
    std::memcpy(&b[R::kSteelGrade], old + 131, 6);
    std::memcpy(&b[R::kProperties], old + 137, 78);
    std::memcpy(&b[R::kMaterial + M::kName], old + 215, 21);
    std::memcpy(&b[R::kMaterial + M::kValues], old + 236, 24);
    std::memcpy(&b[R::kMaterial + M::kKind], old + 260, 2);
    // What the old record lacks: no imposed classes, and the effective values not computed.
    b[R::kImposedClassY] = b[R::kImposedClassZ] = 0;
    for (size_t at : {288u, 294u, 312u})
        byteimage::PutReal48(b, at, DoubleToReal48(-1.0));
}

void TOldBlockReader::Bar(TBarRecord& B, const TReadRecords& Read)
{
    B.StartNode = Int16();
    B.EndNode = Int16();
    const auto nodes = static_cast<int32_t>(Read.Nodes.size());
    if (B.StartNode < 1 || B.StartNode > nodes || B.EndNode < 1 || B.EndNode > nodes)
        throw EOldBlock("a bar on a node the block does not hold");
    B.Visible = Byte();
    B.Mirrored = Byte();
    Bytes(B.Selected, 3);
    B.WorkFlag = Byte();
    double springs[6];
    Bytes(springs, sizeof springs);
    std::memcpy(B.TorsionRelease, springs, sizeof springs);
    B.TieRod = Byte();
    B.TieRodState = Int16();
    B.Tapered = Byte();
    B.TaperStart = Double();
    B.TaperEnd = Double();
    B.MemberNumber = Int16();
    B.DesignType = Int16();
    if (V > kOldInsertionAbove) {
        B.InsertionPoint = Int16();
        for (int k = 0; k < 3; ++k)
            B.Reserved104[k] = Int16();
    } else {
        B.InsertionPoint = 5;
        for (int k = 0; k < 3; ++k)
            B.Reserved104[k] = 0;
    }
    B.ConnectionKind[0] = Int16();
    B.ConnectionKind[1] = Int16();
    B.LengthBasis = Int16();
    for (int k = 0; k < 3; ++k)
        B.ExchangeWork[k] = Int16();
    B.LateralLengthPositive = Double();
    B.LateralLengthNegative = Double();
    B.EccentricityY = Int16();
    Int16();
    B.EccentricityZ = Int16();
    Int16();
    B.RotationAngle = Double();
    Section(B.Section);
    uint8_t dropped[4];
    Bytes(dropped, sizeof dropped);
    B.BucklingLengthY = Double();
    B.BucklingLengthZ = Double();
    // The lateral length is kept relative to the bar; a bar without length keeps 0.
    const TNodeRecord& a = *Read.Nodes[static_cast<size_t>(B.StartNode - 1)];
    const TNodeRecord& e = *Read.Nodes[static_cast<size_t>(B.EndNode - 1)];
    const double length = std::sqrt((e.X - a.X) * (e.X - a.X) + (e.Y - a.Y) * (e.Y - a.Y) + (e.Z - a.Z) * (e.Z - a.Z));
    const double lateral = Double();
    B.LateralLength = length > 0 && std::isfinite(lateral / length) ? lateral / length : 0.0;
    B.LateralFactorK = Double();
    B.LateralFactorKw = Double();
    Chains(B.LoadChain, 5);
    for (int k = 0; k < 2; ++k)
        B.AxialRelease[k] = B.ShearReleaseY[k] = B.ShearReleaseZ[k] = RigidEndSpring;
    for (int k = 0; k < 3; ++k)
        B.OrientationPoint[k] = 0.0;
    B.StartConnection = B.EndConnection = B.ConnectionLink = 0;
}

// Plot slot at Offset of the record: Kind 1 for slots 1 to 3, 2 for 4 to 15, 3 for 16 to 19.
void TOldBlockReader::PlotSlot(size_t Offset, int Kind)
{
    TPlotOptions& p = PlotOptions;
    for (size_t k = 0; k < 5; ++k)
        p.SetW(Offset + 2 * k, Int16());
    const double reference = Double();
    std::memcpy(p.Bytes.data() + Offset + 12, &reference, sizeof reference);
    p.SetW(Offset + 20, Int16());
    if (Kind == 1) {
        p.SetW(Offset + 24, Int16());
        const double limit = Double();
        std::memcpy(p.Bytes.data() + Offset + 28, &limit, sizeof limit);
    } else if (Kind == 3) {
        const double value = Double();
        std::memcpy(p.Bytes.data() + Offset + 24, &value, sizeof value);
    }
}

void TOldBlockReader::Tail()
{
    const int16_t current = Int16();
    if (current < 0 || current > LoadGroupChainCount)
        throw EOldBlock("a current load group that does not exist");
    CurrentLoadGroup = current;
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        LastCC& entry = LoadGroupTable[g];
        double factors[7] = {};
        if (g < kOldGroups) {
            entry.Flag = Byte();
            entry.SetName(ShortString(15));
            Bytes(factors, sizeof factors);
        } else {
            entry.Flag = 0;
            entry.SetName("");
        }
        std::memcpy(&entry.GammaUnfavourable, factors, sizeof factors);
    }
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        if (g >= kOldGroups)
            LoadGroupKinds[g] = 1;
        else if (V < kOldKindsAsInt16From)
            LoadGroupKinds[g] = Byte() != 0 ? 1 : 2;
        else
            LoadGroupKinds[g] = Int16();
    }
    for (int family = 0; family < DesignCodeFamilyCount; ++family)
        std::memcpy(DefaultLoadGroupTypes[family], LoadGroupKinds, sizeof(LoadGroupKinds));
    // The family-0 table is the one a later save keeps.
    std::copy(LoadGroupTable, LoadGroupTable + LoadGroupTableSize, LoadGroupDefaultTables[0]);

    for (TSteelGradeRecord& grade : SteelGradeTable) {
        const std::string name = ShortString(10);
        int16_t v[4];
        Bytes(v, sizeof v);
        FillSteelGradeRecord(name, grade, v[0], v[1], v[2], v[3]);
    }
    TSteelDesignSettings& s = SteelDesignSettings;
    s.DefaultSteelGrade = Int16();
    Bytes(SteelPartialFactors, sizeof SteelPartialFactors);
    s.SwayDenominator = Int16();
    s.SwayColumnsPerStorey = Int16();
    s.SwayStoreys = Int16();
    s.SwayImperfection = Double();
    s.SwayEnabled = Byte();
    s.SwaySecondSwitch = Byte();
    s.CheckedStressShare = Double();
    s.DesignRunSetting = Int16();
    Byte(); // the views' snapping, which the settings' defaults set after the block

    for (size_t slot = 1; slot <= 19; ++slot) {
        if ((slot == 16 || slot == 17) && V <= kOldPlotSlots17Above)
            continue;
        if (slot >= 18 && V <= kOldPlotSlots19Above)
            continue;
        if (slot <= 3)
            PlotSlot(36 * (slot - 1), 1);
        else if (slot <= 15)
            PlotSlot(108 + 24 * (slot - 4), 2);
        else
            PlotSlot(396 + 32 * (slot - 16), 3);
    }

    TMemberDesignSettings& m = MemberDesignSettings;
    // What the old block does not hold starts at zero (concrete settings of zero strength are not taken).
    m.Timber.fill(0);
    m.ConcreteA.fill(0);
    m.ConcreteB.fill(0);
    m.ConcreteFlags.fill(0);
    m.ConcreteFlag5 = 0;
    m.ConcreteSetting = 0;
    if (V > kOldSettingsAbove) {
        Bytes(m.Timber.data(), sizeof(double) * m.Timber.size());
        Bytes(m.ConcreteA.data(), sizeof(double) * m.ConcreteA.size());
        DesignCodeNumber = Int16();
        double further[6];
        Bytes(further, sizeof further);
        std::copy(further, further + m.ConcreteB.size(), m.ConcreteB.begin());
        // Rare on, quasi-permanent on, rare after creep, quasi-permanent after creep.
        uint8_t flags[4];
        Bytes(flags, sizeof flags);
        m.ConcreteFlags = {flags[0], flags[2], flags[1], flags[3]};
        m.ConcreteFlag5 = Byte();
        m.ConcreteSetting = Int16();
    }
    m.DesignTypes.clear();
    if (V > kOldDesignTypesAbove) {
        Int16();
        const int16_t n = Int16();
        if (n < 0 || n > MaxDesignTypes)
            throw EOldBlock("more design types than a model holds");
        for (int16_t k = 0; k < n; ++k) {
            TDesignTypeRecord t{};
            Bytes(t.Name, sizeof t.Name);
            t.TypeNumber = Int16();
            Byte();
            if (t.TypeNumber >= 1 && t.TypeNumber <= DesignTypeColourCount)
                t.Colour = static_cast<int32_t>(ColorTable[static_cast<size_t>(t.TypeNumber - 1)]);
            m.DesignTypes.push_back(t);
        }
    }
    for (uint8_t* flags : {LoadGroupLinks, LoadGroupResultFlags, LoadGroupExcluded}) {
        std::fill(flags, flags + LoadGroupTableSize, uint8_t{0});
        if (V > kOldGroupFlagsAbove)
            Bytes(flags, kOldGroups);
    }
    SteelCheckCode = 0;
}

void TOldBlockReader::Read()
{
    int32_t nodes = 0, bars = 0;
    Header(nodes, bars);
    TReadRecords read;
    read.Nodes.reserve(static_cast<size_t>(nodes));
    for (int32_t i = 0; i < nodes; ++i) {
        read.Nodes.push_back(std::make_unique<TNodeRecord>());
        Node(*read.Nodes.back());
    }
    read.Bars.reserve(static_cast<size_t>(bars));
    for (int32_t i = 0; i < bars; ++i) {
        read.Bars.push_back(std::make_unique<TBarRecord>());
        Bar(*read.Bars.back(), read);
    }
    Tail();
    InstallNodesAndBars(std::move(read));
}

} // namespace

bool ReadOlderModelFormat(BlockFile& F, int32_t Version)
{
    try {
        TOldBlockReader(F, Version).Read();
        return true;
    } catch (const std::exception& e) {
        std::string text = GetLanguageText(0, kOldReadFailedText, CurrentLanguage);
        const size_t at = text.find("%s");
        if (at != std::string::npos)
            text.replace(at, 2, F.FileName());
        ShowMessageBox(ReadFailureText(F, e) + "\n" + text, "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK},
                       kOldReadFailedText);
        return false;
    }
}

} // namespace veltrik
