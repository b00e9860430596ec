#include "connections/model/TBolts.h"

#include "base/BlockFile.h"
#include "connections/model/ConnectionStream.h"
#include "connections/model/TRecordElement.h"

namespace veltrik {

namespace {

// Smallest records, for the counts read ahead of them.
constexpr int64_t kMinNutRecord = 4 + 2 * 8;
constexpr int64_t kMinBoltRecord = 4 + 10 * 8 + 2 * 4 + kMinNutRecord + 1;
constexpr int64_t kMinAnchorRecord = 4 + 8 * 8 + 4 + kMinNutRecord + 1 + 8 + 1;
constexpr int64_t kMinRowRecord = 4 + 4 + 8 + 4 + 4;

} // namespace

void TEcrou::Assign(const TEcrou& source) {
    GuardedJointAssign("TEcrou", [&] {
        FHeight = source.FHeight;
        FDiameter = source.FDiameter;
    });
}

void TEcrou::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TEcrou", [&] {
        WriteIntegerToFile(F, kVersion);
        WriteDoubleToFile(F, FHeight);
        WriteDoubleToFile(F, FDiameter);
    });
}

void TEcrou::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TEcrou", [&] {
        ReadJointVersion(F, kVersion);
        ReadDoubleFromFile(F, FHeight);
        ReadDoubleFromFile(F, FDiameter);
    });
}

TElementFields Tboulon::Fields() const {
    auto& b = const_cast<Tboulon&>(*this); // the list only names the members
    TElementFields f;
    for (double* d : {&b.FNetSection, &b.FTotalSection, &b.FAuxValue1, &b.FFu, &b.FFy, &b.FBoltDiameter,
                      &b.FHeadDiameter, &b.FHeadHeight, &b.FHoleDiameter, &b.FAuxValue2, &b.FAuxValue3})
        f.Double(*d);
    f.Int(b.FAuxInt1).Int(b.FAuxInt2).Nut(*b.FNut).Bool(b.FPretensioned);
    f.Text(b.FName, 101).OlderText("?").Text(b.FName2, 101).OlderText("").Double(b.FAuxValue4, 103).Older(0);
    return f;
}

void Tboulon::Assign(const Tboulon& source) {
    GuardedJointAssign("TBoulon", [&] { CopyElementFields(Fields(), source.Fields()); });
}

void Tboulon::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TBoulon", [&] {
        WriteIntegerToFile(F, kVersion);
        WriteElementFields(F, Fields());
    });
}

void Tboulon::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TBoulon", [&] { ReadElementFields(OK, F, ReadJointVersion(F, kVersion), Fields()); });
}

int32_t TAncrage::GetAnchorageType() const {
    if (FIsSpecial)
        return 99;
    if (FIsType2)
        return 2;
    if (!FIsType3Or4)
        return 1;
    return FIsType3 ? 3 : 4;
}

void TAncrage::SetAnchorageType(int32_t code) {
    FIsSpecial = code < 1 || code > 4;
    FIsType2 = code == 2;
    FIsType3Or4 = code == 3 || code == 4;
    FIsType3 = code == 3;
}

TElementFields TAncrage::Fields() const {
    auto& a = const_cast<TAncrage&>(*this);
    TElementFields f;
    for (double* d : {&a.FNetSection, &a.FTotalSection, &a.FAuxValue1, &a.FFu, &a.FFy, &a.FAnchorageDiameter,
                      &a.FHoleDiameter, &a.FAuxValue2, &a.FAuxValue3})
        f.Double(*d);
    f.Int(a.FAuxInt1).Nut(*a.FNut).Bool(a.FAuxFlag).Double(a.FAnchorageLength).Bool(a.FIsType2);
    f.Double(a.FAuxValue4, 101).Older(0).Double(a.FAuxValue5, 101).Older(0);
    f.Bool(a.FIsSpecial, 102).Older(0).Double(a.FFixedMaxNormalForce, 102).Older(0);
    f.Double(a.FFixedMaxShear, 102).Older(0);
    f.Text(a.FName, 103).OlderText("?").Text(a.FName2, 103).OlderText("");
    // Anchors stored before the anchor plate was kept had a 10 x 80 mm plate; with IsType3Or4 clear they
    // read as type 1 unless special or type 2.
    f.Bool(a.FIsType3Or4, 104).Older(0).Double(a.FPlateThickness, 104).Older(10);
    f.Double(a.FPlateSize, 104).Older(80).Bool(a.FIsType3, 104).Older(1);
    return f;
}

