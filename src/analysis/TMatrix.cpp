#include "analysis/TMatrix.h"

#include <cmath>
#include <new>
#include <stdexcept>

#include "platform/Messages.h"

namespace veltrik {

namespace {
const char* const kTooLittleMemory = "Er is te weinig geheugen";
const char* const kNoSuchPosition = "Deze matrixpositie bestaat niet !!!";
const char* const kOutOfRange = "Variabele gaat buiten bereik.";
const char* const kNoCopy = "Not able to make copy of matrix.";
const char* const kNoTranspose = "Not able to make transpose of matrix.";
} // namespace

TMatrix::TMatrix(int32_t Rows, int32_t Cols)
{
    if (Rows <= 0 || Cols <= 0)
        return;
    try {
        FData.assign(static_cast<size_t>(Rows) * static_cast<size_t>(Cols), 0.0);
    } catch (const std::bad_alloc&) {
        ShowMessage(kTooLittleMemory);
        return;
    } catch (const std::length_error&) {
        ShowMessage(kTooLittleMemory);
        return;
    }
    FRows = Rows;
    FCols = Cols;
}

void TMatrix::SetValue(int32_t Row, int32_t Col, double Value)
{
    if (!InRange(Row, Col)) {
        ShowMessage(kNoSuchPosition);
        return;
    }
    At(Row, Col) = Value;
}

double TMatrix::GetValue(int32_t Row, int32_t Col) const
{
    if (!InRange(Row, Col)) {
        ShowMessage(kOutOfRange);
        return 0.0;
    }
    return At(Row, Col);
}

std::unique_ptr<TMatrix> TMatrix::Copy() const
{
    auto copy = std::make_unique<TMatrix>(FRows, FCols);
    if (copy->RowCount() != FRows) {
        ShowMessage(kNoCopy);
        return nullptr;
    }
    copy->FData = FData;
    return copy;
}

void TMatrix::Clear()
{
    std::fill(FData.begin(), FData.end(), 0.0);
}

std::unique_ptr<TMatrix> TMatrix::Transpose() const
{
    auto t = std::make_unique<TMatrix>(FCols, FRows);
    if (t->RowCount() != FCols) {
        ShowMessage(kNoTranspose);
        return nullptr;
    }
    for (int32_t r = 1; r <= FRows; ++r)
        for (int32_t c = 1; c <= FCols; ++c)
            t->At(c, r) = At(r, c);
    return t;
}

std::unique_ptr<TMatrix> TMatrix::GetColumn(int32_t Col) const
{
    auto column = std::make_unique<TMatrix>(FRows, 1);
    for (int32_t r = 1; r <= FRows; ++r)
        column->SetValue(r, 1, GetValue(r, Col));
    return column;
}

void TMatrix::SetColumn(int32_t Col, const TMatrix& Vector)
{
    if (Vector.RowCount() != FRows)
        return;
    for (int32_t r = 1; r <= FRows; ++r)
        SetValue(r, Col, Vector.GetValue(r, 1));
}

std::unique_ptr<TMatrix> TMatrix::Multiply(const TMatrix& Other, bool TransposeSelf, bool TransposeOther) const
{
    const std::unique_ptr<TMatrix> a = TransposeSelf ? Transpose() : Copy();
    const std::unique_ptr<TMatrix> b = TransposeOther ? Other.Transpose() : Other.Copy();
    if (!a || !b)
        return nullptr;
    auto product = std::make_unique<TMatrix>(a->RowCount(), b->ColCount());
    for (int32_t i = 1; i <= a->RowCount(); ++i)
        for (int32_t j = 1; j <= b->ColCount(); ++j) {
            double sum = 0.0;
            for (int32_t k = 1; k <= a->ColCount(); ++k)
                sum += a->GetValue(i, k) * b->GetValue(k, j);
            product->SetValue(i, j, sum);
        }
    return product;
}

std::unique_ptr<TMatrix> TMatrix::InvertUpperTriangular() const
{
    const int32_t n = FRows;
    auto R = std::make_unique<TMatrix>(n, n);
    for (int32_t i = 1; i <= n; ++i)
        R->SetValue(i, i, 1.0 / GetValue(i, i));
    // Back substitution column by column: U R = I, R upper triangular.
    for (int32_t j = n; j >= 1; --j)
        for (int32_t l = n; l >= 1; --l) {
            if (l > j) {
                R->SetValue(l, j, 0.0);
            } else if (l < j) {
                double sum = 0.0;
                for (int32_t m = l + 1; m <= j; ++m)
                    sum += GetValue(l, m) * R->GetValue(m, j);
                R->SetValue(l, j, -sum / GetValue(l, l));
            }
        }
    return R;
}

namespace {
// The share of its diagonal by which a pivot must fall below zero to count as negative.
constexpr double kNegativePivotShare = 1e-8;
} // namespace

std::unique_ptr<TMatrix> TMatrix::CholeskyUpper(int32_t* NegativePivot) const
{
    const int32_t n = FRows;
    if (NegativePivot)
        *NegativePivot = 0;
    auto U = std::make_unique<TMatrix>(n, n);
    for (int32_t i = 1; i <= n; ++i) {
        double g = GetValue(i, i);
        for (int32_t h = 1; h < i; ++h)
            g -= U->GetValue(h, i) * U->GetValue(h, i);
        if (g >= 0.0) {
            U->SetValue(i, i, std::sqrt(g));
        } else {
            // Not positive definite: the beep is the only signal.
            MessageUi().Beep();
            // A pivot of rounding size below zero is a singular direction, as a zero one; only a pivot
            // clearly negative against its diagonal tells of a matrix that is not positive.
            if (NegativePivot && *NegativePivot == 0 && -g > kNegativePivotShare * std::fabs(GetValue(i, i)))
                *NegativePivot = i;
            U->SetValue(i, i, std::sqrt(-g));
        }
        for (int32_t l = i + 1; l <= n; ++l) {
            double t = GetValue(i, l);
            for (int32_t r = 1; r < i; ++r)
                t -= U->GetValue(r, i) * U->GetValue(r, l);
            if (U->GetValue(i, i) != 0.0) {
                U->SetValue(i, l, t / U->GetValue(i, i));
            } else {
                MessageUi().Beep();
                U->SetValue(i, l, 0.0);
            }
        }
    }
    return U;
}

} // namespace veltrik
