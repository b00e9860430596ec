#include "connections/model/TBarre.h"

#include <cmath>

#include "base/BlockFile.h"
#include "base/MathHelpers.h"
#include "connections/model/ConnectionStream.h"
#include "model/TSectie.h"

namespace veltrik {

void WriteLoadList(BlockFile& F, const std::vector<std::unique_ptr<TChargeBarre>>& loads) {
    WriteObjectList(F, loads);
}

void ReadLoadList(bool& OK, BlockFile& F, std::vector<std::unique_ptr<TChargeBarre>>& loads) {
    // Smallest load record: version, six forces, an empty name.
    ReadObjectList(OK, F, loads, 4 + 6 * 8 + 4, [] { return std::make_unique<TChargeBarre>(); });
}

void CopyLoadList(const std::vector<std::unique_ptr<TChargeBarre>>& from,
                  std::vector<std::unique_ptr<TChargeBarre>>& to) {
    CopyObjectList(from, to, [] { return std::make_unique<TChargeBarre>(); });
}

TBarre::TBarre() : FSection(std::make_unique<TSectie>()), FWeldGroup(std::make_unique<TGroupeSoudure>()) {}

TBarre::~TBarre() = default;

void TBarre::ResetLoads() {
    FLoads.clear();
    FLoads.push_back(std::make_unique<TChargeBarre>());
}

void TBarre::Assign(const TBarre& source) {
    FAngle = source.FAngle;
    FAngle2 = source.FAngle2;
    FLength = source.FLength;
    FUpperLength = source.FUpperLength;
    FFirstBar = source.FFirstBar;
    FSecondBar = source.FSecondBar;
    FTransverse = source.FTransverse;
    FColumn = source.FColumn;
    FWithUpperCope = source.FWithUpperCope;
    FWithLowerCope = source.FWithLowerCope;
    for (int i = 0; i < 3; ++i) {
        FUpperCope[i] = source.FUpperCope[i];
        FLowerCope[i] = source.FLowerCope[i];
    }
    FPinnedBeam = source.FPinnedBeam;
    FFriction = source.FFriction;
    GuardedJointAssign("TBarre", [&] {
        FWeldGroup->Assign(*source.FWeldGroup);
        FSection->Assign(source.FSection.get());
        CopyLoadList(source.FLoads, FLoads);
        FElements.clear();
        for (const auto& e : source.FElements)
            if (auto copy = CopyElement(*e, this))
                FElements.push_back(std::move(copy));
        FWeldThroat1 = source.FWeldThroat1;
        FWeldThroat2 = source.FWeldThroat2;
        FEccentricity = source.FEccentricity;
        FGap = source.FGap;
        for (int i = 0; i < 3; ++i)
            FDirection[i] = source.FDirection[i];
    });
}

void TBarre::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TBarre", [&] {
        WriteIntegerToFile(F, kVersion);
        WriteIntegerToFile(F, FConnectionIndex);
        WriteIntegerToFile(F, FFirstBar);
        FSection->WriteToFile(F);
        WriteDoubleToFile(F, FAngle);
        WriteDoubleToFile(F, FLength);
        WriteDoubleToFile(F, FUpperLength);
        WriteLoadList(F, FLoads);
        WriteIntegerToFile(F, FSecondBar);
        WriteIntegerToFile(F, FWeldThroat1);
        WriteIntegerToFile(F, FWeldThroat2);
        WriteDoubleToFile(F, FEccentricity);
        WriteDoubleToFile(F, FGap);
        WriteIntegerToFile(F, static_cast<int32_t>(FElements.size()));
        for (const auto& e : FElements) {
            const TElementClass* cls = FindElementClass(e->ClassName());
            WriteIntegerToFile(F, cls ? cls->Code : -1);
            if (cls)
                e->WriteToStream(F);
        }
        WriteBooleanToFile(F, FWithUpperCope);
        for (double d : FUpperCope)
            WriteDoubleToFile(F, d);
        WriteBooleanToFile(F, FWithLowerCope);
        for (double d : FLowerCope)
            WriteDoubleToFile(F, d);
        WriteBooleanToFile(F, FTransverse);
        WriteDoubleToFile(F, FAngle2);
        WriteBooleanToFile(F, FPinnedBeam);
        WriteDoubleToFile(F, FFriction);
        WriteBooleanToFile(F, FColumn);
        for (double d : FDirection)
            WriteDoubleToFile(F, d);
        FWeldGroup->WriteToStream(F);
    });
}

