#include "connections/exchange/TDLL_Connection.h"

#include "connections/exchange/ExchangeProblems.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {
// A variable section the document does not describe.
constexpr double kNoVariableSection = -99;
} // namespace

void TDLL_Connection::AddBar(std::unique_ptr<TDLL_Bar> Bar)
{
    if (!Bar)
        return;
    Bar->NodeNumber = NodeNumber;
    Bar->ConnectionNumber = ConnectionNumber;
    Bar->BarNumber = BarCount() + 1;
    for (int32_t i = 1; i <= Bar->ElementCount(); ++i) {
        TDLL_Element* e = Bar->GetElement(i);
        e->SetNodeNumber(Bar->NodeNumber);
        e->SetConnectionNumber(Bar->ConnectionNumber);
        e->SetBarNumber(Bar->BarNumber);
    }
    FBars.push_back(std::move(Bar));
}

TDLL_Bar* TDLL_Connection::GetBar(int32_t Index) const
{
    if (Index < 0 || Index >= BarCount())
        return nullptr;
    return FBars[static_cast<size_t>(Index)].get();
}

void TDLL_Connection::WriteToXMLDoc(pugi::xml_node Node) const
{
    try {
        AddXmlInteger(Node, "NodeNumber", NodeNumber);
        AddXmlInteger(Node, "ConnectionNumber", ConnectionNumber);
        pugi::xml_node bars = AddXmlChild(Node, "ListWithBars");
        for (const auto& bar : FBars)
            bar->WriteToXMLDoc(AddXmlChild(bars, "Bar"));
        AddXmlInteger(Node, "ConnectionType", ConnectionType);
        AddXmlBool(Node, "Braced", Braced);
        AddXmlBool(Node, "WithGeneralResults", WithGeneralResults);
        if (WithGeneralResults)
            FResults.WriteToXMLDoc(AddXmlChild(Node, "Results"));
        AddXmlBool(Node, "ConnectionWithVariableSection", ConnectionWithVariableSection);
        AddXmlBool(Node, "PossibleToChangeVariableSection", PossibleToChangeVariableSection);
        AddXmlFloat(Node, "LengthVariableSection", LengthVariableSection);
        AddXmlFloat(Node, "AddedHeightVariableSection", AddedHeightVariableSection);
        AddXmlFloat(Node, "AddedLowerHeightVariableSection", AddedLowerHeightVariableSection);
    } catch (const std::exception&) {
        ShowExchangeWriteProblem("TDLL_Connection");
    }
}

void TDLL_Connection::ReadFromXMLDoc(pugi::xml_node Node, const std::string& MaterialLibraryPath)
{
    try {
        NodeNumber = ReadXmlInteger(Node, "NodeNumber", -1);
        ConnectionNumber = ReadXmlInteger(Node, "ConnectionNumber", -1);
        FBars.clear();
        bool found = false;
        const pugi::xml_node bars = FindXmlChild(Node, "ListWithBars", found);
        if (found) {
            // One member per child, whatever its name.
            for (pugi::xml_node c = bars.first_child(); c; c = c.next_sibling()) {
                if (c.type() != pugi::node_element)
                    continue;
                auto bar = std::make_unique<TDLL_Bar>();
                bar->ReadFromXMLDoc(c, MaterialLibraryPath);
                AddBar(std::move(bar));
            }
        }
        ConnectionType = ReadXmlInteger(Node, "ConnectionType", -1);
        Braced = ReadXmlBool(Node, "Braced", false);
        WithGeneralResults = ReadXmlBool(Node, "WithGeneralResults", false);
        if (WithGeneralResults) {
            const pugi::xml_node results = FindXmlChild(Node, "Results", found);
            if (found)
                FResults.ReadFromXMLDoc(results);
            else
                WithGeneralResults = false;
        }
        ConnectionWithVariableSection = ReadXmlBool(Node, "ConnectionWithVariableSection", false);
        PossibleToChangeVariableSection = ReadXmlBool(Node, "PossibleToChangeVariableSection", false);
        LengthVariableSection = ReadXmlReal(Node, "LengthVariableSection", kNoVariableSection);
        AddedHeightVariableSection = ReadXmlReal(Node, "AddedHeightVariableSection", kNoVariableSection);
        AddedLowerHeightVariableSection = ReadXmlReal(Node, "AddedLowerHeightVariableSection", kNoVariableSection);
    } catch (const std::exception&) {
        ShowExchangeReadProblem("TDLL_Connection");
    }
}

} // namespace veltrik
