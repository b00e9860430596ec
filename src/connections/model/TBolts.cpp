#include "connections/model/TBolts.h"

#include "base/BlockFile.h"
#include "connections/model/ConnectionStream.h"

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

void Tboulon::Assign(const Tboulon& source) {
    GuardedJointAssign("TBoulon", [&] {
        FNetSection = source.FNetSection;
        FTotalSection = source.FTotalSection;
        FAuxValue1 = source.FAuxValue1;
        FFu = source.FFu;
        FFy = source.FFy;
        FBoltDiameter = source.FBoltDiameter;
        FHeadDiameter = source.FHeadDiameter;
        FHeadHeight = source.FHeadHeight;
        FHoleDiameter = source.FHoleDiameter;
        FAuxValue2 = source.FAuxValue2;
        FAuxValue3 = source.FAuxValue3;
        FAuxInt1 = source.FAuxInt1;
        FAuxInt2 = source.FAuxInt2;
        FNut->Assign(*source.FNut);
        FPretensioned = source.FPretensioned;
        FName = source.FName;
        FName2 = source.FName2;
        FAuxValue4 = source.FAuxValue4;
    });
}

void Tboulon::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TBoulon", [&] {
        WriteIntegerToFile(F, kVersion);
        for (double d : {FNetSection, FTotalSection, FAuxValue1, FFu, FFy, FBoltDiameter, FHeadDiameter,
                         FHeadHeight, FHoleDiameter, FAuxValue2, FAuxValue3})
            WriteDoubleToFile(F, d);
        WriteIntegerToFile(F, FAuxInt1);
        WriteIntegerToFile(F, FAuxInt2);
        FNut->WriteToStream(F);
        WriteBooleanToFile(F, FPretensioned);
        WriteStringToFile(F, FName);
        WriteStringToFile(F, FName2);
        WriteDoubleToFile(F, FAuxValue4);
    });
}

void Tboulon::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TBoulon", [&] {
        const int32_t v = ReadJointVersion(F, kVersion);
        for (double* d : {&FNetSection, &FTotalSection, &FAuxValue1, &FFu, &FFy, &FBoltDiameter, &FHeadDiameter,
                          &FHeadHeight, &FHoleDiameter, &FAuxValue2, &FAuxValue3})
            ReadDoubleFromFile(F, *d);
        ReadIntegerFromFile(F, FAuxInt1);
        ReadIntegerFromFile(F, FAuxInt2);
        FNut->ReadFromStream(OK, F);
        StopIfFailed(OK);
        ReadBooleanFromFile(F, FPretensioned);
        if (v > 100) {
            ReadStringFromFile(F, FName);
            ReadStringFromFile(F, FName2);
        } else {
            FName = "?";
        }
        if (v > 102)
            ReadDoubleFromFile(F, FAuxValue4);
    });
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

void TAncrage::Assign(const TAncrage& source) {
    GuardedJointAssign("TAncrage", [&] {
        FNetSection = source.FNetSection;
        FTotalSection = source.FTotalSection;
        FAuxValue1 = source.FAuxValue1;
        FFu = source.FFu;
        FFy = source.FFy;
        FAnchorageDiameter = source.FAnchorageDiameter;
        FHoleDiameter = source.FHoleDiameter;
        FAuxValue2 = source.FAuxValue2;
        FAuxValue3 = source.FAuxValue3;
        FAuxInt1 = source.FAuxInt1;
        FNut->Assign(*source.FNut);
        FAuxFlag = source.FAuxFlag;
        FAnchorageLength = source.FAnchorageLength;
        FIsType2 = source.FIsType2;
        FAuxValue4 = source.FAuxValue4;
        FAuxValue5 = source.FAuxValue5;
        FIsSpecial = source.FIsSpecial;
        FFixedMaxNormalForce = source.FFixedMaxNormalForce;
        FFixedMaxShear = source.FFixedMaxShear;
        FName = source.FName;
        FName2 = source.FName2;
        FIsType3Or4 = source.FIsType3Or4;
        FPlateThickness = source.FPlateThickness;
        FPlateSize = source.FPlateSize;
        FIsType3 = source.FIsType3;
    });
}

void TAncrage::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TAncrage", [&] {
        WriteIntegerToFile(F, kVersion);
        for (double d : {FNetSection, FTotalSection, FAuxValue1, FFu, FFy, FAnchorageDiameter, FHoleDiameter,
                         FAuxValue2, FAuxValue3})
            WriteDoubleToFile(F, d);
        WriteIntegerToFile(F, FAuxInt1);
        FNut->WriteToStream(F);
        WriteBooleanToFile(F, FAuxFlag);
        WriteDoubleToFile(F, FAnchorageLength);
        WriteBooleanToFile(F, FIsType2);
        WriteDoubleToFile(F, FAuxValue4);
        WriteDoubleToFile(F, FAuxValue5);
        WriteBooleanToFile(F, FIsSpecial);
        WriteDoubleToFile(F, FFixedMaxNormalForce);
        WriteDoubleToFile(F, FFixedMaxShear);
        WriteStringToFile(F, FName);
        WriteStringToFile(F, FName2);
        WriteBooleanToFile(F, FIsType3Or4);
        WriteDoubleToFile(F, FPlateThickness);
        WriteDoubleToFile(F, FPlateSize);
        WriteBooleanToFile(F, FIsType3);
    });
}

void TAncrage::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TAncrage", [&] {
        const int32_t v = ReadJointVersion(F, kVersion);
        for (double* d : {&FNetSection, &FTotalSection, &FAuxValue1, &FFu, &FFy, &FAnchorageDiameter,
                          &FHoleDiameter, &FAuxValue2, &FAuxValue3})
            ReadDoubleFromFile(F, *d);
        ReadIntegerFromFile(F, FAuxInt1);
        FNut->ReadFromStream(OK, F);
        StopIfFailed(OK);
        ReadBooleanFromFile(F, FAuxFlag);
        ReadDoubleFromFile(F, FAnchorageLength);
        ReadBooleanFromFile(F, FIsType2);
        if (v > 100) {
            ReadDoubleFromFile(F, FAuxValue4);
            ReadDoubleFromFile(F, FAuxValue5);
        }
        if (v > 101) {
            ReadBooleanFromFile(F, FIsSpecial);
            ReadDoubleFromFile(F, FFixedMaxNormalForce);
            ReadDoubleFromFile(F, FFixedMaxShear);
        }
        if (v > 102) {
            ReadStringFromFile(F, FName);
            ReadStringFromFile(F, FName2);
        } else {
            FName = "?";
        }
        if (v > 103) {
            ReadBooleanFromFile(F, FIsType3Or4);
            ReadDoubleFromFile(F, FPlateThickness);
            ReadDoubleFromFile(F, FPlateSize);
            ReadBooleanFromFile(F, FIsType3);
        } else {
            // Anchors stored before the anchor plate was kept had a 10 x 80 mm plate; with IsType3Or4
            // clear they read as type 1 unless special or type 2.
            FIsType3Or4 = false;
            FPlateThickness = 10;
            FPlateSize = 80;
            FIsType3 = true;
        }
    });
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
