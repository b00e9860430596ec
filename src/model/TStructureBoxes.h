#pragma once
// A uniform grid of n x n x n cells over a box around the structure, each cell listing the bars whose axis
// passes through it (by bar number, in the order they were entered). A node then needs testing only
// against the bars of its own cell instead of against every bar.

#include <cstdint>
#include <vector>

#include "base/GeometryMath.h"

namespace veltrik {

struct TBoxCell {
    int32_t ix = 0, iy = 0, iz = 0;
};

class TStructureBoxes {
public:
    TStructureBoxes() = default;

    // Clears the grid and makes N x N x N empty cells over the box; an axis on which the box is thinner
    // than 1 mm is widened to 1 m below its maximum, so that a plane structure still has cells.
    void Setup(int32_t N, double MinX, double MinY, double MinZ, double MaxX, double MaxY, double MaxZ);
    // Frees every cell; the box becomes zero and n 10.
    void Clear();

    int32_t CellsPerAxis() const { return FN; }
    // The cell of a point: per axis (coordinate - minimum) * n / (maximum - minimum), truncated; a point
    // outside the box (or on its upper face) takes the nearest cell.
    TBoxCell CellOf(const TVector3& P) const;
    int32_t CellIndexX(double X) const { return AxisIndex(X, FMin.x, FMax.x); }
    int32_t CellIndexY(double Y) const { return AxisIndex(Y, FMin.y, FMax.y); }
    int32_t CellIndexZ(double Z) const { return AxisIndex(Z, FMin.z, FMax.z); }

    int32_t CellCount(const TBoxCell& Cell) const;
    // Entry K (from 1) of the cell; -1 past its end.
    int32_t CellBar(const TBoxCell& Cell, int32_t K) const;

    // Enters bar Bar, whose axis runs from P to Q, into every cell that axis passes through.
    void AddBar(int32_t Bar, const TVector3& P, const TVector3& Q);
    // Removes every entry Bar, then adds Delta to every entry Bar or above: with Delta -1 the grid follows
    // the bar table after bar Bar was taken out.
    void RemoveBar(int32_t Bar, int32_t Delta);

private:
    int32_t AxisIndex(double C, double Min, double Max) const;
    std::vector<int32_t>* Cell(const TBoxCell& C);
    const std::vector<int32_t>* Cell(const TBoxCell& C) const;
    void AddToCell(const TBoxCell& C, int32_t Bar);

    TVector3 FMin{}, FMax{};
    int32_t FN = 10;
    std::vector<std::vector<int32_t>> FCells; // [ix][iy][iz] flattened, n^3 lists
};

} // namespace veltrik
