#pragma once
// The dense and banded linear-algebra kernels of the system's BLAS and LAPACK libraries (OpenBLAS where
// it is installed), called through their Fortran interface. Matrices are column-major with a leading
// dimension; every routine works on the upper triangle. Nothing here knows about the structure.

namespace veltrik::lapack {

// A = U^T U of the n x n upper triangle at A (column-major, leading dimension lda). 0 on success; i > 0
// when the leading minor of order i is not positive definite (the triangle is then partly overwritten).
int Potrf(int n, double* A, int lda);
// B := inv(U^T) B for the n x n upper triangle U and the n x m matrix B.
void TrsmUpperTransposedLeft(int n, int m, const double* U, int ldu, double* B, int ldb);
// C := C - A^T A on the upper triangle of the n x n matrix C, A being k x n.
void SyrkUpperTransposedSubtract(int n, int k, const double* A, int lda, double* C, int ldc);
// C := C - A^T B, A being k x m, B k x n, C m x n.
void GemmTransposedSubtract(int m, int n, int k, const double* A, int lda, const double* B, int ldb, double* C,
                            int ldc);
// x := inv(U^T) x (Transposed) or inv(U) x for the banded upper triangle U of order n with kd
// superdiagonals in LAPACK's band storage (leading dimension ldab).
void TbsvUpper(bool Transposed, int n, int kd, const double* AB, int ldab, double* x);
// y := A x for the symmetric band A of order n with kd superdiagonals in LAPACK's upper band storage.
void SbmvUpper(int n, int kd, const double* AB, int ldab, const double* x, double* y);
// LAPACK's own banded Cholesky factorisation (upper band storage), for comparisons.
int Pbtrf(int n, int kd, double* AB, int ldab);
// C := alpha op(A) op(B) + beta C for column-major matrices (op: the transpose when its flag is set);
// C is m x n, op(A) m x k, op(B) k x n.
void Gemm(bool TransposeA, bool TransposeB, int m, int n, int k, double alpha, const double* A, int lda,
          const double* B, int ldb, double beta, double* C, int ldc);
// All eigenvalues (ascending into w) and orthonormal eigenvectors (over A, column-major) of the symmetric
// n x n matrix A, from its upper triangle. 0 on success; i > 0 when the iteration did not converge.
int Syev(int n, double* A, int lda, double* w);

} // namespace veltrik::lapack
