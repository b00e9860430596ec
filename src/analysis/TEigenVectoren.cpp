#include "analysis/TEigenVectoren.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/Lapack.h"

namespace veltrik {

TEigenVectoren::TEigenVectoren(const TMatrix& A, const TMatrix* B)
{
    const int32_t n = A.RowCount();
    if (B) {
        auto U = B->CholeskyUpper(&FNegativePivot);
        FUInv = U->InvertUpperTriangular();
        auto AU = A.Multiply(*FUInv, false, false);
        FC = FUInv->Multiply(*AU, true, false);
    } else
        FC = A.Copy();
    FX = std::make_unique<TMatrix>(n, n);
    FL = std::make_unique<TMatrix>(n, 1);
}

void TEigenVectoren::NormaliseByLargest(TMatrix& M, int32_t Col)
{
    double largest = 0.0;
    for (int32_t i = 1; i <= M.RowCount(); ++i)
        if (std::fabs(M.GetValue(i, Col)) > std::fabs(largest))
            largest = M.GetValue(i, Col);
    if (largest == 0.0)
        return;
    for (int32_t i = 1; i <= M.RowCount(); ++i)
        M.SetValue(i, Col, M.GetValue(i, Col) / largest);
}

void TEigenVectoren::Compute()
{
    const int32_t n = Order();
    if (n == 0)
        return;
    // Column-major copy of the symmetric part of C.
    std::vector<double> a(static_cast<size_t>(n) * n), w(static_cast<size_t>(n));
    for (int32_t j = 1; j <= n; ++j)
        for (int32_t i = 1; i <= n; ++i)
            a[static_cast<size_t>(j - 1) * n + (i - 1)] = 0.5 * (FC->GetValue(i, j) + FC->GetValue(j, i));
    lapack::Syev(n, a.data(), n, w.data());

    // Decreasing magnitude; of equal magnitudes the positive one first.
    std::vector<int32_t> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t x, int32_t y) {
        const double ax = std::fabs(w[x]), ay = std::fabs(w[y]);
        return ax != ay ? ax > ay : w[x] > w[y];
    });
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t src = order[k - 1];
        FL->SetValue(k, 1, w[src]);
        for (int32_t i = 1; i <= n; ++i) {
            double v = a[static_cast<size_t>(src) * n + (i - 1)];
            if (FUInv) { // x = U^-1 y, U^-1 upper triangular
                v = 0.0;
                for (int32_t m = i; m <= n; ++m)
                    v += FUInv->GetValue(i, m) * a[static_cast<size_t>(src) * n + (m - 1)];
            }
            FX->SetValue(i, k, v);
        }
        NormaliseByLargest(*FX, k);
    }
}

} // namespace veltrik
