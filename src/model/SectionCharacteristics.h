#pragma once
// Characteristics of a section described as parts in its plane: closed polygons and full circles.
// y is the first coordinate (to the right), z the second (upwards). A polygon whose vertices run clockwise
// counts positive, one running the other way negative, so holes are given in the opposite direction.
// Part 0 is solid when it is a circle; every later circle is a hole.
//
// The integration itself is a pure function of a part list (TSectionParts). The shared part buffer
// (CoordonBuffer, CoordonPointCounts, CoordonPartCount) serves the callers that fill it before each call.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace veltrik {

// One part: a polygon of n vertices at indices 1..n (index 0 unused), or, with exactly two points, a full
// circle with centre (Y[1], Z[1]) and diameter Y[2]. A polygon's arrays hold n + 2 entries, a circle's 3.
struct Coordon {
    std::vector<double> Y;
    std::vector<double> Z;
};

// A part list owned by its caller.
struct TSectionParts {
    std::vector<Coordon> Parts;
    std::vector<int32_t> PointCounts; // parallel to Parts

    // Appends a polygon from (y, z) vertices in the order given.
    void AddPolygon(std::initializer_list<std::pair<double, double>> points);
    void AddPolygon(const std::vector<std::pair<double, double>>& points);
    // Appends a full circle.
    void AddCircle(double centreY, double centreZ, double diameter);
};

// The values of one integration besides the eight outputs.
struct TCharacteristicsExtra {
    double CentroidY = 0;
    double CentroidZ = 0;
    double WelYOther = 0; // Iy / DistBelow
    double WelZOther = 0; // Iz / DistRight
    double DistBelow = 0;
    double DistAbove = 0;
    double DistLeft = 0;
    double DistRight = 0;
};

struct TSectionCharacteristics {
    double Area = 0;
    double Iy = 0;   // about the horizontal centroidal axis: integral of (z - zc)^2
    double WelY = 0; // the smaller of the two extreme-fibre moduli
    double WplY = 0; // plastic modulus about the horizontal axis that halves the area
    double Iz = 0;
    double WelZ = 0;
    double WplZ = 0; // plastic modulus about the vertical axis that halves the area
    double Zc = 0;
    TCharacteristicsExtra Extra;
    // False when the plastic moduli could not be formed (a non-finite value). Area, second moments, the
    // centroid and the one-sided moduli stay valid (WelY and WelZ are then the upper and left ones);
    // WplY, WplZ and Zc are 0 and not meant to be used.
    bool PlasticValid = true;
};

struct TBasicCharacteristics {
    double Area = 0;
    double Iy = 0;
    double Iz = 0;
    double Yc = 0;
    double Zc = 0;
    double ZMax = -1e10;
    double ZMin = 1e10;
};

// Integrates every part of the list.
TSectionCharacteristics CalculCaracteristiques(const TSectionParts& parts);
// Area, second moments, centroid and the extent along z only.
TBasicCharacteristics CalculCaracteristiquesBasic(const TSectionParts& parts);

// Shows the message of a failed plastic-modulus step ("Exception in ..."); `what` is the failure's text.
void ReportCharacteristicsFailure(const char* what);

// The shared part buffer. Parts are numbered 0..CoordonPartCount; a count byte of 128 or more means none.
extern constinit std::vector<Coordon> CoordonBuffer;
extern constinit std::vector<int32_t> CoordonPointCounts;
extern constinit uint8_t CoordonPartCount;
// Written by the buffer form of CalculCaracteristiques; the concrete section routines read it.
extern constinit TCharacteristicsExtra CharacteristicsExtra;
// Empties the buffer and the extra record (program start and tests).
void ResetCoordonBuffer();

// The buffer forms. A failure of the plastic step is shown and leaves WplY, WplZ and Zc as they were.
void CalculCaracteristiques(double& Area, double& Iy, double& WelY, double& WplY, double& Iz, double& WelZ,
                            double& WplZ, double& Zc);
void CalculCaracteristiquesBasic(double& Area, double& Iy, double& Iz, double& Yc, double& Zc, double& ZMax,
                                 double& ZMin);

// |X|^A with the sign of X when A is an odd whole number; 0 when |X| < 1e-6.
double SignedPower(double X, double A);
// arccos in radians, clamped to [0, pi] outside [-1, 1].
double ArcCosClamped(double X);

} // namespace veltrik
