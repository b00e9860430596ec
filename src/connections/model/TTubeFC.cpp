#include "connections/model/TTubeFC.h"

#include "base/BlockFile.h"
#include "base/MathHelpers.h"
#include "connections/model/ConnectionStream.h"
#include "connections/model/TBarre.h"
#include "connections/model/TConnectingParts.h"
#include "model/TSectie.h"

namespace veltrik {

TTubeFC::TTubeFC() : FSection(std::make_unique<TSectie>()) {}

TTubeFC::~TTubeFC() = default;

void TTubeFC::ResetLoads() {
    FLoads.clear();
    FLoads.push_back(std::make_unique<TChargeBarre>());
}

void TTubeFC::Assign(const TTubeFC& source) {
    GuardedJointAssign("TTubeFC", [&] {
        FIndexInConnection = source.FIndexInConnection;
        FFirstBar = source.FFirstBar;
        FSecondBar = source.FSecondBar;
        FSection->Assign(source.FSection.get());
        FRotated = source.FRotated;
        FWeldThroat = source.FWeldThroat;
        FAngle1 = source.FAngle1;
        FAngle2 = source.FAngle2;
        FLength = source.FLength;
        FEccentricity = source.FEccentricity;
        FTubeRole = source.FTubeRole;
        FTubeOrientation = source.FTubeOrientation;
        FTubeConnectionType = source.FTubeConnectionType;
        CopyLoadList(source.FLoads, FLoads);
        FElements.clear();
        for (const auto& e : source.FElements) {
            if (!SameClassName(e->ClassName(), "TPlaqueCirculaire"))
                continue;
            auto copy = std::make_unique<TPlaqueCirculaire>(this);
            copy->AssignElement(*e);
            FElements.push_back(std::move(copy));
        }
    });
}

void TTubeFC::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TTubeFC", [&] {
        WriteIntegerToFile(F, kVersion);
        WriteIntegerToFile(F, FConnectionIndex);
        WriteIntegerToFile(F, FIndexInConnection);
        WriteIntegerToFile(F, FFirstBar);
        WriteIntegerToFile(F, FSecondBar);
        FSection->WriteToFile(F);
        WriteBooleanToFile(F, FRotated);
        WriteIntegerToFile(F, FWeldThroat);
        WriteDoubleToFile(F, FAngle1);
        WriteDoubleToFile(F, FAngle2);
        WriteDoubleToFile(F, FLength);
        WriteDoubleToFile(F, FEccentricity);
        WriteIntegerToFile(F, FTubeRole);
        WriteIntegerToFile(F, FTubeOrientation);
        WriteIntegerToFile(F, FTubeConnectionType);
        WriteLoadList(F, FLoads);
        WriteIntegerToFile(F, static_cast<int32_t>(FElements.size()));
        for (const auto& e : FElements) {
            const bool circular = SameClassName(e->ClassName(), "TPlaqueCirculaire");
            WriteIntegerToFile(F, circular ? kCircularPlateCode : -1);
            if (circular)
                e->WriteToStream(F);
        }
    });
}

void TTubeFC::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TTubeFC", [&] {
        // One layout for every version.
        ReadJointVersion(F, kVersion);
        ReadIntegerFromFile(F, FConnectionIndex);
        ReadIntegerFromFile(F, FIndexInConnection);
        ReadIntegerFromFile(F, FFirstBar);
        ReadIntegerFromFile(F, FSecondBar);
        FSection->ReadFromFile(F);
        ReadBooleanFromFile(F, FRotated);
        ReadIntegerFromFile(F, FWeldThroat);
        ReadDoubleFromFile(F, FAngle1);
        ReadDoubleFromFile(F, FAngle2);
        ReadDoubleFromFile(F, FLength);
        ReadDoubleFromFile(F, FEccentricity);
        ReadIntegerFromFile(F, FTubeRole);
        ReadIntegerFromFile(F, FTubeOrientation);
        ReadIntegerFromFile(F, FTubeConnectionType);
        ReadLoadList(OK, F, FLoads);
        const int32_t m = ReadJointElementCount(F);
        for (int32_t i = 0; i < m; ++i) {
            int32_t code = 0;
            ReadIntegerFromFile(F, code);
            if (code != kCircularPlateCode)
                continue;
            auto plate = std::make_unique<TPlaqueCirculaire>(this);
            plate->ReadFromStream(OK, F);
            StopIfFailed(OK);
            FElements.push_back(std::move(plate));
        }
    });
}

bool TTubeFC::Matches(const TTubeFC& other) const {
    for (int k = 1; k <= 10; ++k)
        if (!SameWithin(FSection->GetDimension(k), other.FSection->GetDimension(k), 0.2))
            return false;
    return SameWithin(FAngle1, other.FAngle1, 0.02) && SameWithin(FAngle2, other.FAngle2, 0.02) &&
           FRotated == other.FRotated;
}

} // namespace veltrik
