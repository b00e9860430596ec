#pragma once
// One connection of a joint in the exchange model (for a beam-to-column joint, one per side): its members,
// its type code, and the results the connection program computed for it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "connections/exchange/TDLL_Bar.h"
#include "connections/exchange/TDLL_ConnectionResults.h"

namespace veltrik {

class TDLL_Connection {
public:
    TDLL_Connection() = default;
    TDLL_Connection(const TDLL_Connection&) = delete;
    TDLL_Connection& operator=(const TDLL_Connection&) = delete;

    // The results only when WithGeneralResults is set.
    void WriteToXMLDoc(pugi::xml_node Node) const;
    // Results flagged but not in the document read as no results.
    void ReadFromXMLDoc(pugi::xml_node Node, const std::string& MaterialLibraryPath);

    // Stamps the connection's node and connection numbers and its next bar number (from 1) on the member
    // and its elements, and appends it (owned).
    void AddBar(std::unique_ptr<TDLL_Bar> Bar);
    // Counted from 0; nullptr outside.
    TDLL_Bar* GetBar(int32_t Index) const;
    int32_t BarCount() const { return static_cast<int32_t>(FBars.size()); }

    TDLL_ConnectionResults& GetResults() { return FResults; }
    const TDLL_ConnectionResults& GetResults() const { return FResults; }

    int32_t NodeNumber = -1;
    int32_t ConnectionNumber = -1;
    // 100, 200, 300, 400 column base, 500, 600 to 615 tube joints, 700.
    int32_t ConnectionType = -1;
    bool Braced = false;
    bool WithGeneralResults = false;
    bool ConnectionWithVariableSection = false;
    bool PossibleToChangeVariableSection = false;
    double LengthVariableSection = 0; // mm
    double AddedHeightVariableSection = 0;
    double AddedLowerHeightVariableSection = 0;

private:
    std::vector<std::unique_ptr<TDLL_Bar>> FBars;
    TDLL_ConnectionResults FResults;
};

} // namespace veltrik
