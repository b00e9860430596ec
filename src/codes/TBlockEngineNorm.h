#pragma once
// The check class of a code whose station engine does the checks and keeps the governing cases in the
// bar's result block (the first-edition Eurocode 3 and the Eurocode 5 timber check). Such a class fills
// check 0 (the section checks of the position) and check 14 (the stability re-check) from its engine, so
// that the common position loop, the station ratios, the optimiser and the model file work for its code;
// every other check does not exist.

#include "codes/TCheckNorm.h"
#include "model/ShapeProperties.h"

namespace veltrik {

struct TBarRecord;

class TBlockEngineNorm : public TCheckNorm {
public:
    using TCheckNorm::TCheckNorm;

    long double CheckCompression(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckShearY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckShearZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckTorsion(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearAxialY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingShearAxialZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingAxialY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBendingAxialZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBiaxialBending(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckFlexuralBucklingZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBendingY(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBendingZ(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckBucklingBiaxial(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckTorsionalStability(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckTorsionalFlexuralBuckling(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBuckling(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBucklingAxial(TCheckDetail&) override { return NoSuchCheck; }
    long double CheckLateralTorsionalBucklingBiaxial(TCheckDetail&) override { return NoSuchCheck; }

    void KeepGoverning(TCheckDetail&) override {}
    // Partial factors, the tapered flag and the section values of the position (at the station height of a
    // tapered bar, computed for a section that asks for it, else as stored), handed to StorePositionValues;
    // the engine determines classes, strengths and effective values itself.
    void PreparePosition() override;
    void StoreStabilityDetail(int) override {}
    void LoadFromStream(BlockFile& F, int32_t Version) override { LoadBaseFromStream(F, Version); }
    void SaveToStream(BlockFile& F, int32_t Version, bool Flag) override { SaveBaseToStream(F, Version, Flag); }
    // The governing values live in the result block only.
    long double GoverningStabilityRatio(int) const override { return 0; }
    long double GoverningSectionRatio(int) const override { return 0; }

protected:
    // Writes the section values of the position where the code's engine reads them (the bar's record).
    virtual void StorePositionValues(TBarRecord& Bar, const TShapePropertyArray& Values) = 0;
};

} // namespace veltrik
