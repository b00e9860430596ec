#pragma once
// The pieces the effective-section rules share: plate reduction (ENV 1993-1-1 5.3.5, Tables 5.3.2 and 5.3.3),
// the polygons of an effective section and the rule of each shape.
//
// Polygons are given in the plane of evaluation: p to the right, q up; the modulus is taken about the
// horizontal axis through the centroid. An outline runs clockwise and adds its area, a removed zone runs
// counter-clockwise and takes it away.

#include "model/SectionCharacteristics.h"
#include "model/SteelSectionData.h"

#include <optional>

namespace veltrik::effective {

// Plate slenderness lambda_p = (c/t) / (28.4 eps sqrt(k_sigma)).
double Slenderness(double ratio, double eps, double kSigma);
// Reduction of a plate (internal elements and flange outstands): 1 up to lambda_p = 0.673.
double ReductionR(double lambdaP);
// Reduction of an angle leg: 1 up to lambda_p = 0.749.
double ReductionRo(double lambdaP);
// rho by ReductionR of a plate c/t under the buckling factor k_sigma.
double Rho(double ratio, double eps, double kSigma);

// Buckling factors of an outstand with the stress ratio psi (Table 5.3.3).
double KSigmaFreeEdgeCompressed(double psi);
double KSigmaSupportedEdgeCompressed(double psi);
// Buckling factor of an internal element under a stress gradient psi < 1 (Table 5.3.2); nothing below
// psi = -2, where the plate is not reduced.
std::optional<double> KSigmaInternal(double psi);

// Removes the rectangle p0..p1 by q0..q1; a zone without extent removes nothing (a slender plate never
// adds material).
void RemoveZone(TSectionParts& parts, double p0, double p1, double q0, double q1);

struct TEvaluated {
    double Area = 0;
    double W = 0;  // the smaller elastic modulus about the horizontal centroidal axis
    double Zc = 0; // height of the centroid
};
TEvaluated Evaluate(const TSectionParts& parts);

// Shape rules; eps is in force and S holds the dimensions at the position.
TEffectiveProperties TeeY(const TSteelSectionData& S, double eps);
TEffectiveProperties TeeZ(const TSteelSectionData& S, double eps);
TEffectiveProperties IOrHY(const TSteelSectionData& S, double eps);
TEffectiveProperties IOrHZ(const TSteelSectionData& S, double eps);
TEffectiveProperties GeneralY(const TSteelSectionData& S, double eps);
TEffectiveProperties GeneralZ(const TSteelSectionData& S, double eps);
// The angle with the leg `horizontal` along p and the leg `vertical` along q from the heel.
TEffectiveProperties Angle(double horizontal, double vertical, double t, double eps);
TEffectiveProperties ChannelY(const TSteelSectionData& S, double eps);
TEffectiveProperties ChannelZ(const TSteelSectionData& S, double eps);
TEffectiveProperties RectangularTubeY(const TSteelSectionData& S, double eps);
TEffectiveProperties RectangularTubeZ(const TSteelSectionData& S, double eps);
TEffectiveProperties RoundedTubeY(const TSteelSectionData& S, double eps);
TEffectiveProperties RoundedTubeZ(const TSteelSectionData& S, double eps);
TEffectiveProperties TriangularTubeY(const TSteelSectionData& S, double eps);
TEffectiveProperties TriangularTubeZ(const TSteelSectionData& S, double eps);

} // namespace veltrik::effective