void TBarre::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TBarre", [&] {
        const int32_t v = ReadJointVersion(F, kVersion);
        ReadIntegerFromFile(F, FConnectionIndex);
        ReadIntegerFromFile(F, FFirstBar);
        FSection->ReadFromFile(F);
        ReadDoubleFromFile(F, FAngle);
        ReadDoubleFromFile(F, FLength);
        ReadDoubleFromFile(F, FUpperLength);
        ReadLoadList(OK, F, FLoads);
        if (v >= 101)
            ReadIntegerFromFile(F, FSecondBar);
        if (v >= 102) {
            ReadIntegerFromFile(F, FWeldThroat1);
            ReadIntegerFromFile(F, FWeldThroat2);
            ReadDoubleFromFile(F, FEccentricity);
            ReadDoubleFromFile(F, FGap);
            const int32_t m = ReadJointElementCount(F);
            for (int32_t i = 0; i < m; ++i) {
                int32_t code = 0;
                ReadIntegerFromFile(F, code);
                const TElementClass* cls = FindElementClass(code);
                if (!cls)
                    continue;
                auto element = cls->Create(this);
                element->ReadFromStream(OK, F);
                StopIfFailed(OK);
                FElements.push_back(std::move(element));
            }
        }
        if (v >= 103) {
            ReadBooleanFromFile(F, FWithUpperCope);
            for (double& d : FUpperCope)
                ReadDoubleFromFile(F, d);
            ReadBooleanFromFile(F, FWithLowerCope);
            for (double& d : FLowerCope)
                ReadDoubleFromFile(F, d);
            ReadBooleanFromFile(F, FTransverse);
            ReadDoubleFromFile(F, FAngle2);
        }
        if (v >= 104)
            ReadBooleanFromFile(F, FPinnedBeam);
        FFriction = 0.5;
        if (v >= 105)
            ReadDoubleFromFile(F, FFriction);
        if (v >= 106) {
            ReadBooleanFromFile(F, FColumn);
            for (double& d : FDirection)
                ReadDoubleFromFile(F, d);
        }
        if (v >= 107) {
            FWeldGroup->ReadFromStream(OK, F);
            StopIfFailed(OK);
        }
    });
}

bool TBarre::Matches(const TBarre& other, bool mode) const {
    for (int k = 1; k <= 10; ++k)
        if (!SameWithin(FSection->GetDimension(k), other.FSection->GetDimension(k), 0.1))
            return false;
    if (!SameWithin(FAngle, other.FAngle, 0.01))
        return false;
    if (FPinnedBeam != other.FPinnedBeam)
        return false;
    const bool bothSingle = SameWithin(FUpperLength, 0, 0.001) && SameWithin(other.FUpperLength, 0, 0.001);
    const bool bothDouble = FUpperLength > 0.001 && other.FUpperLength > 0.001;
    if (!bothSingle && !bothDouble)
        return false;
    if (mode && FColumn) {
        bool allSet = true;
        for (int i = 0; i < 3; ++i)
            allSet = allSet && FDirection[i] > -50 && other.FDirection[i] > -50;
        if (allSet)
            for (int i = 0; i < 3; ++i)
                if (!SameWithin(FDirection[i], other.FDirection[i], 0.001))
                    return false;
    }
    return true;
}

namespace {

// The classes placed on a member by a position code; the others are found by class alone.
const char* const kPlacedClasses[] = {"TJarret", "TRaidisseur", "TCorniere", "TRaidisseurPlaqueDeFin",
                                      "TRaidisseurPoteau", "TPlatBoulonneSemelle", "TConnectingTee",
                                      "TConnectingPlate"};
// The earlier base plate is deliberately absent: a lookup never finds it.
const char* const kUnplacedClasses[] = {"TPlaqueDeBout", "TPlaqueSurAme", "TPlaqueDeBase2", "TBeche",
                                        "TBaseDePoteau", "TPlatDeFin", "TPlatTransverse", "TPlatBoulonneAme",
                                        "TPlaqueArriere", "TPlaqueCirculaire"};

template <size_t N>
bool NameInList(const std::string& name, const char* const (&list)[N]) {
    for (const char* n : list)
        if (SameClassName(name, n))
            return true;
    return false;
}

} // namespace

int TBarre::FindElement(const std::string& className, int32_t position) const {
    const bool placed = NameInList(className, kPlacedClasses);
    if (!placed && !NameInList(className, kUnplacedClasses))
        return -1;
    for (size_t i = 0; i < FElements.size(); ++i) {
        if (!SameClassName(FElements[i]->ClassName(), className))
            continue;
        if (!placed || FElements[i]->GetPosition() == position)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace veltrik
