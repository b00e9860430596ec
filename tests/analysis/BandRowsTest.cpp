// The non-zero rows of a symmetric matrix: assembled straight from element matrices into a layout of node
// blocks they must hold exactly the entries, in the same order and with the same bits, that a band
// assembly followed by taking its non-zero entries gives; products with them equal the dense product.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/BandRows.h"
#include "analysis/TMatrix1212.h"
#include "analysis/TSymmmMatrix.h"

namespace veltrik::test {
namespace {

struct TElementCase {
    int32_t A, B; // node positions
    double Seed;
};

// A symmetric element matrix whose entries have rounding tails, so that a different order of addition
// shows in the last bits; Zero leaves the entries at (1, 7) .. (6, 12) zero.
TMatrix1212 ElementMatrix(double Seed, bool Zero = false)
{
    TMatrix1212 m;
    for (int i = 1; i <= 12; ++i)
        for (int j = i; j <= 12; ++j) {
            const double v = (Zero && j == i + 6) ? 0.0 : std::sin(Seed * i + 0.37 * j) / 3.0;
            m.SetSymmetric(i, j, v);
        }
    return m;
}

std::array<int32_t, 12> Equations(int32_t A, int32_t B)
{
    std::array<int32_t, 12> eq{};
    for (int d = 1; d <= 6; ++d) {
        eq[d - 1] = 6 * (A - 1) + d;
        eq[d + 5] = 6 * (B - 1) + d;
    }
    return eq;
}

TEST(TBandRowsTest, StraightAssemblyEqualsTheNonZeroEntriesOfTheBand)
{
    // Couples in either order, one twice, one node on its own (5), an element from a node to itself (4),
    // and a pair of elements whose (2, 3) blocks cancel exactly.
    const std::vector<TElementCase> elements{{1, 2, 0.7}, {3, 2, 1.1}, {3, 2, -1.1}, {1, 3, 2.3},
                                             {4, 4, 0.5}, {3, 4, 0.9}, {6, 3, 1.7}};
    const int32_t nodes = 6, n = 6 * nodes, w = 6 * 3 + 6; // positions 6 and 3 are three apart
    TSymmmMatrix band;
    ASSERT_TRUE(band.SetSize(n, w, 0));
    TBandRows rows;
    std::vector<std::array<int32_t, 2>> couples;
    for (const auto& e : elements)
        couples.push_back({e.A, e.B});
    rows.LayoutNodeBlocks(nodes, couples);
    for (const auto& e : elements) {
        // The second of the cancelling pair is the negated first: its (2, 3) block sums to exact zeros.
        TMatrix1212 m = ElementMatrix(std::fabs(e.Seed), e.A == 4 && e.B == 4);
        if (e.Seed < 0)
            m.Negate();
        const std::array<int32_t, 12> eq = Equations(e.A, e.B);
        for (int i = 1; i <= 12; ++i)
            for (int j = i; j <= 12; ++j)
                if (const double v = m.At(i, j); v != 0.0)
                    band.SetValue(eq[i - 1], eq[j - 1], band.GetValue(eq[i - 1], eq[j - 1]) + v);
        EXPECT_TRUE(rows.AddElementMatrix(m, eq));
    }
    for (int32_t i : {1, 2, 3, 20}) { // node masses on the diagonal
        band.SetValue(i, i, band.GetValue(i, i) + 0.1);
        EXPECT_TRUE(rows.Add(i, i, 0.1));
    }
    rows.DropZeros();

    const TBandRows fromBand(band);
    ASSERT_EQ(rows.RowCount(), n);
    EXPECT_EQ(std::vector<int64_t>(rows.Start.begin(), rows.Start.end()),
              std::vector<int64_t>(fromBand.Start.begin(), fromBand.Start.end()));
    EXPECT_EQ(std::vector<int32_t>(rows.Column.begin(), rows.Column.end()),
              std::vector<int32_t>(fromBand.Column.begin(), fromBand.Column.end()));
    ASSERT_EQ(rows.Value.size(), fromBand.Value.size());
    for (size_t k = 0; k < rows.Value.size(); ++k)
        EXPECT_EQ(rows.Value[k], fromBand.Value[k]) << k; // bit for bit
    // The cancelled block and node 5's coupling are gone; node 5's own block holds nothing either.
    EXPECT_EQ(rows.Start[6 * 4], rows.Start[6 * 5]);

    // The layout's entries taken from the band: the same rows again.
    TBandRows taken;
    taken.LayoutNodeBlocks(nodes, couples);
    taken.TakeFromBand(band);
    EXPECT_EQ(std::vector<int32_t>(taken.Column.begin(), taken.Column.end()),
              std::vector<int32_t>(fromBand.Column.begin(), fromBand.Column.end()));
    EXPECT_TRUE(std::equal(taken.Value.begin(), taken.Value.end(), fromBand.Value.begin(), fromBand.Value.end()));

    // Back to a band: the same matrix.
    TSymmmMatrix copy;
    rows.CopyToBand(copy, w);
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j)
            ASSERT_EQ(copy.GetValue(i, j), band.GetValue(i, j)) << i << " " << j;

    // Two columns at once equal the dense product of each.
    const int32_t q = 2;
    std::vector<double> x(static_cast<size_t>(n) * q), y;
    for (size_t k = 0; k < x.size(); ++k)
        x[k] = std::cos(0.3 * static_cast<double>(k));
    rows.Multiply(x, y, q);
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t c = 0; c < q; ++c) {
            double s = 0.0;
            for (int32_t j = 1; j <= n; ++j)
                s += band.GetValue(i, j) * x[static_cast<size_t>(j - 1) * q + c];
            EXPECT_NEAR(y[static_cast<size_t>(i - 1) * q + c], s, 1e-13) << i << " " << c;
        }
}

TEST(TBandRowsTest, EntriesOutsideTheLayoutAreRefused)
{
    TBandRows rows;
    rows.LayoutNodeBlocks(3, {{3, 1}});
    struct TCase {
        int32_t I, J;
        bool InLayout;
    } cases[] = {
        {1, 1, true},  {6, 1, true},    {1, 6, true},    // node 1's own block, either order
        {13, 6, true}, {18, 1, true},                    // nodes 3 and 1 are coupled
        {7, 1, false}, {13, 12, false},                  // nodes 2 and 1, 3 and 2 are not
        {0, 1, false}, {19, 1, false},  {-3, -3, false}, // no such equation
    };
    for (const TCase& c : cases)
        EXPECT_EQ(rows.Add(c.I, c.J, 1.0), c.InLayout) << c.I << " " << c.J;
}

} // namespace
} // namespace veltrik::test
