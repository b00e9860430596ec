#pragma once
// A dense matrix of doubles, rows x columns, stored row after row in one block; indices 1-based. Used by
// the eigenvalue and dynamic routines. Out-of-range access never throws: it shows a fixed message and
// reads 0 or stores nothing.

#include <cstdint>
#include <memory>
#include <vector>

namespace veltrik {

class TMatrix {
public:
    // A zeroed Rows x Cols matrix; when the block cannot be had, "Er is te weinig geheugen" is shown and
    // the matrix has 0 rows.
    TMatrix(int32_t Rows, int32_t Cols);
    virtual ~TMatrix() = default;
    TMatrix(const TMatrix&) = delete;
    TMatrix& operator=(const TMatrix&) = delete;

    virtual void SetValue(int32_t Row, int32_t Col, double Value);
    virtual double GetValue(int32_t Row, int32_t Col) const;
    int32_t RowCount() const { return FRows; }
    virtual int32_t ColCount() const { return FCols; }
    // A new matrix with the same values; nullptr (after "Not able to make copy of matrix.") on failure.
    virtual std::unique_ptr<TMatrix> Copy() const;

    void Clear();
    // A new Cols x Rows matrix; nullptr (after "Not able to make transpose of matrix.") on failure.
    std::unique_ptr<TMatrix> Transpose() const;
    // A new Rows x 1 matrix holding column Col.
    std::unique_ptr<TMatrix> GetColumn(int32_t Col) const;
    // Column 1 of Vector into column Col, when Vector has as many rows; otherwise nothing.
    void SetColumn(int32_t Col, const TMatrix& Vector);
    // op(Self) x op(Other), op a transpose when its flag is set. The size follows the outer dimensions; a
    // mismatch of the inner ones shows the out-of-range message per missing term and counts it as 0.
    std::unique_ptr<TMatrix> Multiply(const TMatrix& Other, bool TransposeSelf, bool TransposeOther) const;
    // U^-1 of an upper-triangular matrix U.
    std::unique_ptr<TMatrix> InvertUpperTriangular() const;
    // The upper-triangular U with A = U^T U of a symmetric matrix A. A negative pivot sounds the beep and
    // takes the square root of its magnitude; a zero pivot sounds the beep and zeroes its row.
    // NegativePivot, when given, receives the row of the first pivot that is negative beyond rounding
    // (0: none), for a caller that must not go on with such a factor.
    std::unique_ptr<TMatrix> CholeskyUpper(int32_t* NegativePivot = nullptr) const;

private:
    bool InRange(int32_t Row, int32_t Col) const { return Row >= 1 && Row <= FRows && Col >= 1 && Col <= FCols; }
    double& At(int32_t Row, int32_t Col) { return FData[static_cast<size_t>(Row - 1) * FCols + (Col - 1)]; }
    double At(int32_t Row, int32_t Col) const { return FData[static_cast<size_t>(Row - 1) * FCols + (Col - 1)]; }

    std::vector<double> FData;
    int32_t FRows = 0;
    int32_t FCols = 0;
};

} // namespace veltrik
