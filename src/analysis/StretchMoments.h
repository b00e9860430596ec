#pragma once
// The moment of a bar between two of its 11 stations (the tenths of its length): what the stations miss at
// a point load between them or at the top of a curved stretch, found from the moments and the slopes dM/dx
// (the shears with the sign that makes them the slope) at the two stations.

#include <array>
#include <cstdint>
#include <vector>

namespace veltrik {

// The largest moment strictly between two neighbouring stations that the stations themselves miss: at a
// point load between them (where the diagram has a kink) or at the top of a curved stretch. Ma, Mb are the
// moments at the two stations, Sa, Sb the slopes dM/dx there (the shear force with the sign that makes it
// the slope), D the distance between them. With a point load between the stations (PointLoadBetween) the
// two tangents meet at the kink: that is the peak of a point load alone, and above the peak of a point load
// with a distributed load of the same sense (a curve that bends one way lies below its tangents). Otherwise
// the cubic with those end values and slopes, exact for distributed loads that vary linearly. Slopes that do
// not fit the moments (their mean slope outside the two) give nothing.
struct TSegmentExtreme {
    bool Found = false; // larger in magnitude than both stations
    double At = 0;      // distance from the first station, 0 < At < D
    double Moment = 0;
};
// PointLoadAt, where known (0 < PointLoadAt < D), is the place of the one point load between the stations:
// then the diagram is that of a uniform load and the point load, both found from the moments and slopes
// at the stations, and the peak is the true one under the load or at the top of a parabola beside it. Where
// the place is not known, or lies too near the middle of the stretch to tell the two loads apart, the
// tangents' kink stands for it, which lies at or above the true peak.
TSegmentExtreme SegmentExtreme(double Ma, double Sa, double Mb, double Sb, double D, bool PointLoadBetween,
                               double PointLoadAt = 0);

// One side of a stretch: the largest (or least) moment strictly between its two stations where it passes
// both stations on that side; Found false where the stations hold the extreme of the side.
struct TStretchPeak {
    bool Found = false;
    float At = 0; // distance from the stretch's first station
    double Moment = 0;
};
struct TStretchPeaks {
    TStretchPeak Lower, Upper;
};
// The peaks of a bar's two moment diagrams, M_y (0) and M_z (1), per stretch between stations s and s + 1
// (index s - 1).
using TBarStretchPeaks = std::array<std::array<TStretchPeaks, 10>, 2>;

// Both sides of the stretch of SegmentExtreme, by the same diagram: the peak above both stations (Upper)
// and the one below both (Lower).
TStretchPeaks StretchPeaks(double Ma, double Sa, double Mb, double Sb, double D, bool PointLoadBetween,
                           double PointLoadAt = 0);

// Folds the peaks of a further result into Peaks: the larger one above, the smaller one below (the
// extreme between two stations over several results is the extreme of theirs).
void FoldStretchPeaks(TStretchPeaks& Peaks, const TStretchPeaks& Other);
// Forgets the peaks that the stations reach: Low and High the bounds at the stretch's two stations.
void DropCoveredStretchPeaks(TStretchPeaks& Peaks, double LowA, double LowB, double HighA, double HighB);

// The loads of one moment diagram of a bar in the diagram's own terms, places in m from the bar's start:
// the slope dM/dx jumps by Slope and the moment by Moment at a point load, and under a distributed load the
// slope changes at a rate running linearly from RateFrom at From to RateTo at To. With the moment and the
// slope at the bar's start they give the diagram everywhere (the loads add up as the results do).
struct TDiagramLoads {
    struct TPoint {
        double At = 0, Slope = 0, Moment = 0;
    };
    struct TSpread {
        double From = 0, To = 0, RateFrom = 0, RateTo = 0;
    };
    std::vector<TPoint> Points;
    std::vector<TSpread> Spreads;
    // Appends Factor x Other.
    void AddScaled(const TDiagramLoads& Other, double Factor);
    // The moment and slope at X (just past a point load there) from the moment M0 and the slope S0 at 0.
    void At(double X, double M0, double S0, double& M, double& S) const;
};
// Both moment diagrams of a bar, M_y (0) and M_z (1); Known false where the loads are not known.
struct TBarLoads {
    bool Known = false;
    std::array<TDiagramLoads, 2> Diagram;
};
// Whether the diagram that Loads give from M0 and S0 runs through the stations' moments Stations (11,
// Step apart), within the rounding of the section forces.
bool LoadsFitStations(const TDiagramLoads& Loads, double M0, double S0, const std::array<double, 11>& Stations,
                      double Step);
// The peaks between the stations of the diagram Loads give from M0 and S0: the largest (least) moment of
// each stretch at its point loads and where its slope is 0, kept where it passes both stations.
std::array<TStretchPeaks, 10> PeaksFromLoads(const TDiagramLoads& Loads, double M0, double S0, double Step);
// The loads of Loads strictly inside (From, To), placed from From: a distributed load cut to the stretch.
TDiagramLoads StretchLoads(const TDiagramLoads& Loads, double From, double To);
// The peaks of one stretch of length D from its loads (StretchLoads) and the moment Ma and slope Sa at its
// start; false where the diagram they give misses the moment Mb at its end (loads that are not the whole
// story, or a point load on the first station whose shear took the other side).
bool StretchPeaksFromLoads(const TDiagramLoads& Loads, double Ma, double Sa, double Mb, double D,
                           TStretchPeaks& Peaks);

// Per stretch between stations s and s + 1 (index s - 1): whether a point load of any load group of Bar lies
// inside it, where the moment diagram has a kink.
std::array<bool, 10> PointLoadStretches(int32_t Bar);
// Per stretch (index s - 1): the place of the point load inside it, from station s, where all the point
// loads of Bar inside the stretch lie at one place; 0 where there is none or they lie at several places.
std::array<double, 10> PointLoadPlaces(int32_t Bar);

} // namespace veltrik
