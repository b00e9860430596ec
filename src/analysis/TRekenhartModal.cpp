// The calculation core: the lowest modes of the structure by subspace iteration on K x = lambda M x,
// their storage as mode series with section forces and reactions, the participation of each mode per
// seismic direction, the modal stiffness and the effective load vectors of a unit ground acceleration.
//
// The iteration (Bathe, Finite Element Procedures, 11.6): X' = K^-1 M X, projected K and M, their
// eigenproblem, X = X' Phi, until the frequencies change less than the accuracy asked. K is factorised
// once per run; every product with K or M visits the band only.

#include "analysis/TRekenhart.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <exception>
#include <span>
#include <string>
#include <type_traits>

#include "analysis/BandCholesky.h"
#include "analysis/BandRows.h"
#include "analysis/TConstructieBalk.h"
#include "analysis/TEigenVectoren.h"
#include "analysis/TMatrix.h"
#include "analysis/TRaamwerkStaaf.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "analysis/TVakwerkStaaf.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "model/LoadGroupFlags.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/TCombinatie.h"
#include "platform/Lapack.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

// The modal run's own texts: fewer modes than asked (text 2).
constexpr int kModalTextGroup = 3147;
constexpr int kFewerModesText = 2;
// A diagonal of K at or above this share of the support penalty belongs to a held direction.
constexpr double kHeldShare = 0.5;
// The modes used have settled when a pass changes their frequencies by less than this share (or the
// accuracy asked, when that is smaller) and their shapes (largest component 1) are off by no more than the
// other; at most this many passes (or the number asked, when that is larger) are made to get there.
constexpr double kUsedFrequencyTolerance = 1e-9;
constexpr double kUsedShapeTolerance = 1e-6;
constexpr int32_t kUsedModeIterations = 2000;
// Not settled after %s passes: %s (text 1); one mode's changes in the last pass (text 2).
constexpr int kUnsettledModesText = 32700, kUnsettledModeText = 32701;

const char* const kNoMassText =
    "De constructie heeft te weinig massa in de vrije richtingen: de eigenmodes kunnen niet berekend worden.";

std::string FormatInt(const std::string& Text, int32_t Value)
{
    std::string s = Text;
    if (const size_t at = s.find("%d"); at != std::string::npos)
        s.replace(at, 2, std::to_string(Value));
    return s;
}

// The first column of each row of a band factor that is not zero. A row of the factor of a frame's K
// starts where the row of K starts, so a third of the band is leading zeros that the solutions skip.
std::vector<int32_t> LeadingColumns(TSymmmMatrix& L)
{
    const int32_t n = L.RowCount(), w = L.BandWidth();
    const double* band = L.BandData();
    std::vector<int32_t> first(n);
    for (int32_t i = 0; i < n; ++i) {
        const double* row = band + static_cast<size_t>(i) * w + (w - 1) - i; // row[j] = L(i, j)
        int32_t j = std::max(0, i - w + 1);
        while (j < i && row[j] == 0.0)
            ++j;
        first[i] = j;
    }
    return first;
}

// x_i -= L(i, j) x_j for j = J0 .. J1 - 1 ascending, Li[j] = L(i, j), C columns summed in registers: each
// column takes its terms in the same order, one rounding each, as a loop over one column would.
template <int C>
inline void SubtractRowTerms(const double* Li, int32_t J0, int32_t J1, const double* X, int32_t q, double* acc)
{
    for (int32_t j = J0; j < J1; ++j) {
        const double l = Li[j];
        if (l == 0.0)
            continue;
        const double* xj = X + static_cast<size_t>(j) * q;
#pragma GCC unroll 8
        for (int c = 0; c < C; ++c)
            acc[c] -= l * xj[c];
    }
}

// F(std::integral_constant<int, Size>, c0) for a Size of 1 .. C.
template <int C, class F> inline void CallChunk(int32_t Size, int32_t c0, F& f)
{
    if constexpr (C > 1)
        if (Size < C) {
            CallChunk<C - 1>(Size, c0, f);
            return;
        }
    f(std::integral_constant<int, C>{}, c0);
}

// F(std::integral_constant<int, C>, c0) for the chunks of q columns, C <= 8.
template <class F> inline void ForColumnChunks(int32_t q, F&& f)
{
    for (int32_t c0 = 0; c0 < q; c0 += 8)
        CallChunk<8>(std::min(8, q - c0), c0, f);
}

