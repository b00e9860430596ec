#pragma once
// The shape of a moment diagram from its values at the begin, the middle and the end of a member: the
// end-moment ratio psi, the larger end moment and the moment of the transverse load, as the equivalent
// moment factors of the stability checks read them.

namespace veltrik {

struct TStationMomentShape {
    // The smaller end moment over the larger (the begin counts as the smaller on equal magnitude); 1 when
    // both ends are free of moment (below 1e-10).
    double Psi = 1;
    // The end moment of larger magnitude, signed (the end moment on equal magnitude, the begin moment when
    // both are below 1e-10).
    double Mmax = 0;
    // |mid - (begin + end) / 2|.
    double MQ = 0;
};

TStationMomentShape StationMomentShape(double Begin, double Mid, double End);

} // namespace veltrik
