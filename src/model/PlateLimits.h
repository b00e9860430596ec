#pragma once
// The width-to-thickness limits of the steel plate classification tables (EN 1993-1-1 Table 5.2 and
// ENV 1993-1-1 Table 5.3.1), shared by every code that classifies by them. r is c/t, eps the yield-stress
// ratio; the result is the class 1..4. Where a code departs from the table, the departure is its data.

namespace veltrik {

namespace platelimits {
// A bending stress (N/mm²) below this counts as none when the compressed fraction is formed.
inline constexpr double NoBendingStress = 0.1;
// A moment (N·mm) at or below this counts as none (T sections and angles).
inline constexpr double NoMoment = 0.1;
// Edge stresses (N/mm², compression positive) below this count as tension.
inline constexpr double TensionEdge = 0.001;
// |sigmaM + sigmaN| below this: no compressed edge to refer the stress ratio to.
inline constexpr double NoEdgeStress = 1e-30;
// Fire design reduces epsilon (EN 1993-1-2 4.2.2).
inline constexpr double FireEpsilonFactor = 0.85;
} // namespace platelimits

// Internal part in bending and compression: alpha the compressed fraction of the depth, psi the ratio of
// the edge stresses. alpha = 0.5 (pure bending) takes the first branch, so its class-2 limit is
// 456 eps / 5.5 = 82.9 eps rather than the table's 83 eps.
int InternalPartClass(double r, double eps, double alpha, double psi);

// Internal part in compression: 33, 38 and 42 eps.
int InternalCompressionClass(double r, double eps);

// The three outstand limits of a code, as multiples of eps.
struct TOutstandLimits {
    double Plastic = 9, Compact = 10, SemiCompact = 14;
};
// The outstand limits of the table, and the one-eps-higher ones of a rolled outstand in the earlier table.
constexpr TOutstandLimits kOutstandLimits{9, 10, 14};
constexpr TOutstandLimits kRolledOutstandLimits{10, 11, 15};

// Outstand in compression. A ratio at a limit keeps the lower class (c/t <= limit), as the same plate does
// under a stress gradient about the other axis: a plate has one class at a limit, whatever the axis.
int OutstandCompressionClass(double r, double eps, const TOutstandLimits& Limits);
// Outstand with a stress gradient, alpha the compressed fraction: plastic and compact limits divided by
// alpha, the semi-compact one as it stands; inclusive.
int OutstandGradientClass(double r, double eps, double alpha, const TOutstandLimits& Limits);

// A wall of a hollow section that acts as a flange: classified as an internal part in compression when its
// axis is bent, otherwise only told slender (beyond 42 eps) or not.
int FlangeWallClass(double r, double eps, bool Bent);

} // namespace veltrik
