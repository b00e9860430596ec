#include "model/LoadGroupFactors.h"

namespace veltrik {

TLoadGroupFactors LoadGroupFactorsOf(const TLastCCData& Record)
{
    return {Record.GammaUnfavourable, Record.GammaFavourable, Record.ServiceFactor, Record.ExtraFactor,
            Record.Psi0,              Record.Psi1,            Record.Psi2};
}

void SetLoadGroupFactors(TLastCCData& Record, const TLoadGroupFactors& Factors)
{
    Record.GammaUnfavourable = Factors[0];
    Record.GammaFavourable = Factors[1];
    Record.ServiceFactor = Factors[2];
    Record.ExtraFactor = Factors[3];
    Record.Psi0 = Factors[4];
    Record.Psi1 = Factors[5];
    Record.Psi2 = Factors[6];
}

} // namespace veltrik
