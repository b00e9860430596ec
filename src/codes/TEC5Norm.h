#pragma once
// The Eurocode 5 check of one timber bar in the common check interface. The timber engine does the checks
// and keeps the governing cases in the bar's result block; this class fills two of the 24 checks from it,
// so that the common position loop, the station ratios, the optimiser and the model file work for timber.

#include "codes/TBlockEngineNorm.h"

namespace veltrik {

constexpr char TEC5NormClassName[] = "TEC5Norm";

class TEC5Norm : public TBlockEngineNorm {
public:
    explicit TEC5Norm(int32_t BarNo) : TBlockEngineNorm(BarNo) {}
    const char* ClassName() const override { return TEC5NormClassName; }
    std::unique_ptr<TCheckNorm> Clone() const override { return std::unique_ptr<TCheckNorm>(new TEC5Norm(*this)); }

    // Check 0: the largest of the seven section ratios of the position (into the working block only).
    long double CheckTension(TCheckDetail& Detail) override;
    // Check 14: the stability re-check of the position with its forces; the bar's block and station values
    // are left exactly as they were on every path, and a failure gives 0.
    long double CheckFlexuralBucklingY(TCheckDetail& Detail) override;

protected:
    // Into the bar's record (the engine reads the bar table); Section keeps its stored values.
    void StorePositionValues(TBarRecord& Bar, const TShapePropertyArray& Values) override;
};

} // namespace veltrik
