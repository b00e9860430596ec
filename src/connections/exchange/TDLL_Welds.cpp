#include "connections/exchange/TDLL_Welds.h"

#include <array>

#include "base/MathHelpers.h"
#include "connections/exchange/ExchangeFields.h"
#include "connections/exchange/ExchangeProblems.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {

constexpr double kThroatTolerance = 0.1; // mm

using W = TExchangeWeld;
const std::array<TExchangeField<W>, 4> kWeldFields{{
    {"DistanceBegin", &W::DistanceBegin, 0},
    {"Length", &W::Length, 0},
    {"DistanceEnd", &W::DistanceEnd, 0},
    {"Throat", &W::Throat, 0, kThroatTolerance},
}};

} // namespace

int32_t WeldCountOfType(int32_t WeldsType)
{
    constexpr std::array<int32_t, 8> counts{8, 10, 6, 4, 4, 10, 2, 1};
    if (WeldsType < 1 || WeldsType > static_cast<int32_t>(counts.size()))
        return 0;
    return counts[static_cast<size_t>(WeldsType - 1)];
}

void TDLL_Welds::SetWeldsType(int32_t WeldsType)
{
    FWeldsType = WeldsType;
    FWelds.assign(static_cast<size_t>(WeldCountOfType(WeldsType)), TExchangeWeld{});
}

void TDLL_Welds::SetWeld(int32_t Index, double DistanceBegin, double Length, double DistanceEnd, double Throat)
{
    if (Index < 1 || Index > WeldCount())
        return;
    FWelds[static_cast<size_t>(Index - 1)] = {DistanceBegin, Length, DistanceEnd, Throat};
}

TExchangeWeld TDLL_Welds::Weld(int32_t Index) const
{
    if (Index < 1 || Index > WeldCount())
        return {};
    return FWelds[static_cast<size_t>(Index - 1)];
}

void TDLL_Welds::Assign(const TDLL_Welds& Source)
{
    if (&Source == this)
        return;
    SetWeldsType(Source.FWeldsType);
    FWelds = Source.FWelds;
}

bool TDLL_Welds::IsEqual(const TDLL_Welds& Other) const
{
    if (FWeldsType != Other.FWeldsType || FWelds.size() != Other.FWelds.size())
        return false;
    for (size_t i = 0; i < FWelds.size(); ++i)
        if (!SameExchangeFields(FWelds[i], Other.FWelds[i], kWeldFields))
            return false;
    return true;
}

void TDLL_Welds::WriteToXMLDoc(pugi::xml_node Node) const
{
    try {
        AddXmlInteger(Node, "WeldsType", FWeldsType);
        if (FWelds.empty())
            return;
        pugi::xml_node list = AddXmlChild(Node, "List_of_welds");
        for (size_t i = 0; i < FWelds.size(); ++i)
            WriteExchangeFields(FWelds[i], AddXmlChild(list, "weld", static_cast<int>(i)), kWeldFields);
    } catch (const std::exception&) {
        ShowExchangeWriteProblem("TDLL_Welds");
    }
}

void TDLL_Welds::ReadFromXMLDoc(pugi::xml_node Node)
{
    try {
        const int32_t type = ReadXmlInteger(Node, "WeldsType", -1);
        bool found = false;
        const pugi::xml_node list = FindXmlChild(Node, "List_of_welds", found);
        if (!found) {
            SetWeldsType(-1);
            return;
        }
        SetWeldsType(type);
        // By position, whatever the children are named; children beyond the type's count are ignored.
        size_t i = 0;
        for (pugi::xml_node c = list.first_child(); c && i < FWelds.size(); c = c.next_sibling())
            if (c.type() == pugi::node_element)
                ReadExchangeFields(FWelds[i++], c, kWeldFields);
    } catch (const std::exception&) {
        ShowExchangeReadProblem("TDLL_Welds");
    }
}

} // namespace veltrik
