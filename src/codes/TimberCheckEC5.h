#pragma once
// The Eurocode 5 (EN 1995-1-1) check of timber bars, whatever steel code is in force: per station seven
// section checks (6.1.2 to 6.1.7, 6.2.3, 6.2.4) and two stability checks (6.3.2 flexural buckling, 6.3.3
// lateral-torsional buckling); per bar the governing case of each in its TTimberResultBlock, per station the
// largest ratios and the forces that governed, in BarResultBlocks.
//
// Station arrays of BarResultBlocks (element base + s, s = 1..11):
//   659 section ratio, 670 stability ratio (the same series the common check loop keeps for every code),
//   747 C1 of the governing stability case, 813 N (kN) and 824 M_y (kNm) of the governing buckling case,
//   857 M_z (kNm) of that case, 868 its buckling ratio, 802 M_y (kNm) of the governing lateral-torsional
//   case, 879 its ratio.
// The model file keeps the first five of these (659, 670, 747, 813, 824): the ratios the plots and the
// dialogs show, the C1 that a re-check by the check object (the optimiser) needs besides its own forces, and
// N and M_y of the buckling case. The reader takes the two other inputs of a stability re-check (857, 802)
// from the forces that governed each station's stability in the bar's check object.
//
// A zero section property, length or restraint spacing makes the checks of that station not computable:
// the station gets -2 (when nothing larger was found) and the run goes on.

#include <cstdint>
#include <stdexcept>

#include "model/TFixedSectionRecord.h"

namespace veltrik {

// Station element bases of the timber engine in a BarResultBlocks block.
namespace timberstation {
constexpr int32_t SectionRatio = 659;
constexpr int32_t StabilityRatio = 670;
constexpr int32_t C1 = 747;
constexpr int32_t BucklingN = 813;
constexpr int32_t BucklingMy = 824;
constexpr int32_t BucklingMz = 857;
constexpr int32_t BucklingRatio = 868;
constexpr int32_t LtbMy = 802;
constexpr int32_t LtbRatio = 879;
// The five series the model file stores, in its order.
constexpr int32_t Stored[5] = {SectionRatio, StabilityRatio, C1, BucklingN, BucklingMy};
} // namespace timberstation

// A formula of the check met a zero divisor or a root of a negative number.
class ETimberNotComputable : public std::runtime_error {
public:
    ETimberNotComputable() : std::runtime_error("timber check not computable") {}
};

// Material kind 3 (timber) and shape code 1 to 11.
bool IsTimberSectionCheckable(const TFixedSectionRecord& Section);

// Checks combination Index (1-based) for every timber bar (BarNo 0) or bar BarNo, from the station forces in
// BarWorkBlocks; then runs each bar's TEC5Norm through the common position loop.
void RunTimberChecksForCombination(int32_t Index, int32_t BarNo);

// The seven section checks at the station (forces in kN and kNm, N positive in tension); updates groups 1
// to 7 of the working block; the largest ratio (0 when none). Throws ETimberNotComputable.
double CheckTimberSectionAtStation(int32_t Bar, int32_t Station, double N, double Vy, double Vz, double Mt, double My,
                                   double Mz);
void CheckTimberBarResistance(int32_t Bar);

// The two stability checks at the station with TimberC1; updates groups 8 and 9; the larger ratio, and each
// ratio apart (0 when a check does not run). Throws ETimberNotComputable.
double CheckTimberStabilityAtStation(int32_t Bar, int32_t Station, double& BucklingRatio, double N, double Vy,
                                     double Vz, double Mt, double My, double Mz, double& LtbRatio);

// C1 = 5.5 - 3.3 psi + 0.94 psi^2, at most 7.226 (2.3 pi); moments in kNm. Sets TimberC1.
double ComputeTimberC1(double Ma, double Mb);
// C1 of the station from the end moments of its segment between lateral restraints. Sets TimberC1.
double ComputeStationTimberC1(int32_t Bar, int32_t Station);
void CheckTimberStabilityOfBar(int32_t Bar);

// The stability checks again from the forces kept per station (all stations, or only Station).
void RecheckTimberStability(int32_t Bar, bool ResetCombination, bool OneStation, int32_t Station);

} // namespace veltrik
