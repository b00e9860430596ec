#include "connections/model/TMemberLoads.h"

#include "base/BlockFile.h"
#include "connections/model/ConnectionStream.h"

namespace veltrik {

void TChargeBarre::Assign(const TChargeBarre& source) {
    GuardedJointAssign("TChargeBarre", [&] {
        FN = source.FN;
        FM = source.FM;
        FV = source.FV;
        FMo = source.FMo;
        FVo = source.FVo;
        FCombinationName = source.FCombinationName;
    });
}

void TChargeBarre::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TChargeBarre", [&] {
        WriteIntegerToFile(F, kVersion);
        for (int i = 0; i < 2; ++i) {
            WriteDoubleToFile(F, FN[i]);
            WriteDoubleToFile(F, FM[i]);
            WriteDoubleToFile(F, FV[i]);
            WriteDoubleToFile(F, FMo[i]);
            WriteDoubleToFile(F, FVo[i]);
        }
        WriteStringToFile(F, FCombinationName);
    });
}

void TChargeBarre::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TChargeBarre", [&] {
        const int32_t v = ReadJointVersion(F, kVersion);
        for (int i = 0; i < 2; ++i) {
            ReadDoubleFromFile(F, FN[i]);
            ReadDoubleFromFile(F, FM[i]);
            ReadDoubleFromFile(F, FV[i]);
            if (v >= 101) {
                ReadDoubleFromFile(F, FMo[i]);
                ReadDoubleFromFile(F, FVo[i]);
            }
        }
        ReadStringFromFile(F, FCombinationName);
    });
}

double TSoudure::GetDimension(int index) const {
    if (index < 0 || index >= DimensionCount())
        return -1e99;
    return FDimensions[index];
}

void TSoudure::Assign(const TSoudure& source) {
    FThroat = source.FThroat;
    FDimensions = source.FDimensions;
    FValue60 = source.FValue60;
    FValue1 = source.FValue1;
}

void TSoudure::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TSoudure", [&] {
        WriteIntegerToFile(F, kVersion);
        WriteDoubleToFile(F, FThroat);
        WriteIntegerToFile(F, static_cast<int32_t>(FDimensions.size()));
        for (double d : FDimensions)
            WriteDoubleToFile(F, d);
        WriteDoubleToFile(F, FValue60);
        WriteIntegerToFile(F, FValue1);
    });
}

void TSoudure::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TSoudure", [&] {
        const int32_t v = ReadJointVersion(F, kVersion);
        ReadDoubleFromFile(F, FThroat);
        const int32_t n = ReadJointCount(F, 8);
        std::vector<double> dims(static_cast<size_t>(n));
        for (double& d : dims)
            ReadDoubleFromFile(F, d);
        FDimensions = std::move(dims);
        if (v >= 101) {
            ReadDoubleFromFile(F, FValue60);
            ReadIntegerFromFile(F, FValue1);
        }
    });
}

void TGroupeSoudure::Assign(const TGroupeSoudure& source) {
    CopyObjectList(source.FWelds, FWelds, [] { return std::make_unique<TSoudure>(); });
    FWeldsType = source.FWeldsType;
    FFlag = source.FFlag;
    FValue60 = source.FValue60;
    FValue1 = source.FValue1;
}

void TGroupeSoudure::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TGroupeSoudure", [&] {
        WriteIntegerToFile(F, kVersion);
        WriteObjectList(F, FWelds);
        WriteIntegerToFile(F, FWeldsType);
        WriteBooleanToFile(F, FFlag);
        WriteDoubleToFile(F, FValue60);
        WriteIntegerToFile(F, FValue1);
    });
}

void TGroupeSoudure::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TGroupeSoudure", [&] {
        const int32_t v = ReadJointVersion(F, kVersion);
        // Smallest weld record: version, throat, an empty dimension count.
        FWelds.clear();
        ReadObjectList(OK, F, FWelds, 16, [] { return std::make_unique<TSoudure>(); });
        ReadIntegerFromFile(F, FWeldsType);
        ReadBooleanFromFile(F, FFlag);
        if (v >= 101) {
            ReadDoubleFromFile(F, FValue60);
            ReadIntegerFromFile(F, FValue1);
        }
    });
}

} // namespace veltrik
