#pragma once
// The tolerances of the connection recognition, kept in the program's ini file. The program never writes
// them; they are read again before every recognition (TInstellingen::ConnectionPreference), so an edit of
// the ini file counts from the next recognition on.

namespace veltrik {

class TConnectionPreference {
public:
    void Assign(const TConnectionPreference& other)
    {
        FToleranceSurAnglePourConnexionArticulee = other.FToleranceSurAnglePourConnexionArticulee;
        FToleranceSurAnglePourTubeVertical = other.FToleranceSurAnglePourTubeVertical;
    }
    // Reads both tolerances (default 1.0 each) from the program's ini file in the preference folder.
    void Refresh();

    // Degrees, as last read (0 before the first read). How far a pinned beam may stand off the
    // perpendicular of its column or supporting beam.
    double GetToleranceSurAnglePourConnexionArticulee() const { return FToleranceSurAnglePourConnexionArticulee; }
    // Degrees, as last read (0 before the first read). How far a brace may stand off the perpendicular of
    // its chord and still count as perpendicular.
    double GetToleranceSurAnglePourTubeVertical() const { return FToleranceSurAnglePourTubeVertical; }

private:
    double FToleranceSurAnglePourConnexionArticulee = 0;
    double FToleranceSurAnglePourTubeVertical = 0;
};

}  // namespace veltrik