// Solves L L^T x = b in place for q columns stored row after row, L the factor in the band layout and
// First its LeadingColumns. False when a value is not finite (forward: 1, back: 2 in Stage).
//
// Row i of the band holds L(i, j) for j = i - W + 1 .. i at i W + j - i + W - 1, that is at
// (W - 1) + i (W - 1) + j: within the band the factor is a row-major matrix with row stride W - 1. For a
// panel of rows i0 .. i1 - 1 the columns i1 - W .. i0 - 1 lie in the band of every row of the panel, so
// their share is one matrix product (BLAS), from the first column where a row of the panel starts; the
// corner before them and the panel's own triangle are done entry by entry. Only zeros are left out, so
// every value is the one the full band gives.
bool BandSolveBlock(TSymmmMatrix& L, const std::vector<int32_t>& First, double* X, int32_t q, int& Stage)
{
    const int32_t n = L.RowCount(), w = L.BandWidth();
    const double* band = L.BandData();
    const int32_t ld = w - 1;
    const double* base = band + ld;
    auto at = [&](int32_t i, int32_t j) { return base[static_cast<size_t>(i) * ld + j]; };
    constexpr int32_t kPanel = 96;
    const size_t values = static_cast<size_t>(n) * q;
    // The product's first column for the panel of rows i0 .. i1 - 1.
    auto productStart = [&](int32_t i0, int32_t i1) {
        int32_t lowest = i0;
        for (int32_t i = i0; i < i1; ++i)
            lowest = std::min(lowest, First[i]);
        return std::max(std::max(0, i1 - w), lowest);
    };

    // Forward: L y = b.
    for (int32_t i0 = 0; i0 < n; i0 += kPanel) {
        const int32_t i1 = std::min(n, i0 + kPanel), nb = i1 - i0;
        const int32_t jlo = std::max(0, i1 - w), from = productStart(i0, i1);
        if (from < i0)
            lapack::Gemm(false, false, q, nb, i0 - from, -1.0, X + static_cast<size_t>(from) * q, q,
                         base + static_cast<size_t>(i0) * ld + from, ld, 1.0, X + static_cast<size_t>(i0) * q, q);
        for (int32_t i = i0; i < i1; ++i) {
            double* xi = X + static_cast<size_t>(i) * q;
            const double* Li = base + static_cast<size_t>(i) * ld;
            const int32_t first = std::max(First[i], i - w + 1);
            const double d = at(i, i);
            ForColumnChunks(q, [&](auto chunk, int32_t c0) {
                constexpr int C = decltype(chunk)::value;
                double acc[C];
                for (int c = 0; c < C; ++c)
                    acc[c] = xi[c0 + c];
                SubtractRowTerms<C>(Li, first, std::min(jlo, i0), X + c0, q, acc); // the corner
                SubtractRowTerms<C>(Li, std::max(first, i0), i, X + c0, q, acc);   // within the panel
                for (int c = 0; c < C; ++c)
                    xi[c0 + c] = acc[c] / d;
            });
        }
    }
    for (size_t k = 0; k < values; ++k)
        if (!std::isfinite(X[k])) {
            Stage = 1;
            return false;
        }

    // Back: L^T x = y, panels from the last; each finished panel is taken out of the rows before it.
    const int32_t panels = (n + kPanel - 1) / kPanel;
    for (int32_t p = panels - 1; p >= 0; --p) {
        const int32_t i0 = p * kPanel, i1 = std::min(n, i0 + kPanel), nb = i1 - i0;
        const int32_t jlo = std::max(0, i1 - w), from = productStart(i0, i1);
        for (int32_t i = i1 - 1; i >= i0; --i) {
            double* xi = X + static_cast<size_t>(i) * q;
            const double d = at(i, i);
            for (int32_t c = 0; c < q; ++c)
                xi[c] /= d;
            const int32_t first = std::max(First[i], i - w + 1);
            for (int32_t j = std::max(first, i0); j < i; ++j) { // within the panel
                const double l = at(i, j);
                if (l == 0.0)
                    continue;
                double* xj = X + static_cast<size_t>(j) * q;
                for (int32_t c = 0; c < q; ++c)
                    xj[c] -= l * xi[c];
            }
            for (int32_t j = first; j < std::min(jlo, i0); ++j) { // the corner before the product
                const double l = at(i, j);
                if (l == 0.0)
                    continue;
                double* xj = X + static_cast<size_t>(j) * q;
                for (int32_t c = 0; c < q; ++c)
                    xj[c] -= l * xi[c];
            }
        }
        if (from < i0)
            lapack::Gemm(false, true, q, i0 - from, nb, -1.0, X + static_cast<size_t>(i0) * q, q,
                         base + static_cast<size_t>(i0) * ld + from, ld, 1.0, X + static_cast<size_t>(from) * q, q);
    }
    for (size_t k = 0; k < values; ++k)
        if (!std::isfinite(X[k])) {
            Stage = 2;
            return false;
        }
    return true;
}

// A^T B of two blocks of q columns stored row after row (q x q).
std::unique_ptr<TMatrix> BlockProduct(const double* A, const double* B, int32_t n, int32_t q)
{
    std::vector<double> sum(static_cast<size_t>(q) * q, 0.0);
    for (int32_t r = 0; r < n; ++r) {
        const double* a = A + static_cast<size_t>(r) * q;
        const double* b = B + static_cast<size_t>(r) * q;
        for (int32_t i = 0; i < q; ++i) {
            if (a[i] == 0.0)
                continue;
            double* s = sum.data() + static_cast<size_t>(i) * q;
            for (int32_t j = 0; j < q; ++j)
                s[j] += a[i] * b[j];
        }
    }
    auto m = std::make_unique<TMatrix>(q, q);
    for (int32_t i = 0; i < q; ++i)
        for (int32_t j = 0; j < q; ++j)
            m->SetValue(i + 1, j + 1,
                        0.5 * (sum[static_cast<size_t>(i) * q + j] + sum[static_cast<size_t>(j) * q + i]));
    return m;
}

// The blocks of the iteration vectors run to megabytes: whole pages of their own, reused in every pass.
using TVectorBlock = TBandRows::TArray<double>;

// Solution columns 1 .. Count row after row (N x Count) into Rows, so that one pass over a matrix's rows
// serves them all; a product's column c is the one a product with that column alone gives.
void SolutionRows(TSymmmMatrix& F, int32_t Count, TVectorBlock& Rows)
{
    const int32_t N = F.RowCount();
    Rows.resize(static_cast<size_t>(N) * Count);
    for (int32_t c = 0; c < Count; ++c) {
        const double* column = F.RhsData() + static_cast<size_t>(c) * N;
        for (int32_t r = 0; r < N; ++r)
            Rows[static_cast<size_t>(r) * Count + c] = column[r];
    }
}

// x_c^T y_c of every column c of two such blocks, summed over the rows in order.
std::vector<double> ColumnDots(const TVectorBlock& X, const TVectorBlock& Y, int32_t Count)
{
    std::vector<double> dots(Count, 0.0);
    const size_t rows = Count > 0 ? X.size() / Count : 0;
    for (size_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < Count; ++c)
            dots[c] += X[r * Count + c] * Y[r * Count + c];
    return dots;
}

} // namespace

TBandRows::TArray<double>& TRekenhart::ModalWork(int Block, size_t Size)
{
    TBandRows::TArray<double>& block = FModalWork[Block];
    block.resize(Size);
    return block;
}

