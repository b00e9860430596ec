#pragma once
// The calculation note of the CM 66 - additif 80 member check: per check the governing position and
// combination, the forces of that case and the plastic resistances with the factors psi, the reductions
// for axial and shear force, the buckling amplification and the lateral-torsional values, read from the
// bar's TCM66Norm object; and the two summary tables.

#include <string>

#include "codes/PrintCM66Family.h"

namespace veltrik {

class TCM66Norm;

class TPrintCM66Norm : public TPrintCM66FamilyNorm {
public:
    using TPrintCM66FamilyNorm::TPrintCM66FamilyNorm;

    bool PrintTension() override;
    bool PrintCompression() override;
    bool PrintBendingY() override { return Bending(true); }
    bool PrintBendingZ() override { return Bending(false); }
    bool PrintShearZ() override;
    bool PrintShearY() override;
    bool PrintTorsion() override { return false; }
    bool PrintBendingShearY() override { return false; }
    bool PrintBendingShearZ() override { return false; }
    // This code's checks 9 and 10 are bending with axial force, 11 and 12 bending with shear and axial force.
    bool PrintBendingShearAxialY() override { return BendingAxial(true); }
    bool PrintBendingShearAxialZ() override { return BendingAxial(false); }
    bool PrintBendingAxialY() override { return BendingAxialShear(true); }
    bool PrintBendingAxialZ() override { return BendingAxialShear(false); }
    bool PrintBiaxialBending() override;
    bool PrintFlexuralBucklingY() override { return FlexuralBuckling(true); }
    bool PrintFlexuralBucklingZ() override { return FlexuralBuckling(false); }
    bool PrintBucklingBendingY() override;
    bool PrintBucklingBendingZ() override { return false; }
    bool PrintBucklingBiaxial() override { return false; }
    bool PrintTorsionalStability() override { return false; }
    bool PrintTorsionalFlexuralBuckling() override { return false; }
    bool PrintLateralTorsionalBuckling() override;
    bool PrintLateralTorsionalBucklingAxial() override { return false; }
    bool PrintLateralTorsionalBucklingBiaxial() override;
    long double PrintStrengthSummary() override;
    long double PrintStabilitySummary() override;
    bool AcceptsNorm() const override;

private:
    TCM66Norm& Cm66() const;
    // M_p = [psi .] Z . sigma_e with the modulus named Modulus, and the value |Mp|.
    void PlasticMoment(TSep Move, const std::string& Lead, const std::string& Modulus, double Psi, double Mp);
    // The psi of the moment about y (Y) or z on its own line when it is not 0.
    void PsiLine(const std::string& Symbol, double Psi);
    // The psi lines of buckling with bending and of lateral-torsional buckling with bending about both axes.
    void PsiPair(double PsiY, double PsiZ);
    // n, eta and zeta of the lateral-torsional rule.
    void ExponentLine(TSep Move, double n, double Eta, double Zeta);
    // The lateral-torsional values of buckling with bending and of lateral-torsional buckling, from n, eta
    // and zeta to k_D and M_D.
    struct TLateralLines {
        double n, Eta, Zeta, LD, A, Iz, J, Ed, Gd, Hs, C1, C2, kD, MD;
    };
    void LateralLines(const TLateralLines& Values);
    bool Bending(bool AboutY);
    bool BendingAxial(bool AboutY);
    bool BendingAxialShear(bool AboutY);
    bool FlexuralBuckling(bool AboutY);
};

} // namespace veltrik
