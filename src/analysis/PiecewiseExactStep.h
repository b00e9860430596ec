#pragma once
// One time step of a single-degree-of-freedom oscillator of unit mass, q'' + 2 xi w q' + w^2 q = p(t),
// exact for a load that is linear within the step: the state at the end of the step follows from the
// state at its start and the loads at both ends by eight constants of w, xi and the step. Exact at any
// step, however short the oscillator's period against it: a mode far too fast to be followed still keeps
// its quasi-static share p / w^2, where a quadrature of the Duhamel integral would lose it. The constants
// are those of the closed-form solution of the oscillator under a linear load (undamped: C = (sin x / x -
// cos x) / w^2, D = (1 - sin x / x) / w^2 with x = w dt).

#include <cmath>

namespace veltrik {

class TPiecewiseExactStep {
public:
    TPiecewiseExactStep() = default;
    // Omega in rad/s (> 0), Xi below 1, Step in s (> 0).
    TPiecewiseExactStep(double Omega, double Xi, double Step)
    {
        const double k = Omega * Omega, root = std::sqrt(1.0 - Xi * Xi), omegaD = Omega * root;
        const double e = std::exp(-Xi * Omega * Step), s = std::sin(omegaD * Step), c = std::cos(omegaD * Step);
        const double x = Omega * Step;
        const double sinc = s / (omegaD * Step);
        FA = e * (Xi / root * s + c);
        FB = e * s / omegaD;
        FC = (2.0 * Xi / x + e * (((1.0 - 2.0 * Xi * Xi) * sinc - Xi / root * s) - (1.0 + 2.0 * Xi / x) * c)) / k;
        FD = (1.0 - 2.0 * Xi / x + e * ((2.0 * Xi * Xi - 1.0) * sinc + 2.0 * Xi / x * c)) / k;
        FA1 = -e * Omega / root * s;
        FB1 = e * (c - Xi / root * s);
        FC1 = (-1.0 / Step + e * ((Omega / root + Xi / (Step * root)) * s + c / Step)) / k;
        FD1 = (1.0 - e * (Xi / root * s + c)) / (k * Step);
    }

    // The displacement and velocity at the end of the step, from those at its start and the loads P0 at
    // its start and P1 at its end.
    void Advance(double& Q, double& V, double P0, double P1) const
    {
        const double q = FA * Q + FB * V + FC * P0 + FD * P1;
        V = FA1 * Q + FB1 * V + FC1 * P0 + FD1 * P1;
        Q = q;
    }

private:
    double FA = 0, FB = 0, FC = 0, FD = 0, FA1 = 0, FB1 = 0, FC1 = 0, FD1 = 0;
};

} // namespace veltrik