void TAncrage::Assign(const TAncrage& source) {
    GuardedJointAssign("TAncrage", [&] { CopyElementFields(Fields(), source.Fields()); });
}

void TAncrage::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TAncrage", [&] {
        WriteIntegerToFile(F, kVersion);
        WriteElementFields(F, Fields());
    });
}

void TAncrage::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TAncrage", [&] { ReadElementFields(OK, F, ReadJointVersion(F, kVersion), Fields()); });
}

double TRangeeBoulon::GetHorizontalDistance(int index) const {
    if (index < 0 || index >= HorizontalDistanceCount())
        return -1;
    return FHorizontalDistances[index];
}

void TRangeeBoulon::SetHorizontalDistance(int index, double v) {
    if (index >= 0 && index < HorizontalDistanceCount())
        FHorizontalDistances[index] = v;
}

void TRangeeBoulon::Assign(const TRangeeBoulon& source) {
    GuardedJointAssign("TRangeeBoulon", [&] {
        FHorizontalDistances = source.FHorizontalDistances;
        FDistance = source.FDistance;
        FAuxValues = source.FAuxValues;
        CopyObjectList(source.FBolts, FBolts, [] { return std::make_unique<Tboulon>(); });
        CopyObjectList(source.FAnchors, FAnchors, [] { return std::make_unique<TAncrage>(); });
    });
}

void TRangeeBoulon::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TRangeeBoulon", [&] {
        WriteIntegerToFile(F, kVersion);
        WriteIntegerToFile(F, static_cast<int32_t>(FHorizontalDistances.size()));
        for (double d : FHorizontalDistances)
            WriteDoubleToFile(F, d);
        WriteDoubleToFile(F, FDistance);
        WriteObjectList(F, FBolts);
        WriteObjectList(F, FAnchors);
        for (double d : FAuxValues)
            WriteDoubleToFile(F, d);
    });
}

void TRangeeBoulon::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TRangeeBoulon", [&] {
        const int32_t v = ReadJointVersion(F, kVersion);
        const int32_t n = ReadJointCount(F, 8);
        std::vector<double> distances(static_cast<size_t>(n));
        for (double& d : distances)
            ReadDoubleFromFile(F, d);
        FHorizontalDistances = std::move(distances);
        ReadDoubleFromFile(F, FDistance);
        ReadObjectList(OK, F, FBolts, kMinBoltRecord, [] { return std::make_unique<Tboulon>(); });
        ReadObjectList(OK, F, FAnchors, kMinAnchorRecord, [] { return std::make_unique<TAncrage>(); });
        if (v > 100)
            for (double& d : FAuxValues)
                ReadDoubleFromFile(F, d);
    });
}

void TGroupeBoulon::Assign(const TGroupeBoulon& source) {
    GuardedJointAssign("TGroupeBoulon", [&] {
        CopyObjectList(source.FRows, FRows, [] { return std::make_unique<TRangeeBoulon>(); });
    });
}

void TGroupeBoulon::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TGroupeBoulon", [&] {
        WriteIntegerToFile(F, kVersion);
        WriteObjectList(F, FRows);
    });
}

void TGroupeBoulon::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TGroupeBoulon", [&] {
        ReadJointVersion(F, kVersion);
        ReadObjectList(OK, F, FRows, kMinRowRecord, [] { return std::make_unique<TRangeeBoulon>(); });
    });
}

} // namespace veltrik
