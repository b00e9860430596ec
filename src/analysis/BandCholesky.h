#pragma once
// The in-place Cholesky factorisation K = L L^T of a symmetric positive definite band and the forward
// and back substitution with its factor, on the band layout of TSymmmMatrix: row j of the lower band
// (L(j, k) for k = j - W + 1 .. j, the diagonal last) is column j of LAPACK's upper band storage with
// KD = W - 1 and LDAB = W, so the level-3 kernels work on it without a copy.
//
// The factor is the one of the row-by-row algorithm
//   L(j, k) = (K(j, k) - sum_m L(j, m) L(k, m)) / L(k, k),   L(j, j) = sqrt(K(j, j) - sum_m L(j, m)^2),
// computed in panels of rows (right-looking, as LAPACK's xPBTRF), so it differs from it only by round-off.
// A pivot K(j, j) - sum L(j, m)^2 of exactly 0 is accepted (L(j, j) = 0); the next row that divides by it
// fails as a zero pivot. A negative (or not a number) pivot fails at once.

#include <cstdint>
#include <functional>

namespace veltrik {

enum class TBandFactorResult { Ok, ZeroPivot, NegativePivot, Stopped };

// Called with the number of rows factorised so far: after the first panel, then whenever at least
// CheckpointInterval of work has passed, and after the last row. False stops the factorisation. The
// interval keeps the window answering well within a tenth of a second also on a busy machine; a
// checkpoint (a progress bar and a pass of the window's events) costs a fraction of a millisecond.
using TBandCheckpoint = std::function<bool(int32_t RowsDone)>;
constexpr double CheckpointIntervalSeconds = 0.035;

struct TBandFactorOutcome {
    TBandFactorResult Result = TBandFactorResult::Ok;
    int32_t Row = 0; // 1-based row at which the factorisation failed or stopped
};

// Band: N rows of W values (TSymmmMatrix::BandData). Overwritten with L; after a failure partly written.
TBandFactorOutcome FactoriseBand(double* Band, int32_t N, int32_t W, const TBandCheckpoint& Checkpoint);
// The same by the plain row-by-row algorithm, column range First..Last of the rows (1-based), taking only
// the terms of columns First.. into account (the earlier ones are already subtracted).
TBandFactorOutcome FactoriseBandRows(double* Band, int32_t N, int32_t W, int32_t First, int32_t Last);

// Solves L y = b (Forward) or L^T x = y in place for one column of N values.
void SubstituteBand(const double* Band, int32_t N, int32_t W, bool Forward, double* Column);

// y = K x for the symmetric band K (N rows of W values, the layout above) and N values x.
void MultiplyBand(const double* K, int32_t N, int32_t W, const double* x, double* y);

// Solves K x = b for a band K that differs a little from the band whose factor is given, by iterative
// refinement: x += (L L^T)^-1 (b - K x), from the x given. The error shrinks each step by about the relative
// difference between the two bands, so a factor of a neighbouring K serves at the price of a product and a
// pair of substitutions per step. Done when what is left of the error (estimated from the shrinking of the
// steps) is below Tolerance times the largest value of x, or when a step after the first is below
// RoundingLimit times it: there rounding of the residual limits the steps, as it limits a direct solution.
// False (x then holds no solution) when the steps stop shrinking above that, or shrink too slowly to get
// there within MaxSteps: the bands differ too much, or K is no longer positive definite; the caller
// factorises K itself.
// Ratio, when given, carries the shrinking of the steps between refinements with one factor: in, the ratio an
// earlier refinement showed (0 or more than 0.5: none known), which lets the first step already end it; out,
// the ratio of this one's last two steps, or the one given when it took a single step.
bool RefineBandSolution(const double* K, const double* Factor, int32_t N, int32_t W, const double* b, double* x,
                        double Tolerance, double RoundingLimit, int32_t MaxSteps, double* Ratio = nullptr);

} // namespace veltrik
