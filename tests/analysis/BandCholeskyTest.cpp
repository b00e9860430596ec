// The banded Cholesky factorisation against a dense factorisation written out here, over band widths
// that take the plain and the blocked path, and its failures: zero and negative pivots, an accepted zero
// pivot on the last row, and the stop of the checkpoint. The band product, and the refinement of a solution
// with the factor of a neighbouring band: it solves a band near the factorised one and refuses the others.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "analysis/BandCholesky.h"
#include "analysis/TSymmmMatrix.h"

namespace veltrik::test {
namespace {

using TDense = std::vector<std::vector<double>>;

// A random symmetric band, made positive definite by a dominant diagonal.
TDense RandomBand(int n, int w, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    TDense a(n, std::vector<double>(n, 0.0));
    for (int i = 0; i < n; ++i)
        for (int j = std::max(0, i - w + 1); j < i; ++j)
            a[i][j] = a[j][i] = value(rng);
    for (int i = 0; i < n; ++i)
        a[i][i] = 2.0 * w + value(rng);
    return a;
}

// Dense Cholesky A = L L^T by the textbook row algorithm.
TDense DenseCholesky(const TDense& a)
{
    const int n = static_cast<int>(a.size());
    TDense l(n, std::vector<double>(n, 0.0));
    for (int j = 0; j < n; ++j) {
        for (int k = 0; k < j; ++k) {
            double t = a[j][k];
            for (int m = 0; m < k; ++m)
                t -= l[j][m] * l[k][m];
            l[j][k] = t / l[k][k];
        }
        double g = a[j][j];
        for (int m = 0; m < j; ++m)
            g -= l[j][m] * l[j][m];
        l[j][j] = std::sqrt(g);
    }
    return l;
}

TSymmmMatrix ToBand(const TDense& a, int w)
{
    const int n = static_cast<int>(a.size());
    TSymmmMatrix band;
    band.SetSize(n, w, 1);
    for (int i = 1; i <= n; ++i)
        for (int j = std::max(1, i - w + 1); j <= i; ++j)
            band.SetValue(i, j, a[i - 1][j - 1]);
    return band;
}

TEST(BandCholeskyTest, FactorAndSolutionMatchTheDenseOnes)
{
    struct TCase {
        const char* name;
        int n, w;
    };
    const TCase cases[] = {
        {"narrow band, plain rows", 50, 6},
        {"band of one panel", 130, 40},
        {"panels and a ragged end", 301, 97},
        {"band wider than the matrix", 20, 40},
        {"two rows", 2, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int w = std::min(c.w, std::max(c.n, 2));
        const TDense a = RandomBand(c.n, w, 7u + c.n);
        const TDense l = DenseCholesky(a);
        TSymmmMatrix band = ToBand(a, w);
        int checkpoints = 0;
        const TBandFactorOutcome out = FactoriseBand(band.BandData(), c.n, w, [&](int32_t rows) {
            ++checkpoints;
            EXPECT_LE(rows, c.n);
            return true;
        });
        ASSERT_EQ(out.Result, TBandFactorResult::Ok);
        EXPECT_GE(checkpoints, 1);
        for (int i = 1; i <= c.n; ++i)
            for (int j = std::max(1, i - w + 1); j <= i; ++j)
                ASSERT_NEAR(band.GetValue(i, j), l[i - 1][j - 1], 1e-12 * std::fabs(l[j - 1][j - 1])) << i << ", " << j;

        // x = A^-1 b with b = A x0 gives back x0.
        std::vector<double> x0(c.n), b(c.n, 0.0);
        for (int i = 0; i < c.n; ++i)
            x0[i] = std::sin(1.0 + i);
        for (int i = 0; i < c.n; ++i)
            for (int j = 0; j < c.n; ++j)
                b[i] += a[i][j] * x0[j];
        SubstituteBand(band.BandData(), c.n, w, true, b.data());
        SubstituteBand(band.BandData(), c.n, w, false, b.data());
        for (int i = 0; i < c.n; ++i)
            EXPECT_NEAR(b[i], x0[i], 1e-12);
    }
}

TEST(BandCholeskyTest, FailuresAreReportedAtTheirRow)
{
    struct TCase {
        const char* name;
        int n, w, row; // row (1-based) whose diagonal is changed
        double pivot;  // the value the row's pivot g takes
        TBandFactorResult result;
        int failingRow;
    };
    const TCase cases[] = {
        {"negative pivot, plain rows", 30, 5, 12, -1.0, TBandFactorResult::NegativePivot, 12},
        {"negative pivot, blocked", 200, 80, 150, -1.0, TBandFactorResult::NegativePivot, 150},
        {"zero pivot fails at the next row, plain", 30, 5, 12, 0.0, TBandFactorResult::ZeroPivot, 13},
        {"zero pivot fails at the next row, blocked", 200, 80, 64, 0.0, TBandFactorResult::ZeroPivot, 65},
        {"zero pivot on the last row is accepted", 200, 80, 200, 0.0, TBandFactorResult::Ok, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TDense a = RandomBand(c.n, c.w, 3u);
        // Make the pivot of row `row` exactly the wanted value: a(j, j) = sum of L(j, m)^2 + pivot.
        const TDense l = DenseCholesky(a);
        const int j = c.row - 1;
        double sum = 0.0;
        for (int m = 0; m < j; ++m)
            sum += l[j][m] * l[j][m];
        a[j][j] = sum + c.pivot;
        if (c.pivot == 0.0) {
            // Round-off would leave a tiny pivot: ask for an exact zero through a row without coupling.
            for (int m = 0; m < c.n; ++m)
                if (m != j)
                    a[j][m] = a[m][j] = 0.0;
            a[j][j] = 0.0;
        }
        TSymmmMatrix band = ToBand(a, c.w);
        const TBandFactorOutcome out = FactoriseBand(band.BandData(), c.n, c.w, {});
        EXPECT_EQ(out.Result, c.result);
        if (c.result != TBandFactorResult::Ok) {
            EXPECT_EQ(out.Row, c.failingRow);
        }
    }
}

TEST(BandCholeskyTest, CheckpointStopsTheFactorisation)
{
    const int n = 400, w = 70;
    TSymmmMatrix band = ToBand(RandomBand(n, w, 5u), w);
    int calls = 0;
    const TBandFactorOutcome out = FactoriseBand(band.BandData(), n, w, [&](int32_t) { return ++calls < 1; });
    EXPECT_EQ(out.Result, TBandFactorResult::Stopped);
    EXPECT_EQ(calls, 1); // asked after the first panel
    EXPECT_LT(out.Row, n);
}

TEST(BandCholeskyTest, RefinementWithTheFactorOfANeighbouringBand)
{
    const int n = 301, w = 97;
    const TDense a = RandomBand(n, w, 11u);
    TSymmmMatrix factor = ToBand(a, w);
    ASSERT_EQ(FactoriseBand(factor.BandData(), n, w, {}).Result, TBandFactorResult::Ok);
    struct TCase {
        const char* name;
        double scale;    // every term of the factorised band times this
        double diagonal; // and this added to each diagonal term
        double offPart;  // a term-by-term change of this size (relative)
        bool solves;
    };
    const TCase cases[] = {
        {"the factorised band itself", 1.0, 0.0, 0.0, true},
        {"terms changed by a thousandth", 1.0, 0.0, 1e-3, true},
        {"a stiffer diagonal", 1.0, 0.01 * w, 0.0, true},
        {"a band four times softer", 0.25, 0.0, 0.0, false},
        {"a band that is no longer positive definite", 1.0, -2.5 * w, 0.0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TDense k = a;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                k[i][j] = a[i][j] * c.scale * (1.0 + c.offPart * std::cos(0.7 * i + 1.3 * j + 0.9 * i * j)) +
                          (i == j ? c.diagonal : 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < i; ++j)
                k[j][i] = k[i][j]; // the band holds one of each pair
        TSymmmMatrix band = ToBand(k, w);
        std::vector<double> x0(n), b(n, 0.0), product(n);
        for (int i = 0; i < n; ++i)
            x0[i] = std::sin(1.0 + i) * (i % 7 == 0 ? 100.0 : 1.0);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                b[i] += k[i][j] * x0[j];
        MultiplyBand(band.BandData(), n, w, x0.data(), product.data());
        for (int i = 0; i < n; ++i)
            ASSERT_NEAR(product[i], b[i], 1e-12 * (std::fabs(b[i]) + 100.0 * w)) << i;

        std::vector<double> x(n, 0.0);
        const bool solved = RefineBandSolution(band.BandData(), factor.BandData(), n, w, b.data(), x.data(), 1e-13,
                                               1e-9, 8);
        EXPECT_EQ(solved, c.solves);
        if (solved) {
            for (int i = 0; i < n; ++i)
                ASSERT_NEAR(x[i], x0[i], 1e-11 * 100.0) << i;
        }
    }
}

// A second solve with the same factor, for a K and loads that changed a little more, knows how fast the
// first converged: its first step, already down at the rounding, ends it, where on its own it would take a
// second step to learn the ratio. A ratio above one half is no knowledge.
TEST(BandCholeskyTest, AKnownRatioEndsARefinementAfterItsFirstStep)
{
    const int n = 301, w = 97;
    const TDense a = RandomBand(n, w, 11u);
    TSymmmMatrix factor = ToBand(a, w);
    ASSERT_EQ(FactoriseBand(factor.BandData(), n, w, {}).Result, TBandFactorResult::Ok);
    TDense k = a;
    for (int i = 0; i < n; ++i)
        for (int j = std::max(0, i - w + 1); j <= i; ++j)
            k[i][j] = k[j][i] = a[i][j] * (1.0 + 1e-3 * std::cos(0.7 * i + 1.3 * j));
    TSymmmMatrix band = ToBand(k, w);
    auto loadsFor = [&](double shift) {
        std::vector<double> b(n, 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                b[i] += k[i][j] * (std::sin(1.0 + j) + shift * std::cos(2.0 * j));
        return b;
    };
    std::vector<double> x(n, 0.0);
    const std::vector<double> first = loadsFor(0.0);
    double ratio = 0.0;
    ASSERT_TRUE(RefineBandSolution(band.BandData(), factor.BandData(), n, w, first.data(), x.data(), 1e-13, 1e-9, 8,
                                   &ratio));
    EXPECT_GT(ratio, 0.0);
    EXPECT_LT(ratio, 0.1);

    // The next solution lies 1e-10 from this one: the first step is below the rounding limit.
    const std::vector<double> second = loadsFor(1e-10);
    for (double known : {ratio, 0.6}) {
        SCOPED_TRACE(known);
        std::vector<double> y = x;
        double given = known;
        ASSERT_TRUE(RefineBandSolution(band.BandData(), factor.BandData(), n, w, second.data(), y.data(), 1e-13,
                                       1e-9, 8, &given));
        // A single step leaves the ratio as given; a second step measures its own.
        if (known <= 0.5)
            EXPECT_EQ(given, known);
        else
            EXPECT_LT(given, 0.5);
        for (int i = 0; i < n; ++i)
            ASSERT_NEAR(y[i], std::sin(1.0 + i) + 1e-10 * std::cos(2.0 * i), 1e-12) << i;
    }
}

} // namespace
} // namespace veltrik::test
