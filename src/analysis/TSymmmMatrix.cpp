#include "analysis/TSymmmMatrix.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include "platform/Messages.h"

namespace veltrik {

namespace {
const char* const kNoMemory = "Er is onvoldoende geheugen om de stijfheidsmatrix te stockeren.";
const char* const kOutOfRange = "Variabele gaat buiten bereik.";
const char* const kNoSuchPosition = "Deze matrixpositie bestaat niet !!!";
const char* const kRhsOutOfRange = "Variabele gaat buiten bereik !!!";
} // namespace

bool TSymmmMatrix::SetSize(int32_t N, int32_t W, int32_t C)
{
    N = std::max(N, 0);
    W = std::max(W, 0);
    C = std::max(C, 0);
    try {
        if (N != FN || W != FW) {
            if (static_cast<size_t>(W) != 0 && static_cast<size_t>(N) > static_cast<size_t>(-1) / sizeof(double) / static_cast<size_t>(W))
                throw std::bad_alloc();
            TBlock band(static_cast<size_t>(N) * static_cast<size_t>(W));
            const int32_t rows = std::min(N, FN);
            const int32_t keep = std::min(W, FW); // diagonals that exist in both layouts
            for (int32_t i = 1; i <= rows; ++i)
                for (int32_t d = 0; d < keep && d < i; ++d)
                    band[static_cast<size_t>(i - 1) * W + (W - 1 - d)] = FBand[static_cast<size_t>(i - 1) * FW + (FW - 1 - d)];
            FBand = std::move(band);
            FBandZero = FBandZero || rows == 0 || keep == 0;
        }
        if (N != FN || C != FC) {
            if (static_cast<size_t>(C) != 0 && static_cast<size_t>(N) > static_cast<size_t>(-1) / sizeof(double) / static_cast<size_t>(C))
                throw std::bad_alloc();
            TBlock rhs(static_cast<size_t>(N) * static_cast<size_t>(C));
            for (int32_t c = 0; c < std::min(C, FC); ++c)
                for (int32_t r = 0; r < std::min(N, FN); ++r)
                    rhs[static_cast<size_t>(c) * N + r] = FRhs[static_cast<size_t>(c) * FN + r];
            FRhs = std::move(rhs);
            FRhsZero = FRhsZero || std::min(C, FC) == 0 || std::min(N, FN) == 0;
        }
    } catch (const std::bad_alloc&) {
        ShowMessage(kNoMemory);
        return false;
    } catch (const std::length_error&) {
        ShowMessage(kNoMemory);
        return false;
    }
    FN = N;
    FW = W;
    FC = C;
    return true;
}

double TSymmmMatrix::GetValue(int32_t I, int32_t J) const
{
    if (I < 1 || I > FN || J < 1 || J > FN) {
        ShowMessage(kOutOfRange);
        return 0.0;
    }
    return InBand(I, J) ? Entry(I, J) : 0.0;
}

void TSymmmMatrix::SetValue(int32_t I, int32_t J, double Value)
{
    if (I < 1 || I > FN || J < 1 || J > FN) {
        ShowMessage(kNoSuchPosition);
        return;
    }
    if (!InBand(I, J))
        return;
    FBandZero = false;
    if (I >= J)
        FBand[BandOffset(I, J)] = Value;
    else
        FBand[BandOffset(J, I)] = Value;
}

double TSymmmMatrix::RhsOutside(int32_t Row, int32_t Col) const
{
    if (Row >= 1 && Row <= FN && (Col < 1 || Col > FC))
        ShowMessage(kRhsOutOfRange);
    return 0.0;
}

const double* TSymmmMatrix::RhsColumn(int32_t Col) const
{
    if (Col < 1 || Col > FC) {
        ShowMessage(kRhsOutOfRange);
        return nullptr;
    }
    return FRhs.data() + static_cast<size_t>(Col - 1) * FN;
}

double* TSymmmMatrix::RhsColumn(int32_t Col)
{
    FRhsZero = false;
    return const_cast<double*>(std::as_const(*this).RhsColumn(Col));
}

void TSymmmMatrix::Clear(int32_t FirstCol, int32_t LastCol)
{
    if (!FBandZero)
        std::fill(FBand.begin(), FBand.end(), 0.0);
    FBandZero = true;
    if (FRhsZero)
        return;
    for (int32_t c = std::max(FirstCol, 1); c <= std::min(LastCol, FC); ++c)
        std::fill_n(FRhs.begin() + static_cast<std::ptrdiff_t>(c - 1) * FN, FN, 0.0);
    FRhsZero = FirstCol <= 1 && LastCol >= FC;
}

bool TSymmmMatrix::MoveBandTo(TSymmmMatrix& Target)
{
    if (&Target == this || Target.FN != FN || Target.FW != FW)
        return false;
    TBlock left;
    if (Target.FBandZero)
        left = std::move(Target.FBand);
    else
        try {
            left = TBlock(static_cast<size_t>(FN) * static_cast<size_t>(FW));
        } catch (const std::bad_alloc&) {
            return false;
        }
    Target.FBand = std::move(FBand);
    Target.FBandZero = FBandZero;
    FBand = std::move(left);
    FBandZero = true;
    return true;
}

void TSymmmMatrix::TouchBand(const std::function<void()>& Between)
{
    constexpr size_t kPage = 4096 / sizeof(double);
    constexpr size_t kPagesBetween = 512; // 2 MB
    volatile double* band = FBand.data();
    const size_t count = static_cast<size_t>(FN) * static_cast<size_t>(FW);
    size_t pages = 0;
    for (size_t k = 0; k < count; k += kPage) {
        band[k] = band[k];
        if (++pages % kPagesBetween == 0 && Between)
            Between();
    }
}

double TSymmmMatrix::RowSquareSum(int32_t I) const
{
    if (I < 1 || I > FN)
        return 0.0;
    double sum = 0.0;
    for (int32_t J = std::max(1, I - FW + 1); J <= I - 1; ++J) {
        const double v = FBand[BandOffset(I, J)];
        sum += v * v;
    }
    return sum;
}

double TSymmmMatrix::DotRows(int32_t I, int32_t J) const
{
    if (I < 1 || I > FN || J < 1 || J > I)
        return 0.0;
    double sum = 0.0;
    for (int32_t k = std::max({1, I - FW + 1, J - FW + 1}); k <= J - 1; ++k)
        sum += FBand[BandOffset(I, k)] * FBand[BandOffset(J, k)];
    return sum;
}

} // namespace veltrik
