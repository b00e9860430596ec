#pragma once
// What the connection program returns for one connection: rotational stiffnesses and their classes,
// resistances, the M-N table of a column base and the normal forces in the diagonals of a hollow-section
// connection per load configuration. The connection owns it and creates the element it is written into.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

namespace veltrik {

struct TMNTablePoint {
    double N = 0; // kN
    double M = 0; // kNm
};

struct THollowSectionForces {
    int32_t LoadConfiguration = -1;
    std::vector<double> NormalForceOnEachDiagonal;
};

class TDLL_ConnectionResults {
public:
    // Zeros and empty lists.
    void Clear() { *this = TDLL_ConnectionResults(); }
    void WriteToXMLDoc(pugi::xml_node Node) const;
    void ReadFromXMLDoc(pugi::xml_node Node);

    int32_t GetResultsType() const { return ResultsType; }
    double GetPlasticStiffnessWithPositiveMoment() const { return PlasticStiffnessWithPositiveMoment; }
    double GetPlasticStiffnessWithNegativeMoment() const { return PlasticStiffnessWithNegativeMoment; }
    int32_t GetStiffnessClassificationWithPositiveMoment() const { return StiffnessClassificationWithPositiveMoment; }
    int32_t GetStiffnessClassificationWithNegativeMoment() const { return StiffnessClassificationWithNegativeMoment; }
    double GetMpos() const { return Mpos; }
    double GetMneg() const { return Mneg; }
    double GetVpos() const { return Vpos; }
    double GetVNeg() const { return VNeg; }
    double GetNPos() const { return NPos; }
    double GetNNeg() const { return NNeg; }

    int32_t MNTableCount() const { return static_cast<int32_t>(MNTable.size()); }
    // Counted from 0; 0 outside the table.
    double MNTableN(int32_t I) const;
    double MNTableM(int32_t I) const;
    int32_t HollowLoadCount() const { return static_cast<int32_t>(HollowSectionForces.size()); }
    // Counted from 0; -1 outside the list.
    int32_t LoadConfiguration(int32_t I) const;
    // The force in diagonal Diagonal (from 0) of the first entry of that load configuration; 0 without one.
    double NormalForceOnDiagonal(int32_t LoadConfiguration, int32_t Diagonal) const;

    int32_t ResultsType = 0;
    double ElasticStiffnessWithPositiveMoment = 0;
    double ElasticStiffnessWithNegativeMoment = 0;
    double PlasticStiffnessWithPositiveMoment = 0;
    double PlasticStiffnessWithNegativeMoment = 0;
    int32_t StiffnessClassificationWithPositiveMoment = 0;
    int32_t StiffnessClassificationWithNegativeMoment = 0;
    double Mpos = 0;
    double Mneg = 0;
    double Vpos = 0;
    double VNeg = 0;
    double NPos = 0;
    double NNeg = 0;
    std::vector<TMNTablePoint> MNTable;
    std::vector<THollowSectionForces> HollowSectionForces;
};

} // namespace veltrik
