#include "project/TBeam.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "base/PackedFields.h"
#include "model/BarOrientation.h"
#include "model/TableEditing.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {

bool IsZeroPoint(const std::array<double, 3>& p)
{
    return p[0] == 0.0 && p[1] == 0.0 && p[2] == 0.0;
}

uint8_t ConnectionKindByte(int32_t value)
{
    return value >= 0 && value <= 3 ? static_cast<uint8_t>(value) : 0;
}

} // namespace

// ---- TCrossSection -----------------------------------------------------------------------------------

namespace {

// The section object of a bar that holds none yet; never changed (Sectie() copies it first).
const std::shared_ptr<TSectie>& EmptySectie()
{
    static const std::shared_ptr<TSectie> empty = std::make_shared<TSectie>();
    return empty;
}

// The section objects made from fixed records, by the bytes of the record, while a bar holds them.
struct TSharedSection {
    std::weak_ptr<TSectie> Sectie;
    std::weak_ptr<const TFixedSectionRecord> Record;
};

void SharedSection(const TFixedSectionRecord& Source, std::shared_ptr<TSectie>& Sectie,
                   std::shared_ptr<const TFixedSectionRecord>& Record)
{
    static std::unordered_map<std::string, TSharedSection> made;
    std::string key(reinterpret_cast<const char*>(Source.Bytes.data()), Source.Bytes.size());
    TSharedSection& entry = made[key];
    Sectie = entry.Sectie.lock();
    Record = entry.Record.lock();
    if (Sectie && Record)
        return;
    Sectie = std::make_shared<TSectie>();
    Sectie->FromFixedRecord(Source);
    Record = std::make_shared<const TFixedSectionRecord>(Sectie->ToFixedRecord());
    entry = {Sectie, Record};
    // Sections no bar holds any more are forgotten now and then.
    constexpr size_t kPruneAbove = 4096;
    if (made.size() > kPruneAbove)
        std::erase_if(made, [](const auto& e) { return e.second.Sectie.expired(); });
}

} // namespace

TCrossSection::TCrossSection() : FSectie(EmptySectie()) {}

TCrossSection::~TCrossSection() = default;

TSectie& TCrossSection::Sectie()
{
    if (FSectie.use_count() > 1) {
        auto own = std::make_shared<TSectie>();
        own->Assign(FSectie.get());
        FSectie = std::move(own);
    }
    FRecord.reset();
    return *FSectie;
}

void TCrossSection::Clear()
{
    Mirror = 0;
    Tapered = 0;
    TaperStart = TaperEnd = 0.0;
    FHasSection = false;
}

void TCrossSection::Assign(const TCrossSection& Source)
{
    Mirror = Source.Mirror;
    Tapered = Source.Tapered;
    TaperStart = Source.TaperStart;
    TaperEnd = Source.TaperEnd;
    FSectie = Source.FSectie;
    FRecord = Source.FRecord;
    FHasSection = Source.FHasSection;
}

void TCrossSection::LoadFromRecord(const TBarRecord& Record)
{
    Mirror = Record.Mirrored;
    Tapered = Record.Tapered;
    TaperStart = Record.TaperStart;
    TaperEnd = Record.TaperEnd;
    SharedSection(Record.Section, FSectie, FRecord);
    FHasSection = true;
}

void TCrossSection::SaveToRecord(TBarRecord& Record) const
{
    Record.Mirrored = Mirror;
    Record.Tapered = Tapered;
    Record.TaperStart = TaperStart;
    Record.TaperEnd = TaperEnd;
    Record.Section = FRecord ? *FRecord : FSectie->ToFixedRecord();
    Record.Section.Bytes[TFixedSectionRecord::kImposedClassY] = 0;
    Record.Section.Bytes[TFixedSectionRecord::kImposedClassZ] = 0;
    Record.SectionObject = nullptr;
}

// ---- TBarHinge ---------------------------------------------------------------------------------------

void TBarHinge::Clear()
{
    TieRod = 0;
    RotSpringsA.fill(RigidEndSpring);
    RotSpringsB.fill(RigidEndSpring);
    AxialSpringsA.fill(RigidEndSpring);
    AxialSpringsB.fill(RigidEndSpring);
    KindA = KindB = 0;
}

void TBarHinge::LoadFromRecord(const TBarRecord& Record)
{
    TieRod = Record.TieRod;
    RotSpringsA = {Record.TorsionRelease[0], Record.BendingReleaseY[0], Record.BendingReleaseZ[0]};
    RotSpringsB = {Record.TorsionRelease[1], Record.BendingReleaseY[1], Record.BendingReleaseZ[1]};
    KindA = ConnectionKindByte(Record.ConnectionKind[0]);
    KindB = ConnectionKindByte(Record.ConnectionKind[1]);
    AxialSpringsA = {Record.AxialRelease[0], Record.ShearReleaseY[0], Record.ShearReleaseZ[0]};
    AxialSpringsB = {Record.AxialRelease[1], Record.ShearReleaseY[1], Record.ShearReleaseZ[1]};
}