TSymmmMatrix& TRekenhart::MassSystem()
{
    if (FMassRows)
        FMassRows->CopyToBand(FMass, FBandWidth);
    else
        FMass.SetSize(0, 0, 0);
    return FMass;
}

TLayoutBelastingsGroep TRekenhart::FedLoadGroupLayout(int32_t Group) const
{
    if (Group < 0 || Group >= CoreLoadGroupCount)
        return {};
    return FFedLayoutsSaved ? FFedGroupLayouts[Group] : FGroupLayouts[Group];
}

double TRekenhart::GetModeFrequency(int32_t Mode) const
{
    if (Mode < 1 || Mode > FModeCount || FIterationCount - Mode < 0)
        return 0.0;
    return FFrequencyTable[FIterationCount - Mode];
}

std::vector<const TKnoop*> TRekenhart::NodePointers() const
{
    std::vector<const TKnoop*> list;
    list.reserve(FNodes.size());
    for (const auto& n : FNodes)
        list.push_back(n.get());
    return list;
}

std::vector<const TKnoop*> TRekenhart::AuxNodePointers() const
{
    std::vector<const TKnoop*> list;
    for (int32_t n : FCreatedNodes)
        list.push_back(FNodes[n - 1].get());
    return list;
}

std::vector<const TKnoop*> TRekenhart::OrderPointers() const
{
    std::vector<const TKnoop*> list;
    for (int32_t n : FOrder)
        list.push_back(FNodes[n - 1].get());
    return list;
}

void TRekenhart::CopySolutionToLastColumn(int32_t Column)
{
    const int32_t n = FFactor.RowCount(), last = FFactor.RhsCount();
    if (Column == last)
        return;
    std::copy_n(FFactor.RhsData() + static_cast<size_t>(Column - 1) * n, n,
                FFactor.RhsData() + static_cast<size_t>(last - 1) * n);
}

uint64_t TRekenhart::StructureStamp()
{
    // FNV-1a over the bits of the assembled K band and of the mass rows, with their sizes.
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](uint64_t v) {
        for (int i = 0; i < 8; ++i, v >>= 8)
            h = (h ^ (v & 0xffu)) * 1099511628211ull;
    };
    auto mixValues = [&](const double* v, size_t n) {
        for (size_t i = 0; i < n; ++i)
            mix(std::bit_cast<uint64_t>(v[i]));
    };
    const int32_t N = FSystem.RowCount(), W = FSystem.BandWidth();
    mix(static_cast<uint64_t>(N));
    mix(static_cast<uint64_t>(W));
    if (const double* k = FSystem.BandData())
        mixValues(k, static_cast<size_t>(N) * static_cast<size_t>(W));
    if (FMassRows) {
        mix(FMassRows->Value.size());
        mixValues(FMassRows->Value.data(), FMassRows->Value.size());
        for (const int32_t c : FMassRows->Column)
            mix(static_cast<uint64_t>(c));
    }
    return h == 0 ? 1 : h;
}

