#pragma once
// The tolerances of the connection recognition, kept in the program's ini file.

namespace veltrik {

class TConnectionPreference {
public:
    void Assign(const TConnectionPreference& other)
    {
        ToleranceSurAnglePourConnexionArticulee = other.ToleranceSurAnglePourConnexionArticulee;
        ToleranceSurAnglePourTubeVertical = other.ToleranceSurAnglePourTubeVertical;
    }
    // Reads both tolerances (default 1.0) from the program's ini file.
    void Refresh();

    double ToleranceSurAnglePourConnexionArticulee = 1.0;
    double ToleranceSurAnglePourTubeVertical = 1.0;
};

}  // namespace veltrik