void TBarHinge::SaveToRecord(TBarRecord& Record) const
{
    Record.TieRod = TieRod;
    for (int e = 0; e < 2; ++e) {
        const auto& rot = e == 0 ? RotSpringsA : RotSpringsB;
        const auto& axial = e == 0 ? AxialSpringsA : AxialSpringsB;
        Record.TorsionRelease[e] = rot[0];
        Record.BendingReleaseY[e] = rot[1];
        Record.BendingReleaseZ[e] = rot[2];
        const bool rigid = TieRod != 0; // a tie rod takes only axial force through rigid ends
        Record.AxialRelease[e] = rigid ? RigidEndSpring : axial[0];
        Record.ShearReleaseY[e] = rigid ? RigidEndSpring : axial[1];
        Record.ShearReleaseZ[e] = rigid ? RigidEndSpring : axial[2];
    }
    Record.ConnectionKind[0] = KindA;
    Record.ConnectionKind[1] = KindB;
}

// ---- TBeam -------------------------------------------------------------------------------------------

void TBeam::Clear()
{
    FStartNode = FEndNode = 0;
    Visible = 1;
    Selected = 0;
    FlagBytes.fill(0);
    MemberGroup = DesignType = InsertionPoint = 0;
    Buckling1 = Buckling2 = 0.0;
    LateralPositive = LateralNegative = 1.0;
    LateralFactorK = LateralFactorKw = 1.0;
    OrientationPoint.fill(0.0);
    Rotation = 0.0;
    EccentricityY = EccentricityZ = 0.0;
    TieRodState = 0;
    TaperKind = 0;
    LengthBasis = 0;
    LateralLength = 0.0;
    StartConnection = EndConnection = ConnectionLink = 0;
    Section.Clear();
    Steel.Clear();
    Concrete.Clear();
    Hinge.Clear();
    for (auto& list : Loads)
        list.clear();
}

void TBeam::Assign(const TBeam& Source)
{
    FStartNode = Source.FStartNode;
    FEndNode = Source.FEndNode;
    Visible = Source.Visible;
    Selected = Source.Selected;
    FlagBytes = Source.FlagBytes;
    MemberGroup = Source.MemberGroup;
    DesignType = Source.DesignType;
    InsertionPoint = Source.InsertionPoint;
    Buckling1 = Source.Buckling1;
    Buckling2 = Source.Buckling2;
    LateralPositive = Source.LateralPositive;
    LateralNegative = Source.LateralNegative;
    LateralFactorK = Source.LateralFactorK;
    LateralFactorKw = Source.LateralFactorKw;
    OrientationPoint = Source.OrientationPoint;
    Rotation = Source.Rotation;
    EccentricityY = Source.EccentricityY;
    EccentricityZ = Source.EccentricityZ;
    TieRodState = Source.TieRodState;
    TaperKind = Source.TaperKind;
    LengthBasis = Source.LengthBasis;
    LateralLength = Source.LateralLength;
    StartConnection = Source.StartConnection;
    EndConnection = Source.EndConnection;
    ConnectionLink = Source.ConnectionLink;
    Section.Assign(Source.Section);
    Steel.Assign(Source.Steel);
    Concrete.Assign(Source.Concrete);
    Hinge.Assign(Source.Hinge);
    Loads = Source.Loads;
}

