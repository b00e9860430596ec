// ANSI/AISC 360-10 strength checks of one position: tension (D2), the squash load, flexure (F2 to F11),
// shear (G2, G4 to G7), torsion of hollow sections (H3.1) and the combined forces (H1.1, H3.2). The
// resistance factor is 0.9 throughout except the web shear of rolled I shapes of G2.1(a) (1.0).

#include <algorithm>
#include <cmath>

#include "codes/AISCNorm.h"
#include "model/SteelSectionData.h"

namespace veltrik {

namespace {

using aisc::Negligible;
using aisc::Phi;
// Cv of G2-3 to G2-5 for the width-to-thickness ratio Lambda.
double AISCWebShearCoefficient(double Lambda, double kv, double E, double Fy)
{
    const double root = CheckRoot(kv * E / Fy);
    if (Lambda <= 1.1 * root)
        return 1.0;
    if (Lambda <= 1.37 * root)
        return 1.1 * root / Lambda;
    return 1.51 * kv * E / (Lambda * Lambda * Fy);
}

// The elastic modulus of a rectangular tube whose compressed wall (Width, thickness t) is slender, with the
// effective width of F7-4 in place of the wall; Depth across the axis, I the gross second moment. The first
// moment of the gross section about the far fibre is A Depth / 2 for the doubly symmetric tube. Aeff: the
// effective area.
double AISCTubeEffectiveModulus(double A, double I, double Width, double t, double Depth, double k, double& Aeff)
{
    const double be = std::min(Width, 1.92 * t * k * (1 - 0.38 * k / CheckDivide(Width, t)));
    const double removed = (Width - be) * t;
    Aeff = A - removed;
    const double zc = CheckDivide(A * Depth / 2 - removed * (Depth - t / 2), Aeff);
    const double Ir = (Width - be) * t * t * t / 12 + removed * std::pow(Depth - zc - t / 2, 2);
    const double Ieff = I + A * std::pow(Depth / 2 - zc, 2) - Ir;
    return CheckDivide(Ieff, std::max(Depth - zc, zc));
}

} // namespace

long double TAISCNorm::CheckTension(TCheckDetail& Detail)
{
    auto& d = static_cast<TAISCDetailResultatenPos&>(Detail);
    if (N <= 0)
        return 0;
    d.TenPn = A * Fy; // D2-1
    d.TenA = A;
    d.TenSlendernessY = LambdaY;
    d.TenSlendernessZ = LambdaZ;
    return CheckDivide(std::fabs(N), Phi * d.TenPn);
}

long double TAISCNorm::CheckCompression(TCheckDetail& Detail)
{
    auto& d = static_cast<TAISCDetailResultatenPos&>(Detail);
    if (N >= 0)
        return 0;
    d.CompA = A;
    d.CompPn = A * Fy;
    d.CompSlendernessY = LambdaY;
    d.CompSlendernessZ = LambdaZ;
    return CheckDivide(std::fabs(N), Phi * d.CompPn);
}

double TAISCNorm::BendingStrengthY(TAISCDetailResultatenPos& d)
{
    const uint8_t imposed = Section.Bytes[TFixedSectionRecord::kImposedClassY];
    if (imposed != 0)
        d.BendYFlangeClass = d.BendYWebClass = imposed;
    else
        ClassifyFlexureY(d.BendYFlangeClass, d.BendYWebClass);
    d.BendYMn = d.BendYMn1 = d.BendYMn2 = d.BendYMn3 = 0;
    d.BendYLambdaPF = d.BendYLambdaF = d.BendYLambdaRF = d.BendYAw = 0;
    d.BendYKc = 0.35;
    d.BendYSc = WelY;
    AeffY = A;
    const double k = CheckRoot(CheckDivide(E, Fy));
    const double Mp = Fy * WplY;
    const double My1 = Fy * WelY;
    const int fc = d.BendYFlangeClass;
    const int wc = d.BendYWebClass;
    const auto compact = [](int c) { return c == 1 || c == 2; };
    switch (Shape()) {
    case 1:
        if (L * H / (B * B) <= 0.08 * E / Fy)
            d.BendYMn1 = std::min(Mp, 1.6 * My1); // F11-1
        d.BendYMn = d.BendYMn1;
        break;
    case 2:
    case 3: {
        const bool stemCompressed = (Shape() == 2 && My >= 0) || (Shape() == 3 && My < 0);
        d.BendYMn1 = std::min(Mp, stemCompressed ? My1 : 1.6 * My1);
        const double lambda = CheckDivide(B, 2 * Tf);
        const double Sxc = d.BendYSc;
        d.BendYMn3 = d.BendYMn1;
        if (fc == 3)
            d.BendYMn3 = (1.19 - 0.50 * lambda * CheckRoot(Fy / E)) * Fy * Sxc; // F9-6
        else if (fc == 4)
            d.BendYMn3 = 0.69 * E * Sxc / (lambda * lambda); // F9-7
        d.BendYMn = std::min(d.BendYMn1, d.BendYMn3);
        break;
    }
    case 4: {
        const double lw = CheckDivide(WebH, Tw);
        const double lf = CheckDivide(B, 2 * Tf);
        const double kc = std::min(0.76, std::max(0.35, 4 / CheckRoot(lw)));
        d.BendYKc = kc;
        d.BendYLambdaF = lf;
        d.BendYLambdaW = lw;
        d.BendYLambdaPF = 0.38 * k;
        d.BendYLambdaRF = FabricationKind() != 0 ? 0.95 * CheckRoot(kc * E / (0.7 * Fy)) : 1.0 * k;
        const double lpf = d.BendYLambdaPF, lrf = d.BendYLambdaRF;
        if (compact(wc)) {
            // F2, F3
            if (compact(fc))
                d.BendYMn = Mp;
            else if (fc == 3)
                d.BendYMn = Mp - (Mp - 0.7 * My1) * (lf - lpf) / (lrf - lpf); // F3-1
            else
                d.BendYMn = 0.9 * E * kc * WelY / (lf * lf); // F3-2
            d.BendYMn1 = d.BendYMn;
        } else if (wc == 3) {
            // F4
            d.BendYLambdaPW = 3.76 * k;
            d.BendYLambdaRW = 5.7 * k;
            const double ratio = Mp / My1;
            double rpc = ratio;
            if (lw > d.BendYLambdaPW)
                rpc = ratio - (ratio - 1) * (lw - d.BendYLambdaPW) / (d.BendYLambdaRW - d.BendYLambdaPW);
            rpc = std::min(rpc, ratio);
            d.BendYRpc = rpc;
            d.BendYMn1 = rpc * My1; // F4-1
            d.BendYMn3 = d.BendYMn1;
            if (fc == 3)
                d.BendYMn3 = rpc * My1 - (rpc * My1 - 0.7 * Fy * WelY) * (lf - lpf) / (lrf - lpf); // F4-13
            else if (fc == 4)
                d.BendYMn3 = 0.9 * E * kc * WelY / (lf * lf); // F4-14
            d.BendYMn = std::min(d.BendYMn1, d.BendYMn3);
        } else {
            // F5
            d.BendYAw = std::min(10.0, CheckDivide(WebH * Tw, B * Tf));
            const double aw = d.BendYAw;
            d.BendYRpg = std::min(1.0, 1 - aw / (1200 + 300 * aw) * (lw - 5.7 * k)); // F5-6
            const double rpg = d.BendYRpg;
            d.BendYMn1 = rpg * My1; // F5-1
            d.BendYMn3 = d.BendYMn1;
            if (fc == 3)
                d.BendYMn3 = rpg * My1 - 0.3 * rpg * My1 * (lf - lpf) / (lrf - lpf); // F5-3
            else if (fc == 4)
                d.BendYMn3 = 0.9 * rpg * E * kc * WelY / (lf * lf); // F5-8
            d.BendYMn = std::min(d.BendYMn1, d.BendYMn3);
        }
        break;
    }
    case 6: {
        d.BendYMn1 = 1.5 * My1; // F10-1
        d.BendYMn3 = d.BendYMn1;
        const double bt = My >= 0 ? CheckDivide(B, Tf) : CheckDivide(H, Tw);
        const double Sc = WelY;
        if (fc == 4 || wc == 4)
            d.BendYMn3 = 0.71 * E * Sc / (bt * bt); // F10-8
        else if (!(compact(fc) && compact(wc)))
            d.BendYMn3 = Fy * Sc * (2.43 - 1.72 * bt * CheckRoot(Fy / E)); // F10-7
        d.BendYMn = std::min(d.BendYMn1, d.BendYMn3);
        break;
    }
    case 8:
        if (compact(fc) && compact(wc))
            d.BendYMn = d.BendYMn1 = Mp;
        break;
    case 9:
    case 13: {
        if (wc == 4)
            break;
        const double b = FlangeB, tf = Tf, h = WebH, tw = Tw, dd = H;
        d.BendYMn1 = Mp;
        d.BendYMn2 = d.BendYMn3 = Mp;
        if (fc == 3)
            d.BendYMn2 = std::min(Mp, Mp - (Mp - My1) * (3.57 * CheckDivide(b, tf) * CheckRoot(Fy / E) - 4.0)); // F7-2
        else if (fc == 4) {
            d.BendYSc = AISCTubeEffectiveModulus(A, Iy, b, tf, dd, k, AeffY); // F7-3, F7-4
            d.BendYMn2 = Fy * d.BendYSc;
        }
        if (wc == 3)
            d.BendYMn3 = std::min(Mp, Mp - (Mp - My1) * (0.305 * CheckDivide(h, tw) * CheckRoot(Fy / E) - 0.738)); // F7-5
        d.BendYMn = std::min({d.BendYMn1, d.BendYMn2, d.BendYMn3});
        break;
    }
    case 10:
        d.BendYMn = d.BendYMn1 = std::min(Mp, 1.6 * My1);
        break;
    case 11:
        d.BendYMn = RoundTubeFlexure(fc, d.BendYMn1, d.BendYMn3);
        break;
    default:
        break;
    }
    return d.BendYMn;
}

double TAISCNorm::RoundTubeFlexure(int FlangeClass, double& Mn1, double& Mn3) const
{
    // F8 applies below D/t = 0.45 E/Fy; beyond it there is no strength.
    const double dt = CheckDivide(H, Tw);
    if (!(dt < 0.45 * E / Fy))
        return 0;
    Mn1 = Fy * WplY; // F8-1
    Mn3 = Mn1;
    if (FlangeClass == 3)
        Mn3 = (0.021 * E / dt + Fy) * WelY; // F8-2
    else if (FlangeClass == 4)
        Mn3 = 0.33 * E * WelY / dt; // F8-3
    return std::min(Mn1, Mn3);
}

long double TAISCNorm::CheckBendingY(TCheckDetail& Detail)
{
    auto& d = static_cast<TAISCDetailResultatenPos&>(Detail);
    double Mn = 0;
    d.BendYFailed = false;
    try {
        Mn = BendingStrengthY(d);
    } catch (...) {
        d.BendYFailed = true;
        return NotComputable;
    }
    return CheckDivide(std::fabs(My), Phi * Mn);
}

double TAISCNorm::BendingStrengthZ(TAISCDetailResultatenPos& d)
{
    const uint8_t imposed = Section.Bytes[TFixedSectionRecord::kImposedClassZ];
    if (imposed != 0)
        d.BendZFlangeClass = d.BendZWebClass = imposed;
    else
        ClassifyFlexureZ(d.BendZFlangeClass, d.BendZWebClass);
    d.BendZMn = d.BendZMn1 = d.BendZMn2 = d.BendZMn3 = 0;
    d.BendZSc = WelZ;
    AeffZ = A;
    const double k = CheckRoot(CheckDivide(E, Fy));
    const double Mp = Fy * WplZ;
    const double My1 = Fy * WelZ;
    const int fc = d.BendZFlangeClass;
    const int wc = d.BendZWebClass;
    const auto flangeF6 = [&] {
        // F6 with the slenderness values of the flange as the check about y left them.
        d.BendZMn1 = std::min(Mp, 1.6 * My1);
        d.BendZMn3 = d.BendZMn1;
        const double l = d.BendYLambdaF, lpf = d.BendYLambdaPF, lrf = d.BendYLambdaRF;
        if (fc == 3)
            d.BendZMn3 = Mp - (Mp - 0.7 * My1) * CheckDivide(l - lpf, lrf - lpf); // F6-2
        else if (fc == 4)
            d.BendZMn3 = 0.69 * E * CheckDivide(WelZ, l * l); // F6-3, F6-4
        d.BendZMn = std::min(d.BendZMn1, d.BendZMn3);
    };
    switch (Shape()) {
    case 1:
    case 10:
        d.BendZMn = d.BendZMn1 = std::min(Mp, 1.6 * My1);
        break;
    case 4:
    case 16:
        flangeF6();
        break;
    case 6: {
        d.BendZMn1 = 1.5 * My1;
        d.BendZMn3 = d.BendZMn1;
        if (Mz < 0 && !(fc == 2 && wc == 2)) {
            const double bt = CheckDivide(std::max(B, H), Tw);
            if (fc == 4 || wc == 4)
                d.BendZMn3 = 0.71 * E * WelZ / (bt * bt);
            else
                d.BendZMn3 = Fy * WelZ * (2.43 - 1.72 * bt * CheckRoot(Fy / E));
        }
        d.BendZMn = std::min(d.BendZMn1, d.BendZMn3);
        break;
    }
    case 8: {
        const double lw = CheckDivide(WebH, Tw);
        const double kc = std::min(0.76, std::max(0.35, 4 / CheckRoot(lw)));
        d.BendYKc = kc;
        d.BendYLambdaPF = 0.38 * k;
        d.BendYLambdaRF = FabricationKind() != 0 ? 0.95 * CheckRoot(kc * E / (0.7 * Fy)) : 1.0 * k;
        d.BendYLambdaF = CheckDivide(FlangeB, Tf);
        d.BendYLambdaW = lw;
        flangeF6();
        break;
    }
    case 9:
    case 13: {
        if (fc == 4)
            break;
        const double h = WebH, tw = Tw, b = B, b1 = FlangeB, tf = Tf;
        d.BendZMn1 = Mp;
        d.BendZMn2 = d.BendZMn3 = Mp;
        if (wc == 3)
            d.BendZMn2 = std::min(Mp, Mp - (Mp - My1) * (3.57 * CheckDivide(h, tw) * CheckRoot(Fy / E) - 4.0));
        else if (wc == 4) {
            d.BendZSc = AISCTubeEffectiveModulus(A, Iz, h, tw, b, k, AeffZ);
            d.BendZMn2 = Fy * d.BendZSc;
        }
        if (fc == 3)
            d.BendZMn3 = std::min(Mp, Mp - (Mp - My1) * (0.305 * CheckDivide(b1, tf) * CheckRoot(Fy / E) - 0.738));
        d.BendZMn = std::min({d.BendZMn1, d.BendZMn2, d.BendZMn3});
        break;
    }
    case 11:
        // A round tube bends alike about every axis.
        d.BendZMn = RoundTubeFlexure(fc, d.BendZMn1, d.BendZMn3);
        break;
    default:
        break;
    }
    return d.BendZMn;
}

long double TAISCNorm::CheckBendingZ(TCheckDetail& Detail)
{
    auto& d = static_cast<TAISCDetailResultatenPos&>(Detail);
    if (Shape() == 2 || Shape() == 3) {
        if (!Negligible(Mz))
            return NotComputable;
        return std::fabs(Mz) / Phi;
    }
    double Mn = 0;
    try {
        Mn = BendingStrengthZ(d);
    } catch (...) {
        return NotComputable;
    }
    return CheckDivide(std::fabs(Mz), Phi * Mn);
}

double TAISCNorm::ShearStrength(bool Y, TAISCDetailResultatenPos& d)
{
    const int shape = Shape();
    const double hw = CheckDivide(WebH, Tw);
    const double k = CheckRoot(CheckDivide(E, Fy));
    double kv = 1.2, Aw = A, Cv = 1.0;
    double Vn = 0;
    if (shape == 11) {
        // G6 with the length-independent buckling stress of G6-2b alone, which never exceeds the larger of
        // the two. The detail keeps that stress as Cv and Fcr as kv.
        const double dt = CheckDivide(H, Tw);
        const double elastic = 0.78 * E / std::pow(dt, 1.5);
        const double Fcr = std::min(0.6 * Fy, elastic); // G6-2b
        Cv = elastic;
        kv = Fcr;
        Vn = Fcr * A / 2; // G6-1
    } else if (Y) {
        switch (shape) {
        case 1:
            Aw = 2.0 / 3 * A;
            break;
        case 2:
        case 3:
            Aw = B * Tf, Cv = AISCWebShearCoefficient(CheckDivide(B, Tf), kv, E, Fy);
            break;
        case 4:
        case 8:
        case 16:
            Aw = 2 * B * Tf, Cv = AISCWebShearCoefficient(CheckDivide(B, Tf), kv, E, Fy);
            break;
        case 6:
            Aw = B * Tf;
            break;
        case 9:
        case 13:
            kv = 5, Aw = 2 * FlangeB * Tf, Cv = AISCWebShearCoefficient(CheckDivide(FlangeB, Tf), kv, E, Fy);
            break;
        case 10:
            Aw = 0.5 * A;
            break;
        default:
            break;
        }
    } else {
        const bool stockyIWeb = (shape == 4 || shape == 16) && hw <= 2.24 * k;
        switch (shape) {
        case 1:
            Aw = 2.0 / 3 * A;
            break;
        case 2:
        case 3:
        case 6:
            Aw = H * Tw;
            break;
        case 4:
        case 8:
        case 16:
            kv = hw < 260 ? 5 : 1.2;
            Aw = H * Tw;
            break;
        case 9:
        case 13:
            kv = 5, Aw = 2 * WebH * Tw;
            break;
        case 10:
            Aw = 0.5 * A;
            break;
        default:
            break;
        }
        switch (shape) {
        case 2:
        case 3:
        case 4:
        case 8:
        case 9:
        case 13:
        case 16:
            Cv = stockyIWeb ? 1.0 : AISCWebShearCoefficient(hw, kv, E, Fy);
            break;
        default:
            break;
        }
        // G2.1(a): the webs of rolled I shapes with h/tw <= 2.24 sqrt(E/Fy) take phi = 1.0.
        ShearZPhi = stockyIWeb ? 1.0 : Phi;
    }
    if (shape != 11)
        Vn = 0.6 * Fy * Aw * Cv; // G2-1
    (Y ? Avy : Avz) = Aw;
    (Y ? d.ShearYFy : d.ShearZFy) = Fy;
    (Y ? d.ShearYVn : d.ShearZVn) = Vn;
    (Y ? d.ShearYAw : d.ShearZAw) = Aw;
    (Y ? d.ShearYCv : d.ShearZCv) = Cv;
    (Y ? d.ShearYKv : d.ShearZKv) = kv;
    return Vn;
}

long double TAISCNorm::CheckShearY(TCheckDetail& Detail)
{
    auto& d = static_cast<TAISCDetailResultatenPos&>(Detail);
    const double Vn = ShearStrength(true, d);
    return CheckDivide(std::fabs(Vy), Phi * Vn);
}

long double TAISCNorm::CheckShearZ(TCheckDetail& Detail)
{
    auto& d = static_cast<TAISCDetailResultatenPos&>(Detail);
    ShearZPhi = Phi;
    const double Vn = ShearStrength(false, d);
    return CheckDivide(std::fabs(Vz), ShearZPhi * Vn);
}

long double TAISCNorm::CheckTorsion(TCheckDetail& Detail)
{
    auto& d = static_cast<TAISCDetailResultatenPos&>(Detail);
    const int shape = Shape();
    double Fcr = 0, C = 0;
    if (shape == 11) {
        const double D = H, t = Tw;
        const double dt = CheckDivide(D, t);
        const double a = 1.23 * E / (CheckRoot(CheckDivide(L, D)) * std::pow(dt, 1.25)); // H3-2a
        const double b = 0.60 * E / std::pow(dt, 1.5);                                     // H3-2b
        Fcr = std::min(0.6 * Fy, std::max(a, b));
        C = aisc::Pi * (D - t) * (D - t) * t / 2;
    } else if (shape == 9 || shape == 13) {
        const double k = CheckRoot(CheckDivide(E, Fy));
        const double flange = CheckDivide(FlangeB, Tf);
        const double web = CheckDivide(WebH, Tw);
        const double ht = web > flange ? web : flange;
        if (ht <= 2.45 * k)
            Fcr = 0.6 * Fy; // H3-3
        else if (ht <= 3.07 * k)
            Fcr = 0.6 * Fy * 2.45 * k / ht; // H3-4
        else if (ht <= 260)
            Fcr = 0.458 * aisc::Pi * aisc::Pi * E / (ht * ht); // H3-5
        const double t = std::min(Tf, Tw);
        C = 2 * (B - Tw) * (H - Tf) * t - 4.5 * (4 - aisc::Pi) * t * t * t;
    } else {
        return NoSuchCheck;
    }
    d.TorsFy = Fy;
    d.TorsTn = Fcr * C;
    d.TorsC = C;
    d.TorsFcr = Fcr;
    return CheckDivide(std::fabs(Mt), Phi * d.TorsTn);
}

bool TAISCNorm::InteractionApplies(const TAISCDetailResultatenPos& d, bool Circular) const
{
    if ((!Negligible(N) && (!Negligible(My) || !Negligible(Mz))) || (!Negligible(My) && !Negligible(Mz)))
        return true;
    const int shape = Shape();
    if (shape != 9 && shape != 13 && !(Circular && shape == 11))
        return false;
    return d.TorsTn != 0 && std::fabs(Mt) / (Phi * d.TorsTn) > 0.2;
}

long double TAISCNorm::CheckBiaxialBending(TCheckDetail& Detail)
{
    auto& d = static_cast<TAISCDetailResultatenPos&>(Detail);
    const int shape = Shape();
    if ((shape == 2 || shape == 3) && !Negligible(Mz))
        return NotComputable;
    // Besides combined forces, only a rectangular tube under notable torsion is checked here.
    if (!InteractionApplies(d, false))
        return NoSuchCheck;
    d.IntMny = d.BendYMn;
    d.IntMnz = d.BendZMn;
    d.IntTn = d.TorsTn;
    d.IntVny = d.ShearYVn;
    d.IntVnz = d.ShearZVn;
    d.IntPn = N >= 0 ? d.TenPn : d.CompPn;
    // Without an axial force there is no axial strength to divide by: u = 0.
    const double u = Negligible(N) && d.IntPn == 0 ? 0.0 : CheckDivide(std::fabs(N), Phi * d.IntPn);
    return InteractionRatio(d, u, CheckDivide(std::fabs(My), Phi * d.BendYMn), Phi * d.BendYMn);
}

double TAISCNorm::InteractionRatio(const TAISCDetailResultatenPos& d, double u, double my, double McyS) const
{
    const int shape = Shape();
    const double mz = CheckDivide(std::fabs(Mz), Phi * d.BendZMn);
    const bool hollow = shape == 9 || shape == 11 || shape == 13;
    const auto torsionRatio = [&] { return CheckDivide(std::fabs(Mt), Phi * d.TorsTn); };
    if (shape == 1 || shape == 4 || shape == 10 || (hollow && torsionRatio() <= 0.2))
        return u > 0.2 ? u + 8.0 / 9 * (my + mz) : u / 2 + my + mz; // H1-1a, H1-1b
    if (hollow) {
        const double v = CheckDivide(std::fabs(Vy), Phi * d.ShearYVn) + CheckDivide(std::fabs(Vz), Phi * d.ShearZVn) +
                         torsionRatio();
        return u + CheckDivide(std::fabs(My), McyS) + mz + v * v; // H3-6
    }
    return u + my + mz;
}

} // namespace veltrik