bool TRekenhart::RunModal(int32_t p, int32_t MaxIterations, double Accuracy)
{
    // 1. The iteration vectors; the load cases fed stay (their columns are restored at the end).
    int32_t q = IterationVectorCount(p);
    TResultaten& results = InitializeModelResults();
    TResultatenDynamischeBerekening& dynamic = results.DynamicResults();
    auto growCases = [&] {
        if (FLoadCaseCount < q) {
            const int32_t variants = FVariantCount;
            AddLoadCases(q - FLoadCaseCount);
            FVariantCount = variants;
        }
    };
    if (!FFedLayoutsSaved) {
        FFedGroupLayouts = FGroupLayouts;
        FFedLayoutsSaved = true;
    }

    // 2. Stored modes serve again only when everything the later runs read of them was stored with them,
    // and only for the structure state they were computed from: the same stiffness and mass. Modes of
    // another structure (or of unknown origin) give wrong results without a sign, so they are computed anew.
    if (dynamic.ModeCount() == p && p > 0 && !FTimeIntegrationFollows && dynamic.ModalStiffness().RowCount() == p &&
        static_cast<int32_t>(dynamic.AuxNodeTranslations().size()) == p &&
        static_cast<int32_t>(dynamic.AuxNodeRotations().size()) == p && dynamic.StructureStamp() != 0) {
        growCases();
        RenumberNodes();
        ComputeBandwidth();
        if (!SizeStiffnessSystem() || !FFactor.SetSize(FSystem.RowCount(), FBandWidth, FSystem.RhsCount()))
            return false;
        if (!AssembleSystem())
            return false;
        if (StructureStamp() == dynamic.StructureStamp()) {
            FStiffnessRows.reset();
            FModeCount = p;
            FModalDone = true;
            // The modes are this run's: a discard of the other results since they were computed (a run
            // chosen from the menu discards them) has taken the flag that says they are there, and a static
            // run that finds it off would run the spectrum again in a core without modes.
            results.SetDynamicResults(true);
            return true;
        }
    }

    // 3. A fresh start.
    results.Clear(ClearResults, false, true, static_cast<int32_t>(ModalDampingRatios.size()) != p);
    FModalDone = false;

    // 4.
    if (!FDynamic) {
        ShowMessageBox(CoreText(MsgNotDynamic), "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK},
                       MsgNotDynamic);
        return true;
    }

    // 5.
    const bool ownWindow = FStatus == FOwnStatus.get() && !FOwnStatus->IsHidden();
    if (ownWindow)
        FOwnStatus->ShowWindow();
    TDisabledWindows disabled;

    // 6.
    FixUnconnectedNodes();
    RenumberNodes();
    ComputeBandwidth();
    FModeCount = p;
    FIterationCount = q;
    growCases();

    // 7. The layouts name the iteration vectors.
    const auto nameIterationVectors = [&] {
        for (int32_t b = 1; b <= q; ++b) {
            TLayoutBelastingsGroep group;
            group.Name = FormatInt(CoreText(MsgModeName), q - b + 1);
            group.CaseCount = 1;
            if (b < CoreLoadGroupCount)
                FGroupLayouts[b] = group;
            TLayoutBelastingsGeval layout;
            layout.Name = group.Name;
            layout.LoadGroup = b;
            layout.Sequence = b;
            FCaseLayouts[b] = layout;
        }
        for (int32_t b = q + 1; b < CoreLoadGroupCount; ++b)
            FGroupLayouts[b] = TLayoutBelastingsGroep{};
    };
    nameIterationVectors();

    // 8.
    if (!SizeStiffnessSystem())
        return false;
    FStatus->SetText(TStatusItem::VglLabel, std::to_string(6 * NodeCount()));
    FStatus->SetText(TStatusItem::BBLabel, std::to_string(FBandWidth));
    FStatus->ProcessEvents();

    // 9. The load columns fed are assembled and stay as they are: the iteration works in blocks of its own.
    if (!AssembleSystem())
        return false;
    const int32_t N = FSystem.RowCount();

    if (!FMassRows)
        return false;
    const TBandRows& massRows = *FMassRows;
    dynamic.SetStructureStamp(StructureStamp());

    // A structure has no more modes than free directions that carry mass (a held direction takes the
    // penalty stiffness and drops out of the iteration), and more iteration vectors than that make the
    // projected mass singular: the modes there are are computed, and the engineer is told.
    int32_t massDirections = 0;
    {
        const std::vector<double> mass = massRows.Diagonal();
        for (int32_t i = 1; i <= static_cast<int32_t>(mass.size()) && i <= FSystem.RowCount(); ++i)
            if (mass[static_cast<size_t>(i - 1)] > 0.0 && FSystem.GetValue(i, i) < kHeldShare * FPenalty)
                ++massDirections;
    }
    if (massDirections > 0) {
        if (p > massDirections) {
            ShowMessageBox(FormatCheckedArguments(GetLanguageText(kModalTextGroup, kFewerModesText, CurrentLanguage),
                                                  {std::to_string(massDirections), std::to_string(massDirections),
                                                   std::to_string(p)}),
                           "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
            p = massDirections;
            FModeCount = p;
        }
        if (q > massDirections) {
            q = std::max(p, massDirections);
            FIterationCount = q;
            nameIterationVectors();
        }
    }

    // K is factorised once; its factor serves every iteration. The modal stiffness needs only K's non-zero
    // entries: they are kept, and K's band becomes the factor without a copy.
    FStiffnessRows = StiffnessRowsOfBand();
    {
        const TReleasableStiffness release(*this, true);
        if (!FactoriseAndSolve(false, 1, 0))
            return false;
    }

    const std::vector<int32_t> leading = LeadingColumns(FFactor);

    // 10. Start vectors, row after row. Vectors that differ only in a few rows become one vector after
    // the first solution (those rows are often held by supports) and make the projected mass singular;
    // values of a fixed pseudo-random sequence keep the q vectors independent and every run repeatable.
    // X the iteration vectors, Xp = K^-1 M X, Y = M X and then M Xp: three blocks of N q values that every
    // pass reuses, and that the orthonormalisation at the end takes over. New memory is slow to come by:
    // X lies where the modes go in the end (the first q solution columns, which nothing reads before), and
    // the core keeps Y and Xp for the steps after the iteration.
    if (FFactor.RhsCount() < q)
        return false;
    const size_t blockSize = static_cast<size_t>(N) * q;
    const std::span<double> X(FFactor.RhsData(), blockSize);
    TVectorBlock &Y = ModalWork(1, blockSize), &Xp = ModalWork(2, blockSize);
    uint32_t seed = 12345u;
    for (double& x : X) {
        seed = seed * 1664525u + 1013904223u;
        x = (seed >> 8) * (2.0 / 16777216.0) - 1.0;
    }

    // 11. The iteration. The modes the later runs use (the lowest p) go on until their frequencies and
    // shapes have settled, whatever the accuracy asked of the whole subspace: the upper iteration vectors
    // only speed them up, and a shape taken a few iterations early carries a share of its neighbours, which
    // shows as reactions of a symmetric frame that are not symmetric. Small models afford the iterations.
    FFrequencyTable.fill(0.0);
    int32_t k = 0;
    double v = 0.0;
    bool failed = false;
    const int32_t usedModes = std::min(p, q);
    const int32_t iterationLimit = std::max(MaxIterations, kUsedModeIterations);
    const double frequencyTolerance = std::min(Accuracy, kUsedFrequencyTolerance);
    // Per used mode: the change of its frequency in the last pass, and how far its shape was from one:
    // K x = lambda M x holds for a mode, so K^-1 M x = x / lambda, and the largest component of
    // lambda K^-1 M x - x (x with its largest component 1) is the shape's error. Unlike the change of the
    // shape from pass to pass it is 0 for any vector of two modes of one frequency (a symmetric column's
    // bending about both axes), which the iteration may turn from pass to pass.
    std::vector<double> shapeError(static_cast<size_t>(usedModes), 1.0), frequencyChange(shapeError);
    bool settled = false;
    do {
        FStatus->SetText(TStatusItem::StatusLabel, FormatInt(CoreText(MsgModalIteration), k));
        char text[32];
        v = 1e-30;
        massRows.Multiply(X.data(), Y.data(), q);
        int stage = 0;
        std::copy(Y.begin(), Y.end(), Xp.begin());
        if (!BandSolveBlock(FFactor, leading, Xp.data(), q, stage)) {
            const int number = stage == 1 ? MsgForwardSubstitution : MsgBackSubstitution;
            ShowCoreMessage(number, CoreText(number));
            failed = true;
            break;
        }
        if (!FStatus->ContinueRun()) {
            ShowCoreMessage(MsgCalculationStopped, CoreText(MsgCalculationStopped));
            failed = true;
            break;
        }
        // The error of the shapes the last pass left: Xp = K^-1 M X.
        for (int32_t mode = 1; mode <= usedModes && k > 0; ++mode) {
            const int32_t column = q - mode;
            const double omega = 2.0 * 3.1415926535898 * FFrequencyTable[static_cast<size_t>(column)];
            const double lambda = omega * omega;
            double error = 0.0;
            for (int32_t r = 0; r < N; ++r) {
                const size_t at = static_cast<size_t>(r) * q + column;
                error = std::max(error, std::fabs(lambda * Xp[at] - X[at]));
            }
            shapeError[static_cast<size_t>(mode - 1)] = error;
        }
        // K X' = Y, so X'^T K X' = X'^T Y without another product with K.
        auto Kr = BlockProduct(Xp.data(), Y.data(), N, q);
        massRows.Multiply(Xp.data(), Y.data(), q); // M X'
        auto Mr = BlockProduct(Xp.data(), Y.data(), N, q);
        TEigenVectoren eigen(*Kr, Mr.get());
        if (const int32_t pivot = eigen.NegativeMassPivot(); pivot > 0) {
            // Modes of a mass that is not positive would be numbers without meaning.
            ShowCoreMessage(
                MsgModalMassNotPositive,
                FormatCheckedArguments(CoreText(MsgModalMassNotPositive), {std::to_string(k), std::to_string(pivot)}));
            failed = true;
            break;
        }
        eigen.Compute();
        std::vector<double> components(static_cast<size_t>(q) * q); // component i of vector j at (i - 1) q + j - 1
        for (int32_t j = 1; j <= q; ++j)
            for (int32_t i = 1; i <= q; ++i)
                components[static_cast<size_t>(i - 1) * q + (j - 1)] = eigen.Component(j, i);
        // Row r of X = X' Phi: the q sums side by side, each over i ascending as one sum alone would be.
        std::vector<double> sums(q);
        for (int32_t r = 0; r < N; ++r) {
            const double* xp = Xp.data() + static_cast<size_t>(r) * q;
            double* x = X.data() + static_cast<size_t>(r) * q;
            std::fill(sums.begin(), sums.end(), 0.0);
            for (int32_t i = 0; i < q; ++i) {
                const double xi = xp[i];
                const double* component = components.data() + static_cast<size_t>(i) * q;
                for (int32_t j = 0; j < q; ++j)
                    sums[j] += xi * component[j];
            }
            std::copy(sums.begin(), sums.end(), x);
        }
        // Without mass in the free directions the projected mass is singular and no mode exists: the
        // run ends instead of storing values that are no numbers.
        bool finite = true;
        for (int32_t j = 1; j <= q && finite; ++j)
            finite = std::isfinite(eigen.Eigenvalue(j));
        for (size_t i = 0; i < X.size() && finite; ++i)
            finite = std::isfinite(X[i]);
        if (!finite) {
            ShowMessageBox(kNoMassText, "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
            failed = true;
            break;
        }
        // Each vector shrinks by its eigenvalue per iteration; keeping the largest component at 1 keeps
        // long iterations away from underflow and changes no direction.
        // All columns in one pass over the rows.
        std::vector<double> largest(q, 0.0);
        for (int32_t r = 0; r < N; ++r) {
            const double* x = X.data() + static_cast<size_t>(r) * q;
            for (int32_t j = 0; j < q; ++j)
                largest[j] = std::max(largest[j], std::fabs(x[j]));
        }
        for (int32_t r = 0; r < N; ++r) {
            double* x = X.data() + static_cast<size_t>(r) * q;
            for (int32_t j = 0; j < q; ++j)
                if (largest[j] > 0.0)
                    x[j] /= largest[j];
        }
        for (int32_t j = 1; j <= q; ++j) {
            const double lambda = eigen.Eigenvalue(j);
            const double f = lambda > 0.0 ? std::sqrt(lambda) / 2.0 / 3.1415926535898 : 0.0;
            double& entry = FFrequencyTable[j - 1];
            const double change = entry != 0.0 ? std::fabs((f - entry) / entry) : 1e30;
            v = std::max(v, change);
            if (const int32_t mode = q - j + 1; mode <= usedModes)
                frequencyChange[static_cast<size_t>(mode - 1)] = change;
            entry = f;
        }
        settled = true;
        for (int32_t mode = 1; mode <= usedModes; ++mode)
            settled = settled && frequencyChange[static_cast<size_t>(mode - 1)] < frequencyTolerance &&
                      shapeError[static_cast<size_t>(mode - 1)] < kUsedShapeTolerance;
        // What the iteration reached, beside its count: the largest change of a used mode's frequency.
        std::snprintf(text, sizeof text, "%.1e", 
                      frequencyChange.empty() ? v : *std::max_element(frequencyChange.begin(), frequencyChange.end()));
        FStatus->SetText(TStatusItem::TweedeOrdeLabel, text);
        if (settled) {
            FStatus->SetText(TStatusItem::StatusLabel, CoreText(MsgModalConverged));
            FStatus->ProcessEvents();
            // M-orthonormal by modified Gram-Schmidt, columns 1..q in order. x_l^T M x_c is taken as
            // (M x_l)^T x_c with M x_l kept for every finished column: one product with M per column.
            // The finished columns are also kept whole, so that each pass over one reads it in order. Both
            // go to blocks this pass reads no more: M x_l to Xp's, x_l to Y's, column l at l N.
            double* const finished = Xp.data();
            double* const columns = Y.data();
            TVectorBlock& xc = ModalWork(0, N);
            for (int32_t c = 0; c < q; ++c) {
                for (int32_t r = 0; r < N; ++r)
                    xc[r] = X[static_cast<size_t>(r) * q + c];
                for (int32_t l = 0; l < c; ++l) {
                    const double* ml = finished + static_cast<size_t>(l) * N;
                    double t = 0.0;
                    for (int32_t r = 0; r < N; ++r)
                        t += ml[r] * xc[r];
                    const double* xl = columns + static_cast<size_t>(l) * N;
                    for (int32_t r = 0; r < N; ++r)
                        xc[r] -= t * xl[r];
                }
                double* mx = finished + static_cast<size_t>(c) * N;
                massRows.Multiply(xc.data(), mx, 1);
                double m = 0.0;
                for (int32_t r = 0; r < N; ++r)
                    m += xc[r] * mx[r];
                const double scale = m > 0.0 ? 1.0 / std::sqrt(m) : 1.0;
                double* column = columns + static_cast<size_t>(c) * N;
                for (int32_t r = 0; r < N; ++r) {
                    column[r] = X[static_cast<size_t>(r) * q + c] = xc[r] * scale;
                    mx[r] *= scale;
                }
            }
        }
        ++k;
    } while (!settled && k <= iterationLimit);

    // The factor has served: the mode series stored next are larger than it, and their records take its
    // pages, which are mapped in, instead of as much memory again.
    FFactor.ReleaseBand();

    // 13.
    if (failed) {
        FSolutionValid = false;
        return false;
    }
    // 12. The modes that have not settled, each with what it still changed in the last pass.
    if (!settled) {
        std::string modes;
        for (int32_t mode = 1; mode <= usedModes; ++mode) {
            const double df = frequencyChange[static_cast<size_t>(mode - 1)];
            const double ds = shapeError[static_cast<size_t>(mode - 1)];
            if (df < frequencyTolerance && ds < kUsedShapeTolerance)
                continue;
            char f[32], d[32];
            std::snprintf(f, sizeof f, "%.1e", df);
            std::snprintf(d, sizeof d, "%.1e", ds);
            modes += (modes.empty() ? "" : "; ") +
                     FormatCheckedArguments(GetLanguageText(0, kUnsettledModeText, CurrentLanguage),
                                            {std::to_string(mode), f, d});
        }
        const std::string detail = FormatCheckedArguments(GetLanguageText(0, kUnsettledModesText, CurrentLanguage),
                                                          {std::to_string(k), modes});
        ShowMessageBox(CoreText(MsgModalNotConverged) + (detail.empty() ? "" : "\n" + detail), "Veltrik",
                       TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, MsgModalNotConverged);
        FStatus->SetText(TStatusItem::StatusLabel, detail.empty() ? CoreText(MsgModalNotConverged) : detail);
    }

    // 14. Lowest mode first in the solution columns, which X occupies until then.
    std::copy(X.begin(), X.end(), Xp.begin());
    for (int32_t j = 1; j <= q; ++j) {
        double* column = FFactor.RhsData() + static_cast<size_t>(q - j) * N;
        for (int32_t r = 0; r < N; ++r)
            column[r] = Xp[static_cast<size_t>(r) * q + (j - 1)];
    }
    FSolutionValid = true;
    NormaliseModes();
    FModalDone = true;

    // 15. The mode count first, then what belongs to each mode.
    results.LoadCaseResults().SetCount(p, true);
    dynamic.SetModeCount(p);
    for (int32_t j = 1; j <= p && j <= static_cast<int32_t>(FModeScales.size()); ++j)
        dynamic.SetModeScale(j, FModeScales[j - 1]);
    StoreModeDisplacements(1, p);

    // 16.
    // The load-case series is handed over whole: the collection is cleared in the next step anyway.
    for (int32_t b = 1; b <= p; ++b) {
        std::unique_ptr<TResultatenReeks> series = results.LoadCaseResults().Delete(1);
        if (!series)
            series = std::make_unique<TResultatenReeks>();
        series->SetName(FormatInt(CoreText(MsgModeName), b));
        dynamic.SetModeSeries(b, std::move(series));
    }

    // 17.
    ComputeParticipation();
    ComputeModalStiffness();
    StoreAuxiliaryNodeModes();
    results.LoadCaseResults().Clear();

    // 18.-20.
    StoreModeSectionForces();
    StoreModeReactions();
    StoreEffectiveLoadVectors();
    return true;
}

bool TRekenhart::NormaliseModes()
{
    if (FModalDone || !FDynamic)
        return true;
    const int32_t N = FFactor.RowCount(), p = std::max(FModeCount, 0);
    FModeScales.assign(p, 0.0);
    // The modal masses of all modes in one pass over M.
    TVectorBlock& phi = ModalWork(2, 0);
    SolutionRows(FFactor, p, phi);
    TVectorBlock& y = ModalWork(1, phi.size());
    if (FMassRows && FMassRows->RowCount() == N)
        FMassRows->Multiply(phi.data(), y.data(), p);
    const std::vector<double> masses = ColumnDots(phi, y, p);
    for (int32_t j = 1; j <= p; ++j) {
        const double m = masses[j - 1];
        if (m < 0.0) {
            TMessageRequest request;
            request.Number = MsgNegativeModalMass;
            request.Text = CoreText(MsgNegativeModalMass);
            request.Caption = CoreText(MsgNegativeModalMassCaption);
            request.Type = TMsgDlgType::mtError;
            MessageUi().Show(request);
            return false;
        }
        // A mode without mass cannot be scaled; it stays as it is.
        if (m == 0.0)
            continue;
        const double scale = 1.0 / std::sqrt(m);
        double* column = FFactor.RhsData() + static_cast<size_t>(j - 1) * N;
        for (int32_t r = 0; r < N; ++r)
            column[r] = column[r] * scale;
        FModeScales[j - 1] = scale;
    }
    return true;
}

bool TRekenhart::StoreModeDisplacements(int32_t First, int32_t Last)
{
    TResultaten& results = InitializeModelResults();
    results.SetDynamicResults(true);
    TResultatenDynamischeBerekening& dynamic = results.DynamicResults();
    const int32_t last = FFactor.RhsCount();
    for (int32_t i = First; i <= Last; ++i) {
        dynamic.SetFrequency(i, GetModeFrequency(i - First + 1));
        if (First != Last) {
            FStatus->SetBarPosition(TStatusBar::ProgressBar1,
                                    static_cast<int>(std::lround(i * 100.0 / (Last - First))));
            if (!FStatus->ContinueRun())
                return false;
        }
        if (i < static_cast<int32_t>(FCaseLayouts.size()) && FCaseLayouts[i].Stored)
            continue;
        // The mode is evaluated in the last column, which carries no element loads: the load shapes of
        // a load case must not enter a mode shape.
        CopySolutionToLastColumn(i);
        auto series = std::make_unique<TResultatenReeks>();
        series->SetBarCount(veltrik::BarCount);
        std::array<TVec3, 11> points{};
        for (int32_t b = 1; b <= veltrik::BarCount && b <= ElementCount(); ++b) {
            auto record = std::make_unique<TResultatenStaaf>();
            ElementDisplacements(b, last, points);
            for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s) { // stations in range: unchecked
                record->At(brqDisplacement1, s) = points[s - 1].X;
                record->At(brqDisplacement2, s) = points[s - 1].Y;
                record->At(brqDisplacement3, s) = points[s - 1].Z;
            }
            series->SetBar(b, std::move(record));
        }
        series->SetNodeCount(veltrik::NodeCount);
        for (int32_t n = 1; n <= veltrik::NodeCount && n <= NodeCount(); ++n) {
            auto record = std::make_unique<TResultatenKnoop>();
            const TVec3 t = GetNodeTranslation(n, i), r = GetNodeRotation(n, i);
            record->SetDisplacementX(t.X);
            record->SetDisplacementY(t.Y);
            record->SetDisplacementZ(t.Z);
            record->SetRotationX(r.X);
            record->SetRotationY(r.Y);
            record->SetRotationZ(r.Z);
            bool any = false;
            for (int32_t d = 1; d <= 6; ++d)
                any = any || record->GetDofValue(d) != 0.0;
            if (any)
                series->SetNode(n, std::move(record));
        }
        results.LoadCaseResults().SetSeries(i, std::move(series));
    }
    return true;
}

double TRekenhart::DirectionUnitCoefficient(int32_t Direction, int32_t Dof) const
{
    const int32_t s = Dof % 6;
    if (Direction == 1 || Direction == 2) {
        const double theta = Direction == 1 ? 0.0 : 1.5707963267949;
        return s == 1 ? std::cos(theta) : s == 3 ? std::sin(theta) : 0.0;
    }
    return s == 2 ? 1.0 : 0.0;
}

void TRekenhart::ComputeParticipation()
{
    TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    const int32_t D = SeismicCode == 4 || SeismicCode == 5 ? 2 : 3;
    const int32_t N = FFactor.RowCount(), modes = std::max(dynamic.ModeCount(), 0);
    // M phi of all modes in one pass over M; the coefficient of a direction depends on the equation's
    // place in its node only.
    TVectorBlock& phi = ModalWork(2, 0);
    SolutionRows(FFactor, modes, phi);
    TVectorBlock& y = ModalWork(1, phi.size());
    if (FMassRows && FMassRows->RowCount() == N)
        FMassRows->Multiply(phi.data(), y.data(), modes);
    double coefficient[4][6] = {};
    for (int32_t d = 1; d <= D; ++d)
        for (int32_t s = 0; s < 6; ++s)
            coefficient[d][s] = DirectionUnitCoefficient(d, s);
    for (int32_t j = 1; j <= modes; ++j) {
        for (int32_t d = 1; d <= D; ++d) {
            double L = 0.0;
            for (int32_t r = 1; r <= N; ++r)
                L += coefficient[d][r % 6] * y[static_cast<size_t>(r - 1) * modes + (j - 1)];
            // Signed: the direction of a combination turns the participations of x and z together.
            dynamic.SetParticipation(d, j, L);
        }
    }
}

void TRekenhart::ComputeModalStiffness()
{
    TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    const int32_t n = dynamic.ModeCount(), N = FFactor.RowCount();
    auto matrix = std::make_unique<TMatrix>(n, n);
    if (!FStiffnessRows)
        FStiffnessRows = StiffnessRowsOfBand();
    // K phi of all modes in one pass over K.
    const int32_t modes = std::max(n, 0);
    TVectorBlock& phi = ModalWork(2, 0);
    SolutionRows(FFactor, modes, phi);
    TVectorBlock& y = ModalWork(1, phi.size());
    if (N == FStiffnessRows->RowCount())
        FStiffnessRows->Multiply(phi.data(), y.data(), modes);
    const std::vector<double> stiffness = ColumnDots(phi, y, modes);
    for (int32_t j = 1; j <= n; ++j)
        matrix->SetValue(j, j, stiffness[j - 1]);
    dynamic.SetModalStiffness(std::move(matrix));
}

void TRekenhart::StoreAuxiliaryNodeModes()
{
    TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    const int32_t n = dynamic.ModeCount();
    auto& translations = dynamic.AuxNodeTranslations();
    auto& rotations = dynamic.AuxNodeRotations();
    translations.assign(n, {});
    rotations.assign(n, {});
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t node : FCreatedNodes) {
            const TVec3 t = GetNodeTranslation(node, i), r = GetNodeRotation(node, i);
            translations[i - 1].push_back({t.X, t.Y, t.Z});
            rotations[i - 1].push_back({r.X, r.Y, r.Z});
        }
}

