#pragma once
// The banded symmetric system matrix of a structure with its right-hand-side columns (one per load
// case; after the solution the displacements). W is the half-bandwidth counted with the diagonal: only
// entries (I, J) with |I - J| < W exist, and (I, J) and (J, I) name the same entry.
//
// The band is one contiguous block, row after row: row I holds (I, J) for J = I - W + 1 .. I at position
// J - I + W, the diagonal last. That is the upper band storage of LAPACK (xPBTRF with UPLO 'U',
// KD = W - 1, LDAB = W: column I of AB is row I of the lower band), so a factorisation can work on the
// block in place. The right-hand sides are stored column after column (LDB = N).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/LargeBlockAllocator.h"

namespace veltrik {

class TSymmmMatrix {
public:
    TSymmmMatrix() = default;

    // Resizes to N rows, half-bandwidth W and C right-hand sides, keeping the values that stay in range and
    // zeroing new ones. When memory runs out, "Er is onvoldoende geheugen om de stijfheidsmatrix te
    // stockeren." is shown and false returned.
    bool SetSize(int32_t N, int32_t W, int32_t C);
    int32_t RowCount() const { return FN; }
    int32_t BandWidth() const { return FW; }
    int32_t RhsCount() const { return FC; }

    // I, J outside 1..N: "Variabele gaat buiten bereik." and 0; outside the band 0.
    double GetValue(int32_t I, int32_t J) const;
    // I, J outside 1..N: "Deze matrixpositie bestaat niet !!!"; outside the band dropped silently.
    void SetValue(int32_t I, int32_t J, double Value);
    // SetValue(I, J, GetValue(I, J) + Value) with their messages, in one place of the band: the assembly of
    // element matrices adds a hundred terms per element.
    void AddValue(int32_t I, int32_t J, double Value)
    {
        if (I >= 1 && I <= FN && J >= 1 && J <= FN && InBand(I, J)) {
            FBandZero = false;
            FBand[I >= J ? BandOffset(I, J) : BandOffset(J, I)] += Value;
        } else {
            SetValue(I, J, GetValue(I, J) + Value);
        }
    }
    // Row outside 1..N: 0 / ignored silently; Col outside 1..C: "Variabele gaat buiten bereik !!!".
    double GetRhs(int32_t Row, int32_t Col) const
    {
        if (Row >= 1 && Row <= FN && Col >= 1 && Col <= FC)
            return FRhs[static_cast<size_t>(Col - 1) * FN + (Row - 1)];
        return RhsOutside(Row, Col);
    }
    void SetRhs(int32_t Row, int32_t Col, double Value)
    {
        if (Row >= 1 && Row <= FN && Col >= 1 && Col <= FC) {
            FRhs[static_cast<size_t>(Col - 1) * FN + (Row - 1)] = Value;
            FRhsZero = false;
        } else {
            RhsOutside(Row, Col);
        }
    }
    // The N values of right-hand side Col, for loops over whole columns; Col outside 1..C: the message of
    // GetRhs and nullptr.
    double* RhsColumn(int32_t Col);
    const double* RhsColumn(int32_t Col) const;
    // Zeroes the band and the right-hand-side columns FirstCol..LastCol (nothing is written where they are
    // zero already: new, or cleared whole, and not written since).
    void Clear(int32_t FirstCol, int32_t LastCol);
    // Sum of (I, J)^2 for J = max(1, I - W + 1) .. I - 1; 0 for I outside 1..N.
    double RowSquareSum(int32_t I) const;
    // Sum over k = max(1, I - W + 1, J - W + 1) .. J - 1 of (I, k) (J, k), for J <= I.
    double DotRows(int32_t I, int32_t J) const;

    // The band block (N x W) and the right-hand sides (C columns of N), for a factorisation in place.
    double* BandData()
    {
        FBandZero = false;
        return FBand.data();
    }
    double* RhsData()
    {
        FRhsZero = false;
        return FRhs.data();
    }
    // Hands the band over to Target, of the same N and W, without copying it (the band of a large structure
    // runs to hundreds of megabytes). This band is left zero: Target's former band when that held zeros only,
    // else a new one, which costs nothing until it is written. False (nothing changed) when the sizes differ
    // or no memory is left for the new band.
    bool MoveBandTo(TSymmmMatrix& Target);
    // Writes every page of the band once with the value it holds, calling Between after each few megabytes. A
    // new band's memory is mapped by the kernel as it is first written, a tenth of a second or more for a large
    // structure wherever the writes fall: done here, the window gets its events on the way. Nothing changes.
    void TouchBand(const std::function<void()>& Between);
    // Gives the band's memory back (half-bandwidth 0 then); the rows and right-hand sides stay. For a
    // factor that nothing reads any more, so that the results stored after it take its memory.
    void ReleaseBand()
    {
        FBand = TBlock();
        FBandZero = true;
        FW = 0;
    }

private:
    // A right-hand-side position outside the matrix: the message of a column out of range, and 0.
    double RhsOutside(int32_t Row, int32_t Col) const;
    bool InBand(int32_t I, int32_t J) const { return (I >= J ? I - J : J - I) < FW; }
    // Offset of (I, J), J <= I, in the band block.
    size_t BandOffset(int32_t I, int32_t J) const
    {
        return static_cast<size_t>(I - 1) * FW + static_cast<size_t>(J - I + FW - 1);
    }
    double Entry(int32_t I, int32_t J) const { return I >= J ? FBand[BandOffset(I, J)] : FBand[BandOffset(J, I)]; }

    // Bands of a large structure run to hundreds of megabytes: they come from the large-block allocator,
    // zeroed as the kernel maps them, so that a new band is not written over once more before use.
    class TBlock {
    public:
        TBlock() = default;
        explicit TBlock(size_t Count) : FData(static_cast<double*>(AllocateLargeBlock(Count * sizeof(double)))), FCount(Count)
        {
        }
        TBlock(TBlock&& Other) noexcept : FData(std::exchange(Other.FData, nullptr)), FCount(std::exchange(Other.FCount, 0)) {}
        TBlock& operator=(TBlock&& Other) noexcept
        {
            if (this != &Other) {
                Release();
                FData = std::exchange(Other.FData, nullptr);
                FCount = std::exchange(Other.FCount, 0);
            }
            return *this;
        }
        ~TBlock() { Release(); }
        double* data() { return FData; }
        const double* data() const { return FData; }
        double& operator[](size_t I) { return FData[I]; }
        double operator[](size_t I) const { return FData[I]; }
        double* begin() { return FData; }
        double* end() { return FData + FCount; }

    private:
        void Release() noexcept
        {
            if (FData)
                FreeLargeBlock(FData, FCount * sizeof(double));
            FData = nullptr;
            FCount = 0;
        }
        double* FData = nullptr;
        size_t FCount = 0;
    };
    TBlock FBand;
    TBlock FRhs;
    // The band holds zeros only: it is new, or cleared, and nothing has written to it since.
    bool FBandZero = true;
    // The same for the right-hand sides: a clear of new columns does not write (and map in) them.
    bool FRhsZero = true;
    int32_t FN = 0;
    int32_t FW = 0;
    int32_t FC = 0;
};

} // namespace veltrik
