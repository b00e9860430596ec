#include "analysis/BandCholesky.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/Lapack.h"

namespace veltrik {

namespace {
// Rows per panel of the blocked factorisation, as LAPACK's own band routine takes them. A wider panel
// moves more of the work into the matrix-matrix product, but its triangle and its update of the rows
// below no longer stay in cache together: on the large plane frame 64 rows ran 8 to 30 % slower than 32.
constexpr int32_t kPanelRows = 32;
// Below this many off-diagonals the plain algorithm is as fast as the blocked one.
constexpr int32_t kNarrowBand = 16;

// Entry (i, j), i <= j, of the upper band (the lower band's (j, i)); 1-based.
inline double& Upper(double* band, int32_t W, int32_t i, int32_t j)
{
    return band[static_cast<size_t>(j - 1) * W + (W - 1) - (j - i)];
}

class TCheckpointClock {
public:
    explicit TCheckpointClock(const TBandCheckpoint& checkpoint) : FCheckpoint(checkpoint) {}
    // True to go on. The first call and the last always ask; the others once the interval has passed.
    bool Pass(int32_t rowsDone, bool last)
    {
        if (!FCheckpoint)
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (FAsked && !last && std::chrono::duration<double>(now - FLast).count() < CheckpointIntervalSeconds)
            return true;
        FAsked = true;
        FLast = now;
        return FCheckpoint(rowsDone);
    }

private:
    const TBandCheckpoint& FCheckpoint;
    bool FAsked = false;
    std::chrono::steady_clock::time_point FLast{};
};
} // namespace

namespace {
// Rows First..Last by the plain algorithm, with the terms of columns LowestColumn.. (the terms of the
// columns before are already subtracted, or there are none).
TBandFactorOutcome FactorRows(double* Band, int32_t W, int32_t First, int32_t Last, int32_t LowestColumn)
{
    const int32_t kd = W - 1;
    for (int32_t j = First; j <= Last; ++j) {
        const int32_t lo = std::max(LowestColumn, j - kd);
        for (int32_t k = lo; k < j; ++k) {
            double t = Upper(Band, W, k, j);
            for (int32_t m = std::max(lo, k - kd); m < k; ++m)
                t -= Upper(Band, W, m, k) * Upper(Band, W, m, j);
            const double pivot = Upper(Band, W, k, k);
            if (pivot == 0.0) {
                Upper(Band, W, k, j) = t; // stored undivided
                return {TBandFactorResult::ZeroPivot, j};
            }
            Upper(Band, W, k, j) = t / pivot;
        }
        double g = Upper(Band, W, j, j);
        for (int32_t m = lo; m < j; ++m)
            g -= Upper(Band, W, m, j) * Upper(Band, W, m, j);
        if (!(g >= 0.0))
            return {TBandFactorResult::NegativePivot, j};
        Upper(Band, W, j, j) = std::sqrt(g);
    }
    return {};
}

TBandFactorOutcome FactoriseNarrow(double* Band, int32_t N, int32_t W, TCheckpointClock& clock)
{
    constexpr int32_t kRowsPerStep = 4096;
    for (int32_t first = 1; first <= N; first += kRowsPerStep) {
        const int32_t last = std::min(N, first + kRowsPerStep - 1);
        const TBandFactorOutcome out = FactorRows(Band, W, first, last, 1);
        if (out.Result != TBandFactorResult::Ok)
            return out;
        if (!clock.Pass(last, last == N))
            return {TBandFactorResult::Stopped, last};
    }
    return {};
}
} // namespace

TBandFactorOutcome FactoriseBandRows(double* Band, int32_t N, int32_t W, int32_t First, int32_t Last)
{
    const TBandFactorOutcome out = FactorRows(Band, W, First, Last, First);
    if (out.Result != TBandFactorResult::Ok)
        return out;
    // An accepted zero pivot fails at the next row, which always lies in the band.
    if (Last < N && Upper(Band, W, Last, Last) == 0.0)
        return {TBandFactorResult::ZeroPivot, Last + 1};
    return {};
}

TBandFactorOutcome FactoriseBand(double* Band, int32_t N, int32_t W, const TBandCheckpoint& Checkpoint)
{
    TCheckpointClock clock(Checkpoint);
    if (N <= 0)
        return {};
    const int32_t kd = W - 1;
    if (kd < kNarrowBand)
        return FactoriseNarrow(Band, N, W, clock);

    // Dense view of the band: A(i, j) (1-based, j - kd <= i <= j) at a[(i - 1) + (j - 1) kd].
    const int32_t lda = kd;
    double* a = Band + kd;
    auto A = [&](int32_t i, int32_t j) {
        return a + (static_cast<size_t>(i) - 1) + (static_cast<size_t>(j) - 1) * lda;
    };

    const int32_t nb = std::min(kPanelRows, kd);
    std::vector<double> work(static_cast<size_t>(nb) * nb, 0.0); // the lower triangle of the corner block
    std::vector<double> saved(static_cast<size_t>(nb) * nb);

    for (int32_t i = 1; i <= N; i += nb) {
        const int32_t ib = std::min(nb, N - i + 1);
        // The diagonal block; kept so that a failure can be traced row by row.
        for (int32_t c = 0; c < ib; ++c)
            for (int32_t r = 0; r <= c; ++r)
                saved[static_cast<size_t>(c) * nb + r] = *A(i + r, i + c);
        if (lapack::Potrf(ib, A(i, i), lda) != 0) {
            for (int32_t c = 0; c < ib; ++c)
                for (int32_t r = 0; r <= c; ++r)
                    *A(i + r, i + c) = saved[static_cast<size_t>(c) * nb + r];
            const TBandFactorOutcome out = FactoriseBandRows(Band, N, W, i, i + ib - 1);
            if (out.Result != TBandFactorResult::Ok)
                return out;
            // Only an accepted zero pivot on the last row of the matrix comes through.
        }
        if (i + ib <= N) {
            const int32_t i2 = std::min(kd - ib, N - i - ib + 1); // rows of the band right of the block
            const int32_t i3 = std::min(ib, N - i - kd + 1);      // the triangle at the band's edge
            if (i2 > 0) {
                lapack::TrsmUpperTransposedLeft(ib, i2, A(i, i), lda, A(i, i + ib), lda);
                lapack::SyrkUpperTransposedSubtract(i2, ib, A(i, i + ib), lda, A(i + ib, i + ib), lda);
            }
            if (i3 > 0) {
                for (int32_t jj = 0; jj < i3; ++jj)
                    for (int32_t ii = jj; ii < ib; ++ii)
                        work[static_cast<size_t>(jj) * nb + ii] = *A(i + ii, i + kd + jj);
                lapack::TrsmUpperTransposedLeft(ib, i3, A(i, i), lda, work.data(), nb);
                if (i2 > 0)
                    lapack::GemmTransposedSubtract(i2, i3, ib, A(i, i + ib), lda, work.data(), nb, A(i + ib, i + kd),
                                                   lda);
                lapack::SyrkUpperTransposedSubtract(i3, ib, work.data(), nb, A(i + kd, i + kd), lda);
                for (int32_t jj = 0; jj < i3; ++jj)
                    for (int32_t ii = jj; ii < ib; ++ii)
                        *A(i + ii, i + kd + jj) = work[static_cast<size_t>(jj) * nb + ii];
            }
        }
        const int32_t done = i + ib - 1;
        if (!clock.Pass(done, done == N))
            return {TBandFactorResult::Stopped, done};
    }
    return {};
}

void SubstituteBand(const double* Band, int32_t N, int32_t W, bool Forward, double* Column)
{
    if (N <= 0)
        return;
    lapack::TbsvUpper(Forward, N, W - 1, Band, W, Column);
}

void MultiplyBand(const double* K, int32_t N, int32_t W, const double* x, double* y)
{
    if (N > 0)
        lapack::SbmvUpper(N, W - 1, K, W, x, y);
}

bool RefineBandSolution(const double* K, const double* Factor, int32_t N, int32_t W, const double* b, double* x,
                        double Tolerance, double RoundingLimit, int32_t MaxSteps, double* Ratio)
{
    std::vector<double> step(static_cast<size_t>(std::max(N, 0)));
    const double known = Ratio && *Ratio > 0.0 && *Ratio <= 0.5 ? *Ratio : 0.0;
    double previous = 0.0;
    for (int32_t k = 0; k < MaxSteps; ++k) {
        MultiplyBand(K, N, W, x, step.data());
        for (int32_t i = 0; i < N; ++i)
            step[i] = b[i] - step[i];
        SubstituteBand(Factor, N, W, true, step.data());
        SubstituteBand(Factor, N, W, false, step.data());
        double largestStep = 0.0, largest = 0.0;
        bool finite = true;
        for (int32_t i = 0; i < N; ++i) {
            x[i] += step[i];
            finite = finite && std::isfinite(x[i]);
            largestStep = std::max(largestStep, std::fabs(step[i]));
            largest = std::max(largest, std::fabs(x[i]));
        }
        if (!finite)
            return false;
        // The ratio of two steps, or for the first step the one known from an earlier refinement.
        const double ratio = k > 0 ? largestStep / previous : known;
        if (k > 0 && Ratio)
            *Ratio = ratio;
        if (largestStep <= Tolerance * largest)
            return true;
        if (ratio > 0.0) {
            // Steps down at the rounding of the residual only chase that rounding. Else the error shrinks
            // by the ratio of two steps, and what is left after this step is about the step times
            // ratio / (1 - ratio).
            if (largestStep <= RoundingLimit * largest)
                return true;
            if (ratio > 0.5)
                return false;
            if (largestStep * ratio / (1.0 - ratio) <= Tolerance * largest)
                return true;
            // At this ratio the steps left would not get there: a factorisation now costs less.
            if (largestStep * std::pow(ratio, MaxSteps - 1 - k) > std::max(Tolerance, RoundingLimit) * largest)
                return false;
        }
        previous = largestStep;
    }
    return false;
}

} // namespace veltrik
