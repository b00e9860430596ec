#pragma once
// The joint of the exchange model, as handed to the connection program and read back from it: its
// connections, the design-code family and national variant, and the names of the load combinations whose
// forces its members carry. Its children are the document's root element's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "connections/exchange/TDLL_Connection.h"

namespace veltrik {

class TDLL_Node {
public:
    TDLL_Node() = default;
    TDLL_Node(const TDLL_Node&) = delete;
    TDLL_Node& operator=(const TDLL_Node&) = delete;
    TDLL_Node(TDLL_Node&&) = default;
    TDLL_Node& operator=(TDLL_Node&&) = default;

    // False when any part of the joint could not be written (its message is shown): the document is
    // incomplete and must not be saved.
    bool WriteToXMLDoc(pugi::xml_node Node) const;
    // False when any part could not be read (its message is shown): the joint is incomplete and must not
    // be taken over. MaterialLibraryPath gives the materials the document leaves out.
    bool ReadFromXMLDoc(pugi::xml_node Node, const std::string& MaterialLibraryPath);

    // Stamps the joint's number and the next connection number (from 1) on the connection, that number on
    // its members, and both on their elements (a member keeps its own node number); appends it (owned).
    void AddConnection(std::unique_ptr<TDLL_Connection> Connection);
    // Counted from 0; nullptr outside.
    TDLL_Connection* GetConnection(int32_t Index) const;
    int32_t ConnectionCount() const { return static_cast<int32_t>(FConnections.size()); }
    void AddCombinationName(const std::string& Name) { FCombinationNames.push_back(Name); }
    const std::vector<std::string>& CombinationNames() const { return FCombinationNames; }

    int32_t NodeNumber = 1;
    int32_t PriorityStandard = 1; // design-code family of the connection program
    int32_t SubCode = 0;          // national variant within the family
    bool NodeCompletelyDefined = false;

private:
    void Write(pugi::xml_node Node) const;
    void Read(pugi::xml_node Node, const std::string& MaterialLibraryPath);

    std::vector<std::unique_ptr<TDLL_Connection>> FConnections;
    std::vector<std::string> FCombinationNames;
};

} // namespace veltrik
