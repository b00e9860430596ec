#pragma once
// The exposed perimeter of a set of plane line segments: the outlines of all parts of a composite or
// polygon section go in as segments; they are joined into one planar graph (crossings and touching points
// become nodes), dangling segments are pruned, the outer boundary of every separate group is walked, and
// outlines that lie inside others are found. The result is the total length of the outer outlines, i.e.
// the perimeter exposed to the air, with the edges where parts touch or overlap left out. A second set,
// the chosen segments, asks for the part of that perimeter which lies on chosen parts only.
//
// Each object answers one question: both results split and prune its graph.

#include <cstdint>
#include <vector>

#include "base/GeometryMath.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

class TOmtrekZoeken {
public:
    struct TPunt {
        double x = 0;
        double y = 0;
        int32_t Degree = 0; // bars at the point; scratch of the pruning
    };
    struct TStaaf {
        int32_t P1 = 0; // 1-based point numbers, P1 < P2
        int32_t P2 = 0;
        uint8_t Active = 1;
        int32_t UseCount = 0; // traced outlines that used the bar
    };
    using PuntArray = std::vector<TPunt>;
    using StaafArray = std::vector<TStaaf>;
    using TStavenVoorOmtrekArray = std::vector<int32_t>; // 1-based bar numbers in walking order
    struct TAllInclosing {
        TStavenVoorOmtrekArray Bars;
        int32_t Parent = 0;     // 0 an outer outline, else the 1-based number of an enclosing outline
        int32_t StartPoint = 0; // where the walk began, so that the corners can be listed in order
    };

    void AddEdge(const TPoint2D& P, const TPoint2D& Q);
    void AddChosenEdge(const TPoint2D& P, const TPoint2D& Q);

    // Total length (m) of the outer outlines of everything added with AddEdge.
    double OuterPerimeter();
    // The part of that length whose bars lie on the chosen edges.
    double ChosenOuterPerimeter();

    const PuntArray& Points() const { return FPoints; }
    const StaafArray& Bars() const { return FBars; }
    const std::vector<TAllInclosing>& Outlines() const { return FOutlines; }

private:
    static int32_t AddPoint(PuntArray& points, const TPoint2D& P);
    static void AddBar(StaafArray& bars, int32_t A, int32_t B);
    void DeleteBar(int32_t I);
    bool IntersectEdges(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2,
                        TPoint2D& P) const;
    void Planarize();
    void PruneDanglingEdges();
    void TraceOutlines();
    void ComputeNesting();
    // The common road of both results: a traced and nested graph.
    void FindOutlines();

    const TPunt& Point(int32_t i) const { return FPoints[static_cast<size_t>(i - 1)]; }
    TStaaf& Bar(int32_t i) { return FBars[static_cast<size_t>(i - 1)]; }
    TPoint2D At(int32_t i) const { return {Point(i).x, Point(i).y}; }
    double BarLength(const TStaaf& b) const;
    // The start point of a walk: the first point (bars in list order, P1 before P2) with the strictly
    // smallest x among the active bars that Accept takes; 0 when there is none.
    template <typename Accept> int32_t LeftmostPoint(Accept accept) const;
    // The bar to walk next from Current: of the active bars there other than Last, the one whose turn from
    // Reference (counter-clockwise) is smallest, or with PreferLarger largest; the first of equals; 0 for
    // none.
    int32_t ChooseNextBar(int32_t current, int32_t last, double reference, bool preferLarger) const;
    // The far end of Bar from Current; Reference becomes the direction back along it.
    int32_t StepAlong(int32_t bar, int32_t current, double& reference) const;
    // Walks from Start by the turning rule; false when it does not come back to Start.
    bool WalkOutline(int32_t start, TStavenVoorOmtrekArray& walked);
    // Walks a face from Start (see the .cpp); false when the walk ran away.
    bool WalkFace(int32_t start);
    std::vector<TPoint> OutlinePolygon(const TAllInclosing& outline, double xmin, double ymin, double scale) const;
    bool OnChosenSet(const TPunt& a, const TPunt& b) const;

    PuntArray FPoints;
    StaafArray FBars;
    StaafArray FChosenBars;
    PuntArray FChosenPoints;
    std::vector<TAllInclosing> FOutlines;
};

} // namespace veltrik
