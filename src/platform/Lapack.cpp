#include "platform/Lapack.h"

#include <algorithm>
#include <vector>

extern "C" {
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info);
void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
            const double* alpha, const double* a, const int* lda, double* b, const int* ldb);
void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha, const double* a,
            const int* lda, const double* beta, double* c, const int* ldc);
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
            const int* ldc);
void dtbsv_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
            const int* lda, double* x, const int* incx);
void dsbmv_(const char* uplo, const int* n, const int* k, const double* alpha, const double* a, const int* lda,
            const double* x, const int* incx, const double* beta, double* y, const int* incy);
void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w, double* work,
            const int* lwork, int* info);
}


namespace veltrik::lapack {

namespace {
constexpr double kOne = 1.0;
constexpr double kMinusOne = -1.0;
} // namespace

int Potrf(int n, double* A, int lda)
{
    int info = 0;
    dpotrf_("U", &n, A, &lda, &info);
    return info;
}

void TrsmUpperTransposedLeft(int n, int m, const double* U, int ldu, double* B, int ldb)
{
    dtrsm_("L", "U", "T", "N", &n, &m, &kOne, U, &ldu, B, &ldb);
}

void SyrkUpperTransposedSubtract(int n, int k, const double* A, int lda, double* C, int ldc)
{
    dsyrk_("U", "T", &n, &k, &kMinusOne, A, &lda, &kOne, C, &ldc);
}

void GemmTransposedSubtract(int m, int n, int k, const double* A, int lda, const double* B, int ldb, double* C, int ldc)
{
    dgemm_("T", "N", &m, &n, &k, &kMinusOne, A, &lda, B, &ldb, &kOne, C, &ldc);
}

void TbsvUpper(bool Transposed, int n, int kd, const double* AB, int ldab, double* x)
{
    const int inc = 1;
    dtbsv_("U", Transposed ? "T" : "N", "N", &n, &kd, AB, &ldab, x, &inc);
}

void SbmvUpper(int n, int kd, const double* AB, int ldab, const double* x, double* y)
{
    const int inc = 1;
    constexpr double zero = 0.0;
    dsbmv_("U", &n, &kd, &kOne, AB, &ldab, x, &inc, &zero, y, &inc);
}

int Pbtrf(int n, int kd, double* AB, int ldab)
{
    int info = 0;
    dpbtrf_("U", &n, &kd, AB, &ldab, &info);
    return info;
}

void Gemm(bool TransposeA, bool TransposeB, int m, int n, int k, double alpha, const double* A, int lda,
          const double* B, int ldb, double beta, double* C, int ldc)
{
    dgemm_(TransposeA ? "T" : "N", TransposeB ? "T" : "N", &m, &n, &k, &alpha, A, &lda, B, &ldb, &beta, C, &ldc);
}

int Syev(int n, double* A, int lda, double* w)
{
    if (n <= 0)
        return 0;
    int info = 0, query = -1;
    double size = 0.0;
    dsyev_("V", "U", &n, A, &lda, w, &size, &query, &info);
    int lwork = std::max(1, static_cast<int>(size));
    std::vector<double> work(static_cast<size_t>(lwork));
    dsyev_("V", "U", &n, A, &lda, w, work.data(), &lwork, &info);
    return info;
}

} // namespace veltrik::lapack
