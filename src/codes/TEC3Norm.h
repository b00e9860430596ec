#pragma once
// The check class of the first-edition Eurocode 3 (ENV 1993-1-1, check code 0). The engine of
// SteelCheckEC3Env does the checks and keeps the governing cases in the bar's result block; this class only
// lets the common position loop, the station ratios, the optimiser and the model file work for code 0.

#include "codes/TBlockEngineNorm.h"

namespace veltrik {

class TEC3Norm : public TBlockEngineNorm {
public:
    explicit TEC3Norm(int32_t BarNo) : TBlockEngineNorm(BarNo) {}
    const char* ClassName() const override { return "TEC3Norm"; }
    std::unique_ptr<TCheckNorm> Clone() const override { return std::unique_ptr<TCheckNorm>(new TEC3Norm(*this)); }

    // Check 0: every section check of the position by the engine (into the working block).
    long double CheckTension(TCheckDetail& Detail) override;
    // Check 14: the stability re-check of the position from its forces; the stored results of the design
    // run (block and station arrays) are left exactly as they were, and an error gives 0.
    long double CheckFlexuralBucklingY(TCheckDetail& Detail) override;

protected:
    // Into Section and the bar's record.
    void StorePositionValues(TBarRecord& Bar, const TShapePropertyArray& Values) override;
};

// ψ of the re-check from end moments in Nmm: MB / MA when |MA| > 0.001 and |MB / MA| <= 1, else MA / MB when
// |MB| > 0.001, else 1.
double EndMomentRatio(double MA, double MB);

std::unique_ptr<TCheckNorm> CreateEC3Norm(int32_t BarNo);

} // namespace veltrik
