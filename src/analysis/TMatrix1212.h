#pragma once
// The fixed 12 x 12 matrix in which every bar element keeps its stiffness and its mass matrix.
// Rows and columns are numbered 1 to 12; a new matrix holds zeros. Out-of-range access never throws:
// it shows a fixed message and writes nothing or reads 0.

#include <array>

namespace veltrik {

class TMatrix1212 {
public:
    static constexpr int Size = 12;

    TMatrix1212() = default;

    void SetValue(int Row, int Col, double Value);
    // Sets (Row, Col) and, off the diagonal, (Col, Row): every element matrix builder writes through it,
    // so the element matrices are exactly symmetric.
    void SetSymmetric(int Row, int Col, double Value);
    double GetValue(int Row, int Col) const;
    // Replaces every entry by its negative (an element matrix is taken out of the system by assembling
    // its negative).
    void Negate();

    // Unchecked access for the element kernels, which only ever use indices 1..12.
    double At(int Row, int Col) const { return FValues[Row - 1][Col - 1]; }

private:
    static bool InRange(int Row, int Col) { return Row >= 1 && Row <= Size && Col >= 1 && Col <= Size; }
    std::array<std::array<double, Size>, Size> FValues{};
};

} // namespace veltrik
