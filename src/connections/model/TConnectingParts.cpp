#include "connections/model/TConnectingParts.h"

#include "base/BlockFile.h"
#include "connections/model/ConnectionStream.h"
#include "model/TMateriaal.h"
#include "model/TSectie.h"

namespace veltrik {

TPlaqueCirculaire::TPlaqueCirculaire(TTubeFC* owner)
    : FOwner(owner), FMaterial(std::make_unique<TMateriaal>()), FBolts(std::make_unique<TGroupeBoulon>(this)) {}

TPlaqueCirculaire::~TPlaqueCirculaire() = default;

void TPlaqueCirculaire::Assign(const TPlaqueCirculaire& source) {
    GuardedJointAssign("TPlaqueCirculaire", [&] {
        FAuxText1 = source.FAuxText1;
        FAuxText2 = source.FAuxText2;
        FAuxFlag1 = source.FAuxFlag1;
        FAuxFlag2 = source.FAuxFlag2;
        FMaterial->Assign(*source.FMaterial);
        FBolts->Assign(*source.FBolts);
    });
}

void TPlaqueCirculaire::AssignElement(const TConnectionElement& source) {
    Assign(static_cast<const TPlaqueCirculaire&>(source));
}

void TPlaqueCirculaire::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TPlaqueCirculaire", [&] {
        WriteIntegerToFile(F, kVersion);
        WriteStringToFile(F, FAuxText1);
        WriteStringToFile(F, FAuxText2);
        WriteBooleanToFile(F, FAuxFlag1);
        WriteBooleanToFile(F, FAuxFlag2);
        FMaterial->WriteToFile(F);
        FBolts->WriteToStream(F);
    });
}

void TPlaqueCirculaire::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TPlaqueCirculaire", [&] {
        ReadJointVersion(F, kVersion);
        ReadStringFromFile(F, FAuxText1);
        ReadStringFromFile(F, FAuxText2);
        ReadBooleanFromFile(F, FAuxFlag1);
        ReadBooleanFromFile(F, FAuxFlag2);
        FMaterial->ReadFromFile(F);
        FBolts->ReadFromStream(OK, F);
    });
}

TConnectingTee::TConnectingTee()
    : FSection(std::make_unique<TSectie>()), FBolts1(std::make_unique<TGroupeBoulon>(this)),
      FBolts2(std::make_unique<TGroupeBoulon>(this)) {}

TConnectingTee::~TConnectingTee() = default;

void TConnectingTee::Assign(const TConnectingTee& source) {
    FAuxValues = source.FAuxValues;
    FPosition = source.FPosition;
    FSection->Assign(source.FSection.get());
    FBolts1->Assign(*source.FBolts1);
    FBolts2->Assign(*source.FBolts2);
}

void TConnectingTee::AssignElement(const TConnectionElement& source) {
    Assign(static_cast<const TConnectingTee&>(source));
}

void TConnectingTee::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TConnectingTee", [&] {
        WriteIntegerToFile(F, kVersion);
        for (double d : FAuxValues)
            WriteDoubleToFile(F, d);
        WriteIntegerToFile(F, FPosition);
        FSection->WriteToFile(F);
        FBolts1->WriteToStream(F);
        FBolts2->WriteToStream(F);
    });
}

void TConnectingTee::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TConnectingTee", kReadFromFileText, [&] {
        ReadJointVersion(F, kVersion);
        for (double& d : FAuxValues)
            ReadDoubleFromFile(F, d);
        ReadIntegerFromFile(F, FPosition);
        FSection->ReadFromFile(F);
        FBolts1->ReadFromStream(OK, F);
        StopIfFailed(OK);
        FBolts2->ReadFromStream(OK, F);
    });
}

TConnectingPlate::TConnectingPlate()
    : FBolts(std::make_unique<TGroupeBoulon>(this)), FWelds1(std::make_unique<TGroupeSoudure>()),
      FWelds2(std::make_unique<TGroupeSoudure>()), FMaterial(std::make_unique<TMateriaal>()) {}

TConnectingPlate::~TConnectingPlate() = default;

void TConnectingPlate::Assign(const TConnectingPlate& source) {
    FAuxValues = source.FAuxValues;
    FAuxInt1 = source.FAuxInt1;
    FAuxInt2 = source.FAuxInt2;
    FPosition = source.FPosition;
    FBolts->Assign(*source.FBolts);
    FWelds1->Assign(*source.FWelds1);
    FWelds2->Assign(*source.FWelds2);
    FMaterial->Assign(*source.FMaterial);
}

void TConnectingPlate::AssignElement(const TConnectionElement& source) {
    Assign(static_cast<const TConnectingPlate&>(source));
}

void TConnectingPlate::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TConnectingPlate", [&] {
        WriteIntegerToFile(F, kVersion);
        for (double d : FAuxValues)
            WriteDoubleToFile(F, d);
        WriteIntegerToFile(F, FAuxInt1);
        WriteIntegerToFile(F, FAuxInt2);
        WriteIntegerToFile(F, FPosition);
        FBolts->WriteToStream(F);
        FWelds1->WriteToStream(F);
        FWelds2->WriteToStream(F);
        FMaterial->WriteToFile(F);
    });
}

void TConnectingPlate::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TConnectingPlate", kReadFromFileText, [&] {
        ReadJointVersion(F, kVersion);
        for (double& d : FAuxValues)
            ReadDoubleFromFile(F, d);
        ReadIntegerFromFile(F, FAuxInt1);
        ReadIntegerFromFile(F, FAuxInt2);
        ReadIntegerFromFile(F, FPosition);
        FBolts->ReadFromStream(OK, F);
        StopIfFailed(OK);
        FWelds1->ReadFromStream(OK, F);
        StopIfFailed(OK);
        FWelds2->ReadFromStream(OK, F);
        StopIfFailed(OK);
        FMaterial->ReadFromFile(F);
    });
}

} // namespace veltrik
