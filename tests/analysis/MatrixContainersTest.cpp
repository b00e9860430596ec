#include "analysis/TMatrix.h"
#include "analysis/TSymmmMatrix.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/Messages.h"

namespace veltrik {
namespace {

TEST(TSymmmMatrix, BandEntriesAreSharedAndOutsideTheBandReadZero)
{
    TRecordingMessageUi ui;
    TSymmmMatrix m;
    ASSERT_TRUE(m.SetSize(6, 3, 2));
    m.SetValue(5, 4, 2.5);
    EXPECT_EQ(m.GetValue(4, 5), 2.5);
    // |5 - 2| = 3 is not below W = 3: no entry, no message.
    m.SetValue(5, 2, 7.0);
    EXPECT_EQ(m.GetValue(5, 2), 0.0);
    EXPECT_EQ(m.GetValue(2, 5), 0.0);
    EXPECT_TRUE(ui.Shown.empty());

    EXPECT_EQ(m.GetValue(0, 1), 0.0);
    EXPECT_TRUE(ui.TextWasShown("Variabele gaat buiten bereik."));
    m.SetValue(7, 7, 1.0);
    EXPECT_TRUE(ui.TextWasShown("Deze matrixpositie bestaat niet !!!"));

    ui.Clear();
    EXPECT_EQ(m.GetRhs(0, 1), 0.0);
    m.SetRhs(7, 1, 4.0);
    EXPECT_TRUE(ui.Shown.empty());
    EXPECT_EQ(m.GetRhs(1, 3), 0.0);
    EXPECT_TRUE(ui.TextWasShown("Variabele gaat buiten bereik !!!"));
}

TEST(TSymmmMatrix, TheBandIsLapackUpperBandStorage)
{
    // A(i, j) for |i - j| < W lies at AB(kd + 1 + i - j, j), column-major with LDAB = W = kd + 1,
    // i <= j: row j of the lower band, diagonal last.
    TSymmmMatrix m;
    ASSERT_TRUE(m.SetSize(4, 2, 1));
    for (int32_t i = 1; i <= 4; ++i)
        for (int32_t j = std::max(1, i - 1); j <= i; ++j)
            m.SetValue(i, j, 10.0 * i + j);
    const int kd = 1;
    const int ldab = kd + 1;
    for (int32_t j = 1; j <= 4; ++j)
        for (int32_t i = std::max(1, j - kd); i <= j; ++i)
            EXPECT_EQ(m.BandData()[(kd + i - j) + (j - 1) * ldab], 10.0 * j + i) << i << "," << j;
    m.SetRhs(3, 1, 8.0);
    EXPECT_EQ(m.RhsData()[2], 8.0);
}

TEST(TSymmmMatrix, ResizingKeepsWhatStaysInRange)
{
    TSymmmMatrix m;
    ASSERT_TRUE(m.SetSize(4, 3, 2));
    m.SetValue(3, 1, 5.0);
    m.SetValue(4, 3, 6.0);
    m.SetValue(2, 2, 7.0);
    m.SetRhs(4, 2, 9.0);
    ASSERT_TRUE(m.SetSize(5, 2, 3));
    EXPECT_EQ(m.GetValue(3, 1), 0.0); // fell out of the narrower band
    EXPECT_EQ(m.GetValue(4, 3), 6.0);
    EXPECT_EQ(m.GetValue(2, 2), 7.0);
    EXPECT_EQ(m.GetValue(5, 5), 0.0);
    EXPECT_EQ(m.GetRhs(4, 2), 9.0);
    EXPECT_EQ(m.GetRhs(5, 3), 0.0);
    m.Clear(2, 2);
    EXPECT_EQ(m.GetValue(4, 3), 0.0);
    EXPECT_EQ(m.GetRhs(4, 2), 0.0);
}

TEST(TSymmmMatrix, ClearZeroesWhateverWasWrittenSinceTheBandWasNew)
{
    // Small bands come from the heap, large ones (here 6 MB) are mapped on their own: both start zeroed,
    // and a clear must still zero what SetValue or a factorisation through BandData wrote.
    for (int32_t n : {6, 100000}) {
        SCOPED_TRACE(n);
        TSymmmMatrix m;
        ASSERT_TRUE(m.SetSize(n, 8, 1));
        EXPECT_EQ(m.GetValue(n, n), 0.0);
        EXPECT_EQ(m.GetValue(n, n - 7), 0.0);
        EXPECT_EQ(m.GetRhs(n, 1), 0.0);
        m.Clear(1, 1); // nothing written yet
        m.SetValue(n, n - 1, 2.0);
        m.Clear(1, 1);
        EXPECT_EQ(m.GetValue(n, n - 1), 0.0);
        m.BandData()[0] = 3.0;
        m.BandData()[static_cast<size_t>(n) * 8 - 1] = 4.0; // (n, n)
        EXPECT_EQ(m.GetValue(n, n), 4.0);
        m.Clear(1, 1);
        EXPECT_EQ(m.BandData()[0], 0.0);
        EXPECT_EQ(m.GetValue(n, n), 0.0);
        // A wider band keeps the values that stay in it, and a clear after that zeroes them.
        m.SetValue(2, 1, 5.0);
        ASSERT_TRUE(m.SetSize(n, 9, 1));
        EXPECT_EQ(m.GetValue(2, 1), 5.0);
        m.Clear(1, 1);
        EXPECT_EQ(m.GetValue(2, 1), 0.0);
    }
}

// The right-hand sides likewise: whatever SetRhs, RhsData or RhsColumn wrote, or a resize kept, is zeroed
// by a clear of its column; a clear of some columns leaves the others as they are.
TEST(TSymmmMatrix, ClearZeroesWhateverWasWrittenToTheColumns)
{
    for (int32_t n : {6, 300000}) {
        SCOPED_TRACE(n);
        TSymmmMatrix m;
        ASSERT_TRUE(m.SetSize(n, 2, 3));
        m.Clear(1, 3); // nothing written yet
        m.SetRhs(n, 2, 1.0);
        m.Clear(1, 3);
        EXPECT_EQ(m.GetRhs(n, 2), 0.0);
        m.RhsData()[0] = 2.0;
        m.RhsColumn(3)[1] = 3.0;
        m.Clear(1, 2);
        EXPECT_EQ(m.GetRhs(1, 1), 0.0);
        EXPECT_EQ(m.GetRhs(2, 3), 3.0);
        m.Clear(3, 3);
        EXPECT_EQ(m.GetRhs(2, 3), 0.0);
        m.SetRhs(1, 1, 4.0);
        ASSERT_TRUE(m.SetSize(n, 2, 4)); // a column more: the values kept
        EXPECT_EQ(m.GetRhs(1, 1), 4.0);
        m.Clear(1, 4);
        EXPECT_EQ(m.GetRhs(1, 1), 0.0);
    }
}

TEST(TSymmmMatrix, MovingTheBandLeavesZeroBehindAndKeepsTheColumns)
{
    TRecordingMessageUi ui;
    TSymmmMatrix K, L;
    ASSERT_TRUE(K.SetSize(5, 2, 1));
    ASSERT_TRUE(L.SetSize(5, 2, 1));
    K.SetValue(3, 2, -4.0);
    K.SetValue(3, 3, 9.0);
    K.SetRhs(3, 1, 1.5);
    // Onto an unwritten band, then onto a written one (the left band is then a new one).
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(K.MoveBandTo(L));
        EXPECT_EQ(L.GetValue(2, 3), -4.0);
        EXPECT_EQ(L.GetValue(3, 3), 9.0);
        for (int32_t i = 1; i <= 5; ++i)
            for (int32_t j = 1; j <= 5; ++j)
                EXPECT_EQ(K.GetValue(i, j), 0.0) << i << ", " << j;
        EXPECT_EQ(K.GetRhs(3, 1), 1.5);
        EXPECT_EQ(L.GetRhs(3, 1), 0.0);
        K.SetValue(3, 2, -4.0);
        K.SetValue(3, 3, 9.0);
    }
    TSymmmMatrix other;
    ASSERT_TRUE(other.SetSize(5, 3, 1));
    EXPECT_FALSE(K.MoveBandTo(other));
    EXPECT_EQ(K.GetValue(3, 3), 9.0);
    EXPECT_TRUE(ui.Shown.empty());
}

// A released band reads zero (half-bandwidth 0) and keeps the columns; sizing it again gives a zero band
// of the width asked, which takes values as a new one does.
TEST(TSymmmMatrix, AReleasedBandIsSizedAgainAsANewOne)
{
    TRecordingMessageUi ui;
    TSymmmMatrix L;
    ASSERT_TRUE(L.SetSize(5, 2, 2));
    L.SetValue(3, 2, -4.0);
    L.SetValue(3, 3, 9.0);
    L.SetRhs(4, 2, 2.5);
    L.ReleaseBand();
    EXPECT_EQ(L.BandWidth(), 0);
    EXPECT_EQ(L.RowCount(), 5);
    EXPECT_EQ(L.GetValue(3, 3), 0.0);
    EXPECT_EQ(L.GetRhs(4, 2), 2.5);
    ASSERT_TRUE(L.SetSize(5, 2, 2));
    for (int32_t i = 1; i <= 5; ++i)
        for (int32_t j = 1; j <= 5; ++j)
            EXPECT_EQ(L.GetValue(i, j), 0.0) << i << ", " << j;
    EXPECT_EQ(L.GetRhs(4, 2), 2.5);
    L.SetValue(3, 2, -1.0);
    EXPECT_EQ(L.GetValue(2, 3), -1.0);
    EXPECT_TRUE(ui.Shown.empty());
}

// Touching the band's pages ahead of the assembly leaves every value as it was, also on the pages it writes
// (the first of each 4 KB), and hands the window a turn after each 2 MB.
TEST(TSymmmMatrix, TouchingTheBandChangesNothingAndCallsBetweenPerTwoMegabytes)
{
    TRecordingMessageUi ui;
    TSymmmMatrix K;
    const int32_t n = 3000, w = 200; // 600000 values: 1172 pages of 4 KB, two whole 2 MB stretches
    ASSERT_TRUE(K.SetSize(n, w, 1));
    auto value = [](int32_t i, int32_t j) { return 1.0 + i * 0.001 - j * 1e-7; };
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = std::max(1, i - w + 1); j <= i; ++j)
            K.SetValue(i, j, value(i, j));
    int calls = 0;
    K.TouchBand([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    int wrong = 0;
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = std::max(1, i - w + 1); j <= i; ++j)
            wrong += K.GetValue(i, j) != value(i, j);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(K.GetValue(1, 1 + w), 0.0); // outside the band
    // A band not yet written stays zero.
    TSymmmMatrix L;
    ASSERT_TRUE(L.SetSize(n, w, 1));
    L.TouchBand(nullptr);
    EXPECT_EQ(L.GetValue(n, n), 0.0);
    EXPECT_EQ(L.GetValue(1, 1), 0.0);
    EXPECT_TRUE(ui.Shown.empty());
}

TEST(TSymmmMatrix, RowSumsForTheFactorisation)
{
    TSymmmMatrix m;
    ASSERT_TRUE(m.SetSize(4, 3, 0));
    // Row 3: (3,1) = 1, (3,2) = 2; row 4: (4,2) = 3, (4,3) = 4.
    m.SetValue(3, 1, 1.0);
    m.SetValue(3, 2, 2.0);
    m.SetValue(4, 2, 3.0);
    m.SetValue(4, 3, 4.0);
    m.SetValue(3, 3, 100.0);
    EXPECT_EQ(m.RowSquareSum(3), 1.0 + 4.0);
    EXPECT_EQ(m.RowSquareSum(4), 9.0 + 16.0);
    EXPECT_EQ(m.RowSquareSum(0), 0.0);
    // k = max(1, 4 - 2, 3 - 2) .. 2: (4,2)(3,2) = 6.
    EXPECT_EQ(m.DotRows(4, 3), 6.0);
}

TEST(TSymmmMatrix, OutOfMemoryIsReportedAsFalse)
{
    TRecordingMessageUi ui;
    TSymmmMatrix m;
    EXPECT_FALSE(m.SetSize(0x7FFFFFFF, 0x7FFFFFFF, 1));
    EXPECT_TRUE(ui.TextWasShown("Er is onvoldoende geheugen om de stijfheidsmatrix te stockeren."));
    EXPECT_EQ(m.RowCount(), 0);
}

TEST(TMatrix, ProductTransposeAndMismatch)
{
    TRecordingMessageUi ui;
    TMatrix a(2, 3);
    TMatrix b(3, 2);
    // a = [1 2 3; 4 5 6], b = [7 8; 9 10; 11 12]: a b = [58 64; 139 154].
    for (int32_t r = 1; r <= 2; ++r)
        for (int32_t c = 1; c <= 3; ++c)
            a.SetValue(r, c, 3 * (r - 1) + c);
    for (int32_t r = 1; r <= 3; ++r)
        for (int32_t c = 1; c <= 2; ++c)
            b.SetValue(r, c, 6 + 2 * (r - 1) + c);
    auto ab = a.Multiply(b, false, false);
    ASSERT_EQ(ab->RowCount(), 2);
    EXPECT_EQ(ab->GetValue(1, 1), 58.0);
    EXPECT_EQ(ab->GetValue(2, 2), 154.0);
    // a^T a is 3 x 3, (1,1) = 1 + 16.
    auto ata = a.Multiply(a, true, false);
    EXPECT_EQ(ata->RowCount(), 3);
    EXPECT_EQ(ata->GetValue(1, 1), 17.0);
    EXPECT_TRUE(ui.Shown.empty());

    // a a: inner dimensions 3 and 2 differ; the missing terms count as 0 with a message each.
    auto aa = a.Multiply(a, false, false);
    EXPECT_EQ(aa->RowCount(), 2);
    EXPECT_EQ(aa->ColCount(), 3);
    EXPECT_TRUE(ui.TextWasShown("Variabele gaat buiten bereik."));
    // (1,1) = 1*1 + 2*4 + 3*(missing row 3) = 9.
    EXPECT_EQ(aa->GetValue(1, 1), 9.0);

    auto column = b.GetColumn(2);
    EXPECT_EQ(column->GetValue(3, 1), 12.0);
    a.SetColumn(1, *column); // 3 rows against 2: nothing
    EXPECT_EQ(a.GetValue(1, 1), 1.0);
}

TEST(TMatrix, CholeskyAndTriangularInverse)
{
    // A = [4 2; 2 5] = U^T U with U = [2 1; 0 2]; U^-1 = [0.5 -0.25; 0 0.5].
    TMatrix A(2, 2);
    A.SetValue(1, 1, 4);
    A.SetValue(1, 2, 2);
    A.SetValue(2, 1, 2);
    A.SetValue(2, 2, 5);
    auto U = A.CholeskyUpper();
    EXPECT_DOUBLE_EQ(U->GetValue(1, 1), 2.0);
    EXPECT_DOUBLE_EQ(U->GetValue(1, 2), 1.0);
    EXPECT_DOUBLE_EQ(U->GetValue(2, 1), 0.0);
    EXPECT_DOUBLE_EQ(U->GetValue(2, 2), 2.0);
    auto R = U->InvertUpperTriangular();
    EXPECT_DOUBLE_EQ(R->GetValue(1, 1), 0.5);
    EXPECT_DOUBLE_EQ(R->GetValue(1, 2), -0.25);
    EXPECT_DOUBLE_EQ(R->GetValue(2, 1), 0.0);
    EXPECT_DOUBLE_EQ(R->GetValue(2, 2), 0.5);

    // A negative pivot still gives a matrix: the beep, and the root of its magnitude.
    TRecordingMessageUi ui;
    TMatrix N(1, 1);
    N.SetValue(1, 1, -9);
    auto V = N.CholeskyUpper();
    EXPECT_EQ(V->GetValue(1, 1), 3.0);
    EXPECT_EQ(ui.Beeps, 1);

    // A caller that must stop learns the row of the first negative pivot: [1 2; 2 1] has 1 - 4 = -3 at
    // row 2, the positive definite A none.
    TMatrix S(2, 2);
    S.SetValue(1, 1, 1);
    S.SetValue(1, 2, 2);
    S.SetValue(2, 1, 2);
    S.SetValue(2, 2, 1);
    int32_t pivot = -1;
    S.CholeskyUpper(&pivot);
    EXPECT_EQ(pivot, 2);
    A.CholeskyUpper(&pivot);
    EXPECT_EQ(pivot, 0);
}

TEST(TMatrix, RangeMessagesAndCopies)
{
    TRecordingMessageUi ui;
    TMatrix m(2, 2);
    m.SetValue(3, 1, 1.0);
    EXPECT_TRUE(ui.TextWasShown("Deze matrixpositie bestaat niet !!!"));
    EXPECT_EQ(m.GetValue(1, 0), 0.0);
    EXPECT_TRUE(ui.TextWasShown("Variabele gaat buiten bereik."));
    m.SetValue(2, 1, 4.0);
    auto copy = m.Copy();
    auto t = m.Transpose();
    m.Clear();
    EXPECT_EQ(copy->GetValue(2, 1), 4.0);
    EXPECT_EQ(t->GetValue(1, 2), 4.0);
    EXPECT_EQ(m.GetValue(2, 1), 0.0);
}

} // namespace
} // namespace veltrik
