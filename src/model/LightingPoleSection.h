#pragma once
// The section of a tubular lighting column: a circular or octagonal pole wall of radius R and thickness t,
// optionally weakened by a door opening of half-angle q that may be stiffened. It is a user section of
// shape 12 in the group "@S@" whose ten dimensions carry what the lighting-column check reads:
//   1  the pole code (tens 1 circle, 2 octagon; units 0 no stiffened opening, 1..5 the opening type) plus
//      q / pi in the fraction;
//   2  R, 3 t, 4 the length that enters the effective length of the opening, 5 tw, 6 dw, 7 n (a length:
//      the stiffener's radius of gyration; for type 5: 1 when the second ring is present, else 0), 8 m_oy
//      and 9 m_oz of type 2, 10 Ae (mm²).
// The angle rides in the fraction of dimension 1, so q must stay below pi/2: a larger one would round to
// the next code and read back as the next opening type.

#include <string>

namespace veltrik {

class TSectie;
struct TFixedSectionRecord;

constexpr char kPoleSectionGroup[] = "@S@";
constexpr int kPoleCircle = 10;
constexpr int kPoleOctagon = 20;
constexpr int kPoleLastOpeningType = 5;
constexpr int kPoleRingOpeningType = 5;

struct TLightingPoleInput {
    bool Octagon = false;
    // 0 none or an unstiffened opening, 1..5 the stiffened opening types.
    int OpeningType = 0;
    // q in radians; 0 for a closed pole.
    double OpeningAngle = 0;
    double R = 0, t = 0, N = 0, tw = 0, dw = 0, n = 0, mox = 0, moy = 0, Ae = 0;
    // Type 5: the second ring joins the opening ("Aansluitend"); stored as dimension 7.
    bool SecondRing = false;
};

// Dimension 1 for PoleCode (10..15, 20..25) and the angle q; false for q outside [0, pi/2), which dimension 1
// cannot carry.
bool EncodePoleDimension1(int PoleCode, double OpeningAngle, double& Dimension1);
// The pole code and q that dimension 1 carries.
void DecodePoleDimension1(double Dimension1, int& PoleCode, double& OpeningAngle);

// Fills Section as the pole: group "@S@", Name, shape 12, the ten dimensions, and the properties of the
// closed thin-walled pole (ring or regular octagon of apothem R). False, Section unchanged, when the
// opening type or the angle cannot be encoded or R or t is not positive.
bool BuildLightingPoleSection(const TLightingPoleInput& Input, const std::string& Name, TSectie& Section);

// Whether a section (a bar's fixed record) is a pole of the lighting-column dialog: group "@S@", shape 12,
// dimension 1 above 0.5.
bool IsLightingPoleSection(const TSectie& Section);
bool IsLightingPoleRecord(const TFixedSectionRecord& Record);

// Poles saved by earlier builds hold their weight per length in 0.01 kN/m where a section holds its mass per
// length (kg/mm), 980.665 times too much; the bar's record, which stores the mass times 980.665, holds that
// again. What was stored tells which it is: the mass of the wall (density times area) or 980.665 times it.
// These put the wall's mass in place of the old figure and answer whether they did; any other weight (a
// pole whose material or area differ from what the weight was made of) stays.
bool MendLightingPoleWeight(TSectie& Section);
bool MendLightingPoleRecordWeight(TFixedSectionRecord& Record);
// Whether a model read since the last question mended such a weight (results read with the model were
// computed with the old one); asking clears it.
void NoteMendedPoleWeights();
bool TakeMendedPoleWeights();

} // namespace veltrik
