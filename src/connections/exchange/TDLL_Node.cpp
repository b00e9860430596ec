#include "connections/exchange/TDLL_Node.h"

#include "connections/exchange/ExchangeProblems.h"
#include "platform/XmlValues.h"

namespace veltrik {

void TDLL_Node::AddConnection(std::unique_ptr<TDLL_Connection> Connection)
{
    if (!Connection)
        return;
    Connection->NodeNumber = NodeNumber;
    Connection->ConnectionNumber = ConnectionCount() + 1;
    for (int32_t b = 0; b < Connection->BarCount(); ++b) {
        TDLL_Bar* bar = Connection->GetBar(b);
        bar->ConnectionNumber = Connection->ConnectionNumber;
        for (int32_t i = 1; i <= bar->ElementCount(); ++i) {
            bar->GetElement(i)->SetNodeNumber(NodeNumber);
            bar->GetElement(i)->SetConnectionNumber(Connection->ConnectionNumber);
        }
    }
    FConnections.push_back(std::move(Connection));
}

TDLL_Connection* TDLL_Node::GetConnection(int32_t Index) const
{
    if (Index < 0 || Index >= ConnectionCount())
        return nullptr;
    return FConnections[static_cast<size_t>(Index)].get();
}

bool TDLL_Node::WriteToXMLDoc(pugi::xml_node Node) const
{
    const TExchangeProblemScope problems;
    try {
        Write(Node);
    } catch (const std::exception&) {
        ShowExchangeWriteProblem("TDLL_Node");
    }
    return problems.Clean();
}

bool TDLL_Node::ReadFromXMLDoc(pugi::xml_node Node, const std::string& MaterialLibraryPath)
{
    const TExchangeProblemScope problems;
    try {
        Read(Node, MaterialLibraryPath);
    } catch (const std::exception&) {
        ShowExchangeReadProblem("TDLL_Node");
    }
    return problems.Clean();
}

void TDLL_Node::Write(pugi::xml_node Node) const
{
    AddXmlInteger(Node, "NodeNumber", NodeNumber);
    pugi::xml_node connections = AddXmlChild(Node, "ListWithConnections");
    for (const auto& c : FConnections)
        c->WriteToXMLDoc(AddXmlChild(connections, "Connection"));
    AddXmlInteger(Node, "PriorityStandard", PriorityStandard);
    AddXmlInteger(Node, "SubCode", SubCode);
    AddXmlBool(Node, "NodeCompletelyDefined", NodeCompletelyDefined);
    pugi::xml_node names = AddXmlChild(Node, "ListWithCombinationName");
    for (const std::string& name : FCombinationNames)
        AddXmlString(names, "N", name);
}

void TDLL_Node::Read(pugi::xml_node Node, const std::string& MaterialLibraryPath)
{
    NodeNumber = ReadXmlInteger(Node, "NodeNumber", -1);
    FConnections.clear();
    bool found = false;
    const pugi::xml_node connections = FindXmlChild(Node, "ListWithConnections", found);
    if (found) {
        // One connection per child, whatever its name.
        for (pugi::xml_node c = connections.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            auto connection = std::make_unique<TDLL_Connection>();
            connection->ReadFromXMLDoc(c, MaterialLibraryPath);
            AddConnection(std::move(connection));
        }
    }
    PriorityStandard = ReadXmlInteger(Node, "PriorityStandard", 2);
    SubCode = ReadXmlInteger(Node, "SubCode", 1);
    NodeCompletelyDefined = ReadXmlBool(Node, "NodeCompletelyDefined", false);
    FCombinationNames.clear();
    const pugi::xml_node names = FindXmlChild(Node, "ListWithCombinationName", found);
    if (!found)
        return;
    for (pugi::xml_node c = names.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            FCombinationNames.emplace_back(c.text().get());
}

} // namespace veltrik
