#include "connections/exchange/TDLL_Bar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "connections/exchange/ExchangeElements.h"
#include "connections/exchange/ExchangeFields.h"
#include "connections/exchange/ExchangeProblems.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {

// A second-bar force below this is not written: it reads back as 0.
constexpr double kNegligibleSecondForce = 0.001;
constexpr int32_t kFirstElementType = 1;
constexpr int32_t kLastElementType = 15;

using B = TDLL_Bar;
// The member's scalars in document order, with the value a missing element reads as.
const std::array<TExchangeField<B>, 22> kBarFields{{
    {"NodeNumber", &B::NodeNumber, -1},
    {"ConnectionNumber", &B::ConnectionNumber, -1},
    {"BarNumber", &B::BarNumber, -1},
    {"WeakAxis", &B::WeakAxis, 0},
    {"BarType", &B::BarType, 1},
    {"Angle1", &B::Angle1, 0},
    {"Angle2", &B::Angle2, 0},
    {"BarLength", &B::BarLength, 500},
    {"UpperBarLength", &B::UpperBarLength, 0},
    {"Eccentricity", &B::Eccentricity, 0},
    {"Gap", &B::Gap, 0},
    {"WithUpperCope", &B::WithUpperCope, 0},
    {"LengthUpperCope", &B::LengthUpperCope, 0},
    {"HeightUpperCope", &B::HeightUpperCope, 0},
    {"RadiusUpperCope", &B::RadiusUpperCope, 0},
    {"WithLowerCope", &B::WithLowerCope, 0},
    {"LengthLowerCope", &B::LengthLowerCope, 0},
    {"HeightLowerCope", &B::HeightLowerCope, 0},
    {"RadiusLowerCope", &B::RadiusLowerCope, 0},
    {"FrictionCoefficient", &B::FrictionCoefficient, 0.2},
    {"IsBeamWithPinnedConnection", &B::IsBeamWithPinnedConnection, 0},
    {"TubeOrientation", &B::TubeOrientation, -1},
}};

using L = TExchangeLoad;
const std::array<TExchangeField<L>, 5> kFirstForces{{
    {"M", &L::M, 0},
    {"N", &L::N, 0},
    {"V", &L::V, 0},
    {"Mo", &L::Mo, 0},
    {"Vo", &L::Vo, 0},
}};
const std::array<TExchangeField<L>, 5> kSecondForces{{
    {"M_2", &L::M_2, 0},
    {"N_2", &L::N_2, 0},
    {"V_2", &L::V_2, 0},
    {"Mo_2", &L::Mo_2, 0},
    {"Vo_2", &L::Vo_2, 0},
}};

// The element types that a member may hold more than once, told apart by their position.
bool IsFoundByPosition(int32_t ElementType)
{
    switch (ElementType) {
    case 1:
    case 3:
    case 5:
    case 6:
    case 8:
    case 13:
        return true;
    default:
        return false;
    }
}

} // namespace

TDLL_Bar::TDLL_Bar() = default;

void TDLL_Bar::AddElement(std::unique_ptr<TDLL_Element> Element)
{
    if (!Element)
        return;
    Element->SetNodeNumber(NodeNumber);
    Element->SetConnectionNumber(ConnectionNumber);
    Element->SetBarNumber(BarNumber);
    FElements.push_back(std::move(Element));
}

TDLL_Element* TDLL_Bar::GetElement(int32_t Index) const
{
    if (Index < 1 || Index > ElementCount())
        return nullptr;
    return FElements[static_cast<size_t>(Index - 1)].get();
}

int32_t TDLL_Bar::FindElement(int32_t ElementType, int32_t Position) const
{
    for (size_t i = 0; i < FElements.size(); ++i) {
        const TDLL_Element& e = *FElements[i];
        if (e.GetElementType() != ElementType)
            continue;
        if (IsFoundByPosition(ElementType) && e.GetPosition() != Position)
            continue;
        return static_cast<int32_t>(i + 1);
    }
    return -1;
}

void TDLL_Bar::SetLoadCount(int32_t Count)
{
    FLoads.resize(static_cast<size_t>(std::max(Count, 0)));
}