void TBeam::LoadFromRecord(const TBarRecord& Record, const TNodeRecord* StartRecord, const TNodeRecord* EndRecord)
{
    Clear();
    FStartNode = Record.StartNode;
    FEndNode = Record.EndNode;
    Visible = Record.Visible;
    Selected = Record.Selected[0];
    FlagBytes = {Record.Selected[1], Record.Selected[2], Record.WorkFlag};
    MemberGroup = Record.MemberNumber;
    DesignType = Record.DesignType;
    InsertionPoint = Record.InsertionPoint;
    Buckling1 = Record.BucklingLengthY;
    Buckling2 = Record.BucklingLengthZ;
    LateralPositive = Record.LateralLengthPositive;
    LateralNegative = Record.LateralLengthNegative;
    LateralFactorK = Record.LateralFactorK;
    LateralFactorKw = Record.LateralFactorKw;
    Rotation = Record.RotationAngle;
    EccentricityY = Record.EccentricityY;
    EccentricityZ = Record.EccentricityZ;
    TieRodState = Record.TieRodState;
    TaperKind = Record.TaperKind;
    LengthBasis = Record.LengthBasis;
    LateralLength = Record.LateralLength;
    StartConnection = Record.StartConnection;
    EndConnection = Record.EndConnection;
    ConnectionLink = Record.ConnectionLink;
    const std::array<double, 3> stored = LoadPacked(Record, &TBarData::OrientationPoint);
    if (IsZeroPoint(stored)) {
        const TNodeRecord none;
        const TNodeRecord& a = StartRecord ? *StartRecord : none;
        const TNodeRecord& b = EndRecord ? *EndRecord : none;
        ComputeOrientationPointXYZ(a.X, a.Y, a.Z, b.X, b.Y, b.Z, Rotation, OrientationPoint[0], OrientationPoint[1],
                                   OrientationPoint[2]);
    } else {
        OrientationPoint = stored;
    }
    Section.LoadFromRecord(Record);
    Steel.LoadFromRecord(Record);
    Concrete.LoadFromRecord(Record);
    Hinge.LoadFromRecord(Record);
    for (int g = 0; g < LoadGroupChainCount; ++g) {
        for (const TBarLoadItem* item = Record.LoadChain[g]; item; item = item->Next) {
            TBeamLoad load;
            load.Kind = static_cast<uint8_t>(item->Kind);
            load.Values = {Real48ToDouble(item->Value1), Real48ToDouble(item->Value2), Real48ToDouble(item->Value3),
                           Real48ToDouble(item->Value4), Real48ToDouble(item->Value5)};
            Loads[g].push_back(load);
        }
    }
}

void TBeam::SaveToRecord(TBarRecord& Record, double X1, double Y1, double Z1, double X2, double Y2, double Z2) const
{
    Record.StartNode = FStartNode;
    Record.EndNode = FEndNode;
    Record.Visible = Visible;
    Record.Selected[0] = Selected;
    Record.Selected[1] = FlagBytes[0];
    Record.Selected[2] = FlagBytes[1];
    Record.WorkFlag = FlagBytes[2];
    Record.MemberNumber = MemberGroup;
    Record.DesignType = DesignType;
    Record.InsertionPoint = InsertionPoint;
    Record.BucklingLengthY = Buckling1;
    Record.BucklingLengthZ = Buckling2;
    Record.LateralLengthPositive = LateralPositive;
    Record.LateralLengthNegative = LateralNegative;
    Record.LateralFactorK = LateralFactorK;
    Record.LateralFactorKw = LateralFactorKw;
    Record.RotationAngle = Rotation;
    Record.EccentricityY = EccentricityY;
    Record.EccentricityZ = EccentricityZ;
    Record.TieRodState = TieRodState;
    Record.TaperKind = TaperKind;
    Record.LengthBasis = LengthBasis;
    Record.LateralLength = LateralLength;
    Record.StartConnection = StartConnection;
    Record.EndConnection = EndConnection;
    Record.ConnectionLink = ConnectionLink;
    std::array<double, 3> stored = OrientationPoint;
    if (IsZeroPoint(OrientationPoint))
        ComputeOrientationPointXYZ(X1, Y1, Z1, X2, Y2, Z2, Rotation, stored[0], stored[1], stored[2]);
    StorePacked(Record, &TBarData::OrientationPoint, stored);
    Section.SaveToRecord(Record);
    Steel.SaveToRecord(Record);
    Concrete.SaveToRecord(Record);
    Hinge.SaveToRecord(Record);
    Record.ClearChains();
    for (int g = 0; g < LoadGroupChainCount; ++g) {
        TBarLoadItem** tail = &Record.LoadChain[g];
        for (const TBeamLoad& load : Loads[g]) {
            auto* item = new TBarLoadItem();
            item->Kind = static_cast<char>(load.Kind);
            item->SubKind = 0;
            item->Value1 = DoubleToReal48(load.Values[0]);
            item->Value2 = DoubleToReal48(load.Values[1]);
            item->Value3 = DoubleToReal48(load.Values[2]);
            item->Value4 = DoubleToReal48(load.Values[3]);
            item->Value5 = DoubleToReal48(load.Values[4]);
            item->Tag = 0;
            *tail = item;
            tail = &item->Next;
        }
    }
}

int32_t TBeam::MaterialKind() const
{
    return Section.HasSection() ? Section.Sectie().GetMaterial().GetKind() : 0;
}

void InitBarRecord(TBarRecord** Table, int32_t Index)
{
    delete Table[Index];
    auto* bar = new TBarRecord(); // springs rigid, visible, no rebar setting, insertion point 5
    bar->LateralLengthPositive = bar->LateralLengthNegative = 0.0;
    bar->BucklingLengthY = bar->BucklingLengthZ = 0.0;
    bar->LateralLength = 0.0;
    SetEmptyFixedSection(bar->Section);
    Table[Index] = bar;
}

} // namespace veltrik
