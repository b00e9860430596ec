#pragma once
// The section of a bar at one of its stations, in metre units, for the analysis, the data window, the
// views and the buckling lengths. A tapered bar's section is evaluated from its shape at the station's
// height; any other bar gives the values stored with its section.

#include "model/ShapeProperties.h"

namespace veltrik {

// The stored values of the bar's own section copy (mm units).
struct TStoredSectionValues {
    double A = 0;
    double Iy = 0;
    double Wy = 0;
    double Iz = 0;
    double Wz = 0;
    double IT = 0;
};

// The eight station values (m², m³, m⁴); Wy2 and Wz2 repeat Wy and Wz.
struct TStationSection {
    double A = 0;
    double Wy = 0;
    double Wy2 = 0;
    double Wz = 0;
    double Wz2 = 0;
    double IT = 0;
    double Iy = 0;
    double Iz = 0;
};

// The dimensions at station parameter s (0 at the start, 10 at the end) of a bar whose height runs
// linearly from HeightStart to HeightEnd: the height of codes 1-9, the diameter or width of 10, 11 and
// 20; code 13 runs from its own start width and height (D1, D2) to its end ones (D6, D7).
TShapeDimensionValues StationDimensions(int Shape, TShapeDimensionValues D, double HeightStart, double HeightEnd,
                                        double s);

// Saint-Venant coefficient beta of a solid rectangle with side ratio q = long / short, by steps.
double RectangleTorsionCoefficient(double q);

// Station K (1..11 from start to end; with MidPoint 1..10, the middles of the tenths). A tapered shape
// without a closed form (0, 12, 14-19) gives zeros.
TStationSection ComputeSectionAtStation(int Shape, const TShapeDimensions& Dims, bool Tapered, double HeightStart,
                                        double HeightEnd, int K, bool MidPoint, const TStoredSectionValues& Stored);

// The same for bar N of the bar table (its Tapered, TaperStart and TaperEnd and its embedded section
// record). A bar number outside the table leaves the outputs unchanged.
void ComputeBarSectionAt(int N, int K, bool MidPoint, double& A, double& Wy, double& Wy2, double& Wz, double& Wz2,
                         double& IT, double& Iy, double& Iz);

} // namespace veltrik
