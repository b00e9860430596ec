#include "connections/exchange/TDLL_Element.h"

#include "connections/exchange/TDLL_BoltGroup.h"
#include "platform/XmlValues.h"

namespace veltrik {

void TDLL_Element::Assign(const TDLL_Element& Source)
{
    if (&Source == this)
        return;
    FNodeNumber = Source.FNodeNumber;
    FConnectionNumber = Source.FConnectionNumber;
    FBarNumber = Source.FBarNumber;
    FElementType = Source.FElementType;
    FPosition = Source.FPosition;
    FMaterial.Assign(Source.FMaterial, true);
}

bool TDLL_Element::IsEqual(const TDLL_Element& Other) const
{
    return FNodeNumber == Other.FNodeNumber && FConnectionNumber == Other.FConnectionNumber
           && FBarNumber == Other.FBarNumber && FElementType == Other.FElementType && FPosition == Other.FPosition
           && FMaterial.IsEqual(Other.FMaterial, true);
}

void TDLL_Element::WriteToXMLDoc(pugi::xml_node Node) const
{
    try {
        AddXmlInteger(Node, "NodeNumber", FNodeNumber);
        AddXmlInteger(Node, "ConnectionNumber", FConnectionNumber);
        AddXmlInteger(Node, "BarNumber", FBarNumber);
        AddXmlInteger(Node, "ElementType", FElementType);
        AddXmlInteger(Node, "Position", FPosition);
        FMaterial.WriteToXMLDoc(AddXmlChild(Node, "Material"));
    } catch (const std::exception&) {
        ShowExchangeWriteProblem("TDLL_Element");
    }
}

void TDLL_Element::ReadFromXMLDoc(pugi::xml_node Node, const std::string& LibraryFile)
{
    try {
        FNodeNumber = ReadXmlInteger(Node, "NodeNumber", -1);
        FConnectionNumber = ReadXmlInteger(Node, "ConnectionNumber", -1);
        FBarNumber = ReadXmlInteger(Node, "BarNumber", -1);
        FElementType = ReadXmlInteger(Node, "ElementType", -1);
        FPosition = ReadXmlInteger(Node, "Position", -1);
        bool found = false;
        const pugi::xml_node material = FindXmlChild(Node, "Material", found);
        if (found)
            FMaterial.ReadFromXMLDoc(material);
        else
            FMaterial.SetFromLibraryOrDefault(FElementType == kElementColumnBase ? kExchangeConcrete : kExchangeSteel,
                                              LibraryFile, true);
    } catch (const std::exception&) {
        ShowExchangeReadProblem("TDLL_Element");
    }
}

} // namespace veltrik
