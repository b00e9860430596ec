#pragma once
// Exact stress resultants of a reinforced concrete section under a plane strain distribution: the axial
// force and the moment about the reference axis of the concrete parts and of the smeared reinforcement
// groups. Closed form per polygon edge, circle and bar segment; nothing is allocated, so the solvers may
// call these many times per section.
//
// A strain plane is given by the strains of the top fibre (z = SectionAxisDepth) and the bottom fibre
// (z = SectionAxisDepth - SectionHeight) in per mille, compression positive. Forces in N, moments in N·mm.

#include "concrete/ConcreteMaterialLaws.h"

namespace veltrik {

class TConcreteSection;

// Strain at level Z of the plane.
double StrainAtLevel(const TConcreteSection& s, double StrainTop, double StrainBottom, double Z);
// Level at which the plane reaches Strain; 0 for a uniform plane.
double LevelOfStrain(const TConcreteSection& s, double StrainTop, double StrainBottom, double Strain);

// Integral of the concrete stress over all parts (compression positive), and its first moment about the
// reference axis.
double ConcreteForce(const TConcreteSection& s, const TConcreteDesignContext& ctx, char Law, double StrainTop,
                     double StrainBottom);
double ConcreteMoment(const TConcreteSection& s, const TConcreteDesignContext& ctx, char Law, double StrainTop,
                      double StrainBottom);
// N = the concrete force, Zn = its level (moment / N), 0 when |N| <= 1e-9.
void ConcreteResultant(const TConcreteSection& s, const TConcreteDesignContext& ctx, char Law, double& N, double& Zn,
                       double StrainTop, double StrainBottom);

// Sums over the reinforcement groups, each group's area field A spread uniformly along its length.
void SteelResultant(const TConcreteSection& s, const TConcreteDesignContext& ctx, char Law, double& N, double& M,
                    double StrainTop, double StrainBottom);

// Length of a group: pi times the diameter for the ring, the polyline length for a face line (0 below
// two points).
double RebarLineLength(const TConcreteSection& s, int Group);

// Force of a linear stress over a circular segment: peak Sigma at the extreme fibre, 0 at depth X.
double CircleSegmentForce(double R, double X, double Sigma);
// First moment of the same stress about the circle's centre (towards the extreme fibre positive).
double CircleSegmentMoment(double R, double X, double Sigma);

} // namespace veltrik