void TRekenhart::StoreModeSectionForces()
{
    TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    const int32_t p = dynamic.ModeCount(), last = FFactor.RhsCount();
    auto store = [](TResultatenStaaf& record, const TElementStationForces& f) {
        for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s) { // stations in range: unchecked
            const TStationForceRecord& r = f[s - 1];
            record.At(brqN, s) = r[svN];
            record.At(brqVy, s) = r[svVy];
            record.At(brqVz, s) = r[svVz];
            record.At(brqMt, s) = r[svMt];
            record.At(brqMy, s) = r[svMy];
            record.At(brqMz, s) = r[svMz];
            record.At(brqStressMyMinus, s) = r[svStress7];
            record.At(brqStressMyPlus, s) = r[svStress8];
            record.At(brqStressMzPlus, s) = r[svStress9];
            record.At(brqStressMzMinus, s) = r[svStress10];
        }
    };
    // Each mode is evaluated as in the last column, which carries no element loads. Bar by bar, so that a
    // bar's local stiffness serves all its modes; the last column ends holding the last mode, as it would
    // after storing the modes one after the other.
    int32_t lastStored = 0;
    for (int32_t w = 1; w <= p; ++w)
        if (dynamic.GetModeSeries(w))
            lastStored = w;
    if (lastStored == 0)
        return;
    TElementStationForces f{};
    TMatrix1212 K;
    TConstructieBalk::TSectionForceLoads loads;
    for (int32_t e = 1; e <= ElementCount(); ++e) {
        TConstructieBalk& bar = ElementAt(e);
        // Springs have section forces of their own; frame and truss bars share those of the base class.
        const bool shared = bar.Kind() != TElementKind::ekSpring;
        bool haveK = false;
        std::array<int32_t, 12> eq{};
        for (int32_t w = 1; w <= p; ++w) {
            TResultatenReeks* series = dynamic.GetModeSeries(w);
            if (!series || e > series->BarCount())
                continue;
            TResultatenStaaf* record = series->GetBar(e);
            if (!record)
                continue;
            try {
                if (!shared) {
                    CopySolutionToLastColumn(w);
                    ElementSectionForces(e, last, f);
                } else {
                    FCurrentElement = e;
                    for (auto& station : f)
                        station.fill(0.0);
                    if (bar.IsActiveInLoadCase(last)) {
                        // The stiffness, the axes, the equations and what the last column holds of the
                        // bar's loads serve all its modes.
                        if (!haveK) {
                            if (bar.Kind() == TElementKind::ekFrame)
                                static_cast<const TRaamwerkStaaf&>(bar).LocalStiffnessOnce(K);
                            else
                                bar.LocalStiffness(K);
                            loads = bar.SectionForceLoads(last);
                            eq = ElementEquations(bar);
                            haveK = true;
                        }
                        TEndVector d{};
                        for (int i = 0; i < 12; ++i)
                            d[i] = FFactor.GetRhs(eq[i], w);
                        bar.SectionForcesFromLoads(loads, f, d, K);
                        if (bar.Kind() == TElementKind::ekTruss && static_cast<TVakwerkStaaf&>(bar).IsTensionOnly() &&
                            f[0][svN] < 0.0)
                            for (auto& station : f)
                                station.fill(0.0);
                    }
                }
            } catch (const std::exception& ex) {
                ShowMessage(std::string(ex.what()) + " bar " + std::to_string(e));
                continue;
            }
            store(*record, f);
        }
    }
    CopySolutionToLastColumn(lastStored);
}

