#pragma once
// All eigenpairs of a small dense generalised problem A x = lambda B x with A and B symmetric and B
// positive definite (the projected stiffness and mass of the subspace iteration, order at most 48).
// The problem is brought to the standard form C = U^-T A U^-1 with B = U^T U; the eigenpairs of C come
// from the symmetric QR algorithm (LAPACK xSYEV), which also separates close and repeated eigenvalues
// that a power iteration with deflation cannot; the vectors are carried back by x = U^-1 y.
//
// Modes are numbered by decreasing magnitude of the eigenvalue (for the positive semi-definite problems
// of the modal analysis: the highest first). Every eigenvector is scaled so that its component of largest
// magnitude (the first of equal magnitudes) is +1. Indices are 1-based.

#include <cstdint>
#include <memory>

#include "analysis/TMatrix.h"

namespace veltrik {

class TEigenVectoren {
public:
    // A and B stay the caller's. Without B the problem is A x = lambda x.
    TEigenVectoren(const TMatrix& A, const TMatrix* B);
    TEigenVectoren(const TEigenVectoren&) = delete;
    TEigenVectoren& operator=(const TEigenVectoren&) = delete;

    // Fills the eigenvectors and eigenvalues of all modes.
    void Compute();
    int32_t Order() const { return FC ? FC->RowCount() : 0; }
    // The row of the first negative pivot of B's factorisation (0: B is positive definite, or no B): the
    // eigenpairs of such a problem mean nothing.
    int32_t NegativeMassPivot() const { return FNegativePivot; }
    // X(Dof, Mode).
    double Component(int32_t Mode, int32_t Dof) const { return FX->GetValue(Dof, Mode); }
    double Eigenvalue(int32_t Mode) const { return FL->GetValue(Mode, 1); }

    // Divides every component of the column by its component of largest magnitude (the first of equal
    // magnitudes), which becomes +1. A zero column stays as it is.
    static void NormaliseByLargest(TMatrix& M, int32_t Col);

private:
    std::unique_ptr<TMatrix> FC;    // standard form
    std::unique_ptr<TMatrix> FUInv; // U^-1, when B was given
    std::unique_ptr<TMatrix> FX;    // eigenvectors by column
    std::unique_ptr<TMatrix> FL;    // eigenvalues, n x 1
    int32_t FNegativePivot = 0;
};

} // namespace veltrik
