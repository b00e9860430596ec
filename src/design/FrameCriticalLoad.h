#pragma once
// The elastic critical load of a plane frame in its plane XY: the smallest factor alpha on the axial forces
// at which the frame's stiffness K less alpha times the geometric stiffness of those forces is no longer
// positive definite. A storey sways as a whole and its columns share the sway resistance in proportion to
// the axial forces they carry, leaning columns included: the critical force of a swaying column is alpha
// times its axial force, and its buckling length pi sqrt(E I / (alpha N)).
//
// The frame is taken from the node and bar tables: bars with their in-plane bending stiffness and axial
// stiffness (a tie rod axially only), a bar end whose bending about the in-plane axis is released as a
// hinge, supports in X, Y and rotation about Z (restrained or a spring). Each bar is cut into the given
// number of pieces, so that a member of one bar buckles between its ends as well as in sway.

#include <cstdint>
#include <memory>
#include <vector>

namespace veltrik {

class TPlaneFrameBuckling {
public:
    // Pieces: per bar (1-based, index 0 unused) the number of elements it is cut into (at least 1).
    explicit TPlaneFrameBuckling(const std::vector<int32_t>& Pieces);
    ~TPlaneFrameBuckling();
    TPlaneFrameBuckling(const TPlaneFrameBuckling&) = delete;
    TPlaneFrameBuckling& operator=(const TPlaneFrameBuckling&) = delete;

    // False when the frame without axial forces is not stable in its plane (a mechanism).
    bool Stable() const;
    // The in-plane bending axis of a bar: 0 about its local y, 1 about its local z.
    static int InPlaneAxis(int32_t Bar);

    // Per bar (1-based) the compression at the start and the end (kN, compression positive).
    struct TAxialForces {
        std::vector<double> Start, End;
    };
    // The axial forces of equal loads on every floor, for a frame without results: a downward unit force at
    // the upper end of every column (the nodes Tops, each once), solved on the frame's own stiffness.
    TAxialForces EqualFloorLoads(const std::vector<int32_t>& Tops) const;
    // The critical factor alpha under Forces (0: none below 1e12, or the frame is not stable). Stops
    // when the bracket is within RelativeTolerance.
    double CriticalFactor(const TAxialForces& Forces, double RelativeTolerance = 1e-5) const;

    // The factorisations made so far (the benchmark counts them).
    int32_t Factorisations() const { return FFactorisations; }

private:
    struct TImpl;
    std::unique_ptr<TImpl> F;
    mutable int32_t FFactorisations = 0;
};

} // namespace veltrik
