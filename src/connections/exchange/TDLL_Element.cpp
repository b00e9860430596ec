#include "connections/exchange/TDLL_Element.h"

#include "connections/exchange/ExchangeProblems.h"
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
    if (Source.FElementType == ClassCode())
        AssignOwn(Source);
}

bool TDLL_Element::IsEqual(const TDLL_Element& Other) const
{
    return FNodeNumber == Other.FNodeNumber && FConnectionNumber == Other.FConnectionNumber
           && FBarNumber == Other.FBarNumber && FElementType == Other.FElementType && FPosition == Other.FPosition
           && FMaterial.IsEqual(Other.FMaterial, true) && SameOwn(Other);
}

void TDLL_Element::WriteBase(pugi::xml_node Node) const
{
    AddXmlInteger(Node, "NodeNumber", FNodeNumber);
    AddXmlInteger(Node, "ConnectionNumber", FConnectionNumber);
    AddXmlInteger(Node, "BarNumber", FBarNumber);
    AddXmlInteger(Node, "ElementType", FElementType);
    AddXmlInteger(Node, "Position", FPosition);
    FMaterial.WriteToXMLDoc(AddXmlChild(Node, "Material"));
}

void TDLL_Element::ReadBase(pugi::xml_node Node, const std::string& LibraryFile)
{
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
}

void TDLL_Element::WriteToXMLDoc(pugi::xml_node Node) const
{
    try {
        WriteBase(Node);
        WriteOwn(Node);
    } catch (const std::exception&) {
        ShowExchangeWriteProblem(ClassName());
    }
}

void TDLL_Element::ReadFromXMLDoc(pugi::xml_node Node, const std::string& LibraryFile)
{
    try {
        ReadBase(Node, LibraryFile);
        ReadOwn(Node);
    } catch (const std::exception&) {
        ShowExchangeReadProblem(ClassName());
    }
}

} // namespace veltrik