void TRekenhart::StoreModeReactions()
{
    TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    const int32_t column = FFactor.RhsCount();
    for (int32_t w = 1; w <= dynamic.ModeCount(); ++w) {
        TResultatenReeks* series = dynamic.GetModeSeries(w);
        if (!series)
            continue;
        for (int32_t node = 1; node <= std::min(NodeCount(), series->NodeCount()); ++node) {
            TResultatenKnoop* record = series->GetNode(node);
            if (!record)
                continue;
            // As ReactionForDisplacement: the mode's value goes to the last column, where the reaction
            // is taken.
            const TRandvoorwaarde* support = FindSupport(node);
            double reactions[6];
            for (int d = 0; d < 6; ++d) {
                FFactor.SetRhs(DofIndex(node, d + 1), column, Solution(node, d + 1, w));
                reactions[d] = support ? SupportReaction(*support, node, d, column) : 0.0;
            }
            record->SetReactionX(reactions[0]);
            record->SetReactionY(reactions[1]);
            record->SetReactionZ(reactions[2]);
            record->SetMomentX(reactions[3]);
            record->SetMomentY(reactions[4]);
            record->SetMomentZ(reactions[5]);
        }
    }
}

void TRekenhart::StoreEffectiveLoadVectors()
{
    TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    const int32_t N = FMassRows ? FMassRows->RowCount() : 0;
    dynamic.SetLoadVectorLength(N);
    if (N == 0)
        return;
    // M times a unit translation of every node along x, y and z, the three in one pass over M.
    TVectorBlock &unit = ModalWork(2, static_cast<size_t>(N) * 3), &s = ModalWork(1, unit.size());
    std::fill(unit.begin(), unit.end(), 0.0);
    for (int axis = 1; axis <= 3; ++axis)
        for (int32_t r = axis; r <= N; r += 6)
            unit[static_cast<size_t>(r - 1) * 3 + (axis - 1)] = 1.0;
    FMassRows->Multiply(unit.data(), s.data(), 3);
    // The freedoms the run holds at every node (those out of a plane frame's plane) take no load: their
    // mass goes straight into the supports that hold them, as in the modes. Loaded, the static run of the
    // correction, which leaves them free, would push the frame's whole mass out of its plane.
    for (int axis = 1; axis <= 3; ++axis) {
        const int32_t direction = axis == 1 ? 1 : axis == 3 ? 2 : 3;
        for (int32_t r = 1; r <= N; ++r) {
            const bool held = FHeldFreedoms[static_cast<size_t>((r - 1) % 6)];
            dynamic.SetLoadVectorValue(direction, r, held ? 0.0 : -s[static_cast<size_t>(r - 1) * 3 + (axis - 1)]);
        }
    }
}

} // namespace veltrik
