#include "model/TStructureBoxes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrik {

namespace {

constexpr int32_t kDefaultCells = 10;
// An axis thinner than this (m) gets a box 1 m wide: the cells of a plane structure would be empty slices.
constexpr double kThinAxis = 0.001;
constexpr double kThinAxisWidth = 1.0;

double& Along(TVector3& P, int Axis)
{
    return Axis == 0 ? P.x : (Axis == 1 ? P.y : P.z);
}

double Along(const TVector3& P, int Axis)
{
    return Axis == 0 ? P.x : (Axis == 1 ? P.y : P.z);
}

int32_t& IndexAlong(TBoxCell& C, int Axis)
{
    return Axis == 0 ? C.ix : (Axis == 1 ? C.iy : C.iz);
}

} // namespace

void TStructureBoxes::Setup(int32_t N, double MinX, double MinY, double MinZ, double MaxX, double MaxY, double MaxZ)
{
    Clear();
    FMin = {MinX, MinY, MinZ};
    FMax = {MaxX, MaxY, MaxZ};
    for (int axis = 0; axis < 3; ++axis)
        if (Along(FMax, axis) - Along(FMin, axis) < kThinAxis)
            Along(FMin, axis) = Along(FMax, axis) - kThinAxisWidth;
    FN = std::max<int32_t>(N, 1);
    FCells.assign(static_cast<size_t>(FN) * static_cast<size_t>(FN) * static_cast<size_t>(FN), {});
}

void TStructureBoxes::Clear()
{
    FCells.clear();
    FMin = FMax = TVector3{};
    FN = kDefaultCells;
}

int32_t TStructureBoxes::AxisIndex(double C, double Min, double Max) const
{
    const double index = (C - Min) * FN / (Max - Min);
    // A box of coordinates too large for their difference, or a point outside the box: the nearest cell.
    if (!(index >= 0))
        return 0;
    if (index >= FN)
        return FN - 1;
    return static_cast<int32_t>(index);
}

TBoxCell TStructureBoxes::CellOf(const TVector3& P) const
{
    return {CellIndexX(P.x), CellIndexY(P.y), CellIndexZ(P.z)};
}

std::vector<int32_t>* TStructureBoxes::Cell(const TBoxCell& C)
{
    return const_cast<std::vector<int32_t>*>(std::as_const(*this).Cell(C));
}

const std::vector<int32_t>* TStructureBoxes::Cell(const TBoxCell& C) const
{
    if (FCells.empty() || C.ix < 0 || C.iy < 0 || C.iz < 0 || C.ix >= FN || C.iy >= FN || C.iz >= FN)
        return nullptr;
    const size_t n = static_cast<size_t>(FN);
    return &FCells[(static_cast<size_t>(C.ix) * n + static_cast<size_t>(C.iy)) * n + static_cast<size_t>(C.iz)];
}

int32_t TStructureBoxes::CellCount(const TBoxCell& C) const
{
    const std::vector<int32_t>* cell = Cell(C);
    return cell ? static_cast<int32_t>(cell->size()) : 0;
}

int32_t TStructureBoxes::CellBar(const TBoxCell& C, int32_t K) const
{
    const std::vector<int32_t>* cell = Cell(C);
    if (!cell || K < 1 || K > static_cast<int32_t>(cell->size()))
        return -1;
    return (*cell)[static_cast<size_t>(K - 1)];
}

void TStructureBoxes::AddToCell(const TBoxCell& C, int32_t Bar)
{
    std::vector<int32_t>* cell = Cell(C);
    if (cell && (cell->empty() || cell->back() != Bar))
        cell->push_back(Bar);
}

void TStructureBoxes::AddBar(int32_t Bar, const TVector3& P, const TVector3& Q)
{
    AddToCell(CellOf(P), Bar);
    AddToCell(CellOf(Q), Bar);
    // Every grid plane the axis crosses adds the cells on both sides of the crossing point.
    for (int axis = 2; axis >= 0; --axis) {
        const double p = Along(P, axis), q = Along(Q, axis);
        const double low = std::min(p, q), high = std::max(p, q);
        if (!(low < high))
            continue;
        const double min = Along(FMin, axis), max = Along(FMax, axis);
        for (int32_t r = 0; r <= FN; ++r) {
            const double plane = min + (max - min) * r / FN;
            if (plane < low || plane >= high)
                continue;
            const double t = (plane - p) / (q - p);
            TVector3 crossing{P.x + t * (Q.x - P.x), P.y + t * (Q.y - P.y), P.z + t * (Q.z - P.z)};
            Along(crossing, axis) = plane;
            TBoxCell cell = CellOf(crossing);
            if (r < FN) {
                IndexAlong(cell, axis) = r;
                AddToCell(cell, Bar);
            }
            if (r > 0) {
                IndexAlong(cell, axis) = r - 1;
                AddToCell(cell, Bar);
            }
        }
    }
}

void TStructureBoxes::RemoveBar(int32_t Bar, int32_t Delta)
{
    for (std::vector<int32_t>& cell : FCells) {
        std::erase(cell, Bar);
        for (int32_t& b : cell)
            if (b >= Bar)
                b += Delta;
    }
}

} // namespace veltrik
