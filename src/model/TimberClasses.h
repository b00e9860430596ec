#pragma once
// The built-in timber strength classes and the timber values in force (MemberDesignSettings.Timber:
// kmod, gamma M, f_t,0,k, f_c,0,k, f_m,k, f_v,k in N/mm², E and G in kN/m²). The classes fill the values
// at once in the timber settings dialog; FindTimberClass names the class of the values in force.

#include <array>
#include <cstdint>
#include <string>

namespace veltrik {

// One timber class: the name and, in this order, f_m,k, f_t,0,k, f_c,0,k, f_v,k (N/mm²), E and G
// (kN/m²), kmod and gamma M.
struct THoutKarakteristieken {
    std::string Name;
    double Bending = 0, Tension = 0, Compression = 0, Shear = 0, E = 0, G = 0, Kmod = 0, GammaM = 0;
};

constexpr int TimberClassCount = 20;

// The class names in the order of the class choice box (index 0..19).
const char* TimberClassName(int Index);
// Class Index (0..19) with the kmod in force; any other index leaves Rec unchanged.
void BuildTimberClass(int Index, THoutKarakteristieken& Rec);
// The four strengths, E and G exactly equal (the factors and the name are not compared).
bool SameTimberValues(const THoutKarakteristieken& A, const THoutKarakteristieken& B);
// Rec := the values in force; the index of the first class with the same values, Rec named after it;
// 0 with an empty name when none matches.
uint8_t FindTimberClass(THoutKarakteristieken& Rec);
// Class Index's strengths, E, G and gamma M into the values in force; kmod stays.
void LoadTimberClass(uint8_t Index);

} // namespace veltrik
