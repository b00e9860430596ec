#pragma once
// A grid: a named lattice of construction lines laid over the structure. Three lists of positions along
// the grid's own x, y and z axes, an origin and three rotations place it in the model. The views draw the
// visible grids, count them in zoom-to-fit, snap to the points of the active ones and take the active
// grid's plane and level as the working plane. In practice a grid is planar: one list holds a single
// value and Orientation tells which plane (0 X-Z at a level in y, 1 X-Y at a level in z, 2 Y-Z at a level
// in x).

#include <cstdint>
#include <string>
#include <vector>

#include "base/GeometryMath.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

class BlockFile;
class ICanvas;

using TArrayDouble = std::vector<double>;
using TArrayString = std::vector<std::string>;

class TRaster {
public:
    static constexpr int32_t SubVersion = 2;
    // Grey 128/128/128 as a palette-relative colour.
    static constexpr TColor DefaultColor = 0x02808080;

    std::string Name;
    bool Visible = false;                            // drawn and counted in zoom-to-fit
    bool Active = false;                             // snapped to, and the working plane
    bool ShowLabels = false;                         // labels of the grid lines
    bool ShowDimensions = false;                     // dimension lines between neighbouring grid lines
    TArrayDouble XPositions, YPositions, ZPositions; // m, along the grid's own axes
    TVector3 Origin;                                 // the model point that is the grid's (0, 0, 0)
    double RotationXZ = 0;                           // rad, the three turns of GridToWorld
    double RotationXY = 0;
    double RotationYZ = 0;
    TColor Color = DefaultColor;
    uint8_t DrawStyle = 1;                  // 0 points, 1 lines
    TArrayString XLabels, YLabels, ZLabels; // one per position of the matching list
    int32_t Orientation = 0;                // 0 X-Z plane, 1 X-Y plane, 2 Y-Z plane
    double Level = 0;                       // the plane's position along its normal, in grid coordinates

    void Assign(const TRaster& source) { *this = source; }
    bool IsVisible() const { return Visible; }
    bool IsActive() const { return Active; }
    double RotationAngle() const { return RotationXZ; }

    // Model coordinates of a point in grid coordinates: turned in the x-z plane, then the x-y plane, then
    // the y-z plane, then moved by Origin.
    TVector3 GridToWorld(const TVector3& P) const;
    // The grid point nearest to P in space; of equally near points the first (x index outermost, then y,
    // then z) wins. A grid without points gives P and leaves Distance alone.
    void NearestPointTo(const TVector3& P, double& Distance, TVector3& Nearest) const;
    // The grid point whose pixel in View lies nearest to ScreenPt, with that pixel distance. A grid
    // without points gives the model point of ScreenPt on the working plane and leaves Distance alone.
    void NearestScreenPoint(int View, const TPoint& ScreenPt, TVector3& Nearest, double& Distance) const;
    // Widens the extents by the view-plane images of the eight corners of the grid's box.
    void ViewExtents(double& MinU, double& MinV, double& MaxU, double& MaxV, int View) const;
    // Draws the grid in View; ForOutput draws label texts black.
    void Draw(ICanvas& Canvas, int View, bool ForOutput) const;

    void WriteToFile(BlockFile& F) const;
    // Reads a record of any sub-version; a record of sub-version 1 gets its orientation and level from
    // its position lists. Raises EInOutError on a short or inconsistent record; the grid is then
    // unchanged.
    void ReadFromFile(BlockFile& F);

private:
    TVector3 GridPoint(size_t i, size_t j, size_t k) const;
    TPoint PixelOf(int View, const TVector3& gridPoint) const;
    // Orientation and level of a record that does not carry them.
    void DeriveOrientation();
    void DrawLabelsAndDimensions(ICanvas& Canvas, int View, bool ForOutput, int R) const;
};

} // namespace veltrik