void TDLL_Bar::SetLoad(int32_t Index, bool Second, double M, double N, double V, double Mo, double Vo)
{
    if (Index <= 0)
        return;
    if (Index > LoadCount())
        SetLoadCount(Index);
    TExchangeLoad& l = FLoads[static_cast<size_t>(Index - 1)];
    if (Second) {
        l.M_2 = M, l.N_2 = N, l.V_2 = V, l.Mo_2 = Mo, l.Vo_2 = Vo;
    } else {
        l.M = M, l.N = N, l.V = V, l.Mo = Mo, l.Vo = Vo;
    }
}

TExchangeLoad TDLL_Bar::GetLoad(int32_t Index) const
{
    if (Index < 1 || Index > LoadCount())
        return {};
    return FLoads[static_cast<size_t>(Index - 1)];
}

void TDLL_Bar::WriteToXMLDoc(pugi::xml_node Node) const
{
    try {
        WriteExchangeFields(*this, Node, kBarFields);
        FSection.WriteToXMLDoc(AddXmlChild(Node, "Section"));
        FMaterial.WriteToXMLDoc(AddXmlChild(Node, "Material"));
        FWelds.WriteToXMLDoc(AddXmlChild(Node, "Welds"));
        pugi::xml_node loads = AddXmlChild(Node, "Loads");
        for (const TExchangeLoad& l : FLoads) {
            pugi::xml_node load = AddXmlChild(loads, "Load");
            WriteExchangeFields(l, load, kFirstForces);
            for (const TExchangeField<L>& f : kSecondForces) {
                const double value = l.*std::get<double L::*>(f.Field);
                if (std::fabs(value) >= kNegligibleSecondForce)
                    AddXmlFloat(load, f.Name, value);
            }
        }
        pugi::xml_node elements = AddXmlChild(Node, "ConnectedElementList");
        for (const auto& e : FElements) {
            pugi::xml_node element = AddXmlChild(elements, "ConnectedElement");
            if (e->GetElementType() >= kFirstElementType && e->GetElementType() <= kLastElementType)
                e->WriteToXMLDoc(element);
        }
    } catch (const std::exception&) {
        ShowExchangeWriteProblem("TDLL_Bar");
    }
}

void TDLL_Bar::ReadFromXMLDoc(pugi::xml_node Node, const std::string& MaterialLibraryPath)
{
    try {
        ReadExchangeFields(*this, Node, kBarFields);
        bool found = false;
        pugi::xml_node part = FindXmlChild(Node, "Section", found);
        if (found)
            FSection.ReadFromXMLDoc(part);
        part = FindXmlChild(Node, "Material", found);
        if (found)
            FMaterial.ReadFromXMLDoc(part);
        else
            FMaterial.SetFromLibraryOrDefault(kExchangeSteel, MaterialLibraryPath, true);
        part = FindXmlChild(Node, "Welds", found);
        if (found)
            FWelds.ReadFromXMLDoc(part);

        FLoads.clear();
        part = FindXmlChild(Node, "Loads", found);
        if (found) {
            // One entry per child, whatever its name.
            for (pugi::xml_node c = part.first_child(); c; c = c.next_sibling()) {
                if (c.type() != pugi::node_element)
                    continue;
                TExchangeLoad& l = FLoads.emplace_back();
                ReadExchangeFields(l, c, kFirstForces);
                ReadExchangeFields(l, c, kSecondForces);
            }
        }

        FElements.clear();
        part = FindXmlChild(Node, "ConnectedElementList", found);
        if (!found)
            return;
        for (pugi::xml_node c = part.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            // An element of an unknown type is passed over; the ones after it are still read.
            std::unique_ptr<TDLL_Element> element = CreateExchangeElement(ReadXmlInteger(c, "ElementType", -1));
            if (!element)
                continue;
            element->ReadFromXMLDoc(c, MaterialLibraryPath);
            AddElement(std::move(element));
        }
    } catch (const std::exception&) {
        ShowExchangeReadProblem("TDLL_Bar");
    }
}

} // namespace veltrik
