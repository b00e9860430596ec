#pragma once
// The Eurocode 5 check of one timber bar in the common check interface. The timber engine does the checks
// and keeps the governing cases in the bar's result block; this class fills two of the 24 checks from it,
// so that the common position loop, the station ratios, the optimiser and the model file work for timber.

#include "codes/TCheckNorm.h"

namespace veltrik {

constexpr char TEC5NormClassName[] = "TEC5Norm";

class TEC5Norm : public TCheckNorm {
public:
    explicit TEC5Norm(int32_t BarNo) : TCheckNorm(BarNo) {}
    const char* ClassName() const override { return TEC5NormClassName; }

    // Check 0: the largest of the seven section ratios of the position (into the working block only).
    long double CheckTension(TCheckDetail& Detail) override;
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
    // Check 14: the stability re-check of the position with its forces; the bar's block and station values
    // are left exactly as they were on every path, and a failure gives 0.
    long double CheckFlexuralBucklingY(TCheckDetail& Detail) override;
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
    // Partial factors, the tapered flag, and the object's section with the values of the position written
    // into the bar's record (the engine reads the bar table); Section keeps its stored values.
    void PreparePosition() override;
    void StoreStabilityDetail(int) override {}
    void LoadFromStream(BlockFile& F, int32_t Version) override { LoadBaseFromStream(F, Version); }
    void SaveToStream(BlockFile& F, int32_t Version, bool Flag) override { SaveBaseToStream(F, Version, Flag); }
    // The governing values of timber live in the result block only.
    long double GoverningStabilityRatio(int) const override { return 0; }
    long double GoverningSectionRatio(int) const override { return 0; }
};

std::unique_ptr<TCheckNorm> CreateEC5Norm(int32_t BarNo);

} // namespace veltrik
