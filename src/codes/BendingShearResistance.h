#pragma once
// The moment resistance of a cross-section under a shear force above half its plastic shear resistance,
// shared by the EN 1993-1-1 and ENV 1993-1-1 checks.

namespace veltrik {

// The plates that carry the shear (the web of an I section, both webs of a box): their area and their
// thickness (all webs together).
struct TShearPlates {
    double Area = 0;
    double Thickness = 0;
};

struct TBendingShearResistance {
    double MVRd = 0; // N mm
    double Rho = 0;  // the reduction factor as used
};

// EN 1993-1-1 6.2.8 (3), ENV 1993-1-1 5.4.7 (3): the shear area works at the reduced yield strength
// (1 - rho) f_y. Where the section resists plastically (Plastic) and its shear plates are known, only their
// share of W_pl loses strength: M_V,Rd = (W_pl - rho A_w² / (4 t_w)) f_y / gamma_M0 (EN 6.2.8 (5), ENV
// 5.4.7 (4)), never above M_c,Rd, with rho kept just below the value that would leave nothing of W_pl.
// Otherwise the reduced strength is taken over the whole section: (1 - rho) M_c,Rd, on the safe side.
TBendingShearResistance MomentResistanceWithShear(double McRd, bool Plastic, double Wpl, const TShearPlates& Plates,
                                                  double Rho, double Fy, double GammaM0);

} // namespace veltrik
