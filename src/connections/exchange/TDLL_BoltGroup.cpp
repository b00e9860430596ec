#include "connections/exchange/TDLL_BoltGroup.h"

#include <array>
#include <string>

#include "base/MathHelpers.h"
#include "connections/exchange/ExchangeFields.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {

constexpr double kRowDistanceTolerance = 0.0001;  // mm
constexpr double kHorizontalDistanceTolerance = 0.001; // mm

// One value of a bolt or an anchorage: element name, field and the value a missing element reads as.
using B = TDLL_Bolt;
const std::array<TExchangeField<B>, 11> kBoltFields{{
    {"BoltDiameter", &B::BoltDiameter, 16},
    {"HoleDiameter", &B::HoleDiameter, 18},
    {"TotalSection", &B::TotalSection, 201},
    {"NetSection", &B::NetSection, 157},
    {"HeadDiameter", &B::HeadDiameter, 27},
    {"HeadHeight", &B::HeadHeight, 11},
    {"NutDiameter", &B::NutDiameter, 27},
    {"NutHeight", &B::NutHeight, 11},
    {"fy", &B::fy, 640},
    {"fu", &B::fu, 800},
    {"Pretensioned", &B::Pretensioned, 0},
}};

using A = TDLL_Anchorage;
const std::array<TExchangeField<A>, 14> kAnchorageFields{{
    {"AnchorageLength", &A::AnchorageLength, 400},
    {"AnchorageDiameter", &A::AnchorageDiameter, 16},
    {"HoleDiameter", &A::HoleDiameter, 18},
    {"TotalSection", &A::TotalSection, 201},
    {"NetSection", &A::NetSection, 157},
    {"NutDiameter", &A::NutDiameter, 27},
    {"NutHeight", &A::NutHeight, 11},
    {"fy", &A::fy, 500},
    {"fu", &A::fu, 500},
    {"AnchorageType", &A::AnchorageType, 2},
    {"PlateThickness", &A::PlateThickness, 10},
    {"PlateSize", &A::PlateSize, 60},
    {"FixedMaxNormalForceInSpecialAnchorage", &A::FixedMaxNormalForceInSpecialAnchorage, 10},
    {"FixedMaxShearInSpecialAnchorage", &A::FixedMaxShearInSpecialAnchorage, 10},
}};

} // namespace

// ---- bolt and anchorage

std::unique_ptr<TDLL_RowItem> TDLL_Bolt::Copy() const { return std::make_unique<TDLL_Bolt>(*this); }

bool TDLL_Bolt::IsEqual(const TDLL_RowItem& Other) const
{
    const auto* other = dynamic_cast<const TDLL_Bolt*>(&Other);
    return other && SameExchangeFields(*this, *other, kBoltFields);
}

void TDLL_Bolt::WriteToXMLDoc(pugi::xml_node Node) const
{
    try {
        WriteExchangeFields(*this, Node, kBoltFields);
    } catch (const std::exception&) {
        ShowExchangeWriteProblem("TDLL_Bolt");
    }
}

void TDLL_Bolt::ReadFromXMLDoc(pugi::xml_node Node)
{
    try {
        ReadExchangeFields(*this, Node, kBoltFields);
    } catch (const std::exception&) {
        ShowExchangeReadProblem("TDLL_Bolt");
    }
}

std::unique_ptr<TDLL_RowItem> TDLL_Anchorage::Copy() const { return std::make_unique<TDLL_Anchorage>(*this); }

bool TDLL_Anchorage::IsEqual(const TDLL_RowItem& Other) const
{
    const auto* other = dynamic_cast<const TDLL_Anchorage*>(&Other);
    return other && SameExchangeFields(*this, *other, kAnchorageFields);
}

void TDLL_Anchorage::WriteToXMLDoc(pugi::xml_node Node) const
{
    try {
        WriteExchangeFields(*this, Node, kAnchorageFields);
    } catch (const std::exception&) {
        ShowExchangeWriteProblem("TDLL_Anchorage");
    }
}

void TDLL_Anchorage::ReadFromXMLDoc(pugi::xml_node Node)
{
    try {
        ReadExchangeFields(*this, Node, kAnchorageFields);
    } catch (const std::exception&) {
        ShowExchangeReadProblem("TDLL_Anchorage");
    }
}

// ---- bolt row

const TDLL_RowItem* TDLL_BoltRow::Item(int32_t I) const
{
    if (I < 1 || static_cast<size_t>(I) > FHorizontalDistances.size() || static_cast<size_t>(I) > FItems.size())
        return nullptr;
    return FItems[static_cast<size_t>(I - 1)].get();
}

const TDLL_Bolt* TDLL_BoltRow::Bolt(int32_t I) const
{
    return FWithAnchorages ? nullptr : dynamic_cast<const TDLL_Bolt*>(Item(I));
}

const TDLL_Anchorage* TDLL_BoltRow::Anchorage(int32_t I) const
{
    return FWithAnchorages ? dynamic_cast<const TDLL_Anchorage*>(Item(I)) : nullptr;
}

double TDLL_BoltRow::HorizontalDistance(int32_t I) const
{
    if (I < 1 || static_cast<size_t>(I) > FHorizontalDistances.size())
        return 0;
    return FHorizontalDistances[static_cast<size_t>(I - 1)];
}

void TDLL_BoltRow::AddBolt(std::unique_ptr<TDLL_Bolt> Bolt, double HorizontalDistance)
{
    if (FWithAnchorages || !Bolt)
        return;
    FHorizontalDistances.push_back(HorizontalDistance);
    FItems.push_back(std::move(Bolt));
}

void TDLL_BoltRow::AddAnchorage(std::unique_ptr<TDLL_Anchorage> Anchorage, double HorizontalDistance)
{
    if (!FWithAnchorages || !Anchorage)
        return;
    FHorizontalDistances.push_back(HorizontalDistance);
    FItems.push_back(std::move(Anchorage));
}

void TDLL_BoltRow::Assign(const TDLL_BoltRow& Source)
{
    if (&Source == this)
        return;
    FWithAnchorages = Source.FWithAnchorages;
    FDistance = Source.FDistance;
    const size_t n = Source.FItems.size();
    FHorizontalDistances.assign(n, 0);
    FItems.clear();
    for (size_t i = 0; i < n; ++i) {
        FItems.push_back(Source.FItems[i]->Copy());
        FHorizontalDistances[i] = Source.HorizontalDistance(static_cast<int32_t>(i + 1));
    }
}

bool TDLL_BoltRow::IsEqual(const TDLL_BoltRow& Other) const
{
    if (FWithAnchorages != Other.FWithAnchorages || !SameWithin(FDistance, Other.FDistance, kRowDistanceTolerance))
        return false;
    if (FHorizontalDistances.size() != Other.FItems.size() || FItems.size() != Other.FItems.size())
        return false;
    for (int32_t i = 1; i <= static_cast<int32_t>(Other.FItems.size()); ++i) {
        if (!SameWithin(HorizontalDistance(i), Other.HorizontalDistance(i), kHorizontalDistanceTolerance))
            return false;
        const TDLL_RowItem* mine = Item(i);
        const TDLL_RowItem* theirs = Other.Item(i);
        if (!mine || !theirs || !mine->IsEqual(*theirs))
            return false;
    }
    return true;
}

void TDLL_BoltRow::WriteToXMLDoc(pugi::xml_node Node) const
{
    try {
        AddXmlBool(Node, "WithAnchorages", FWithAnchorages);
        AddXmlFloat(Node, "Distance", FDistance);
        const char* list = FWithAnchorages ? "ListWithAnchorages" : "ListWithBolts";
        const char* item = FWithAnchorages ? "Anchorage" : "Bolt";
        pugi::xml_node items = AddXmlChild(Node, list);
        for (size_t i = 0; i < FItems.size(); ++i)
            FItems[i]->WriteToXMLDoc(AddXmlChild(items, item, static_cast<int>(i)));
        pugi::xml_node distances = AddXmlChild(Node, "ListWithHorizontalDistance");
        for (size_t i = 0; i < FItems.size(); ++i)
            AddXmlFloat(distances, "D", HorizontalDistance(static_cast<int32_t>(i + 1)), static_cast<int>(i));
    } catch (const std::exception&) {
        ShowExchangeWriteProblem("TDLL_BoltRow");
    }
}

void TDLL_BoltRow::ReadFromXMLDoc(pugi::xml_node Node)
{
    try {
        FWithAnchorages = ReadXmlBool(Node, "WithAnchorages", false);
        FDistance = ReadXmlReal(Node, "Distance", 0);
        ClearItems();
        bool found = false;
        const pugi::xml_node items = FindXmlChild(Node, FWithAnchorages ? "ListWithAnchorages" : "ListWithBolts", found);
        if (found) {
            for (pugi::xml_node child = items.first_child(); child; child = child.next_sibling()) {
                if (child.type() != pugi::node_element)
                    continue;
                std::unique_ptr<TDLL_RowItem> item;
                if (FWithAnchorages)
                    item = std::make_unique<TDLL_Anchorage>();
                else
                    item = std::make_unique<TDLL_Bolt>();
                item->ReadFromXMLDoc(child);
                FItems.push_back(std::move(item));
            }
        }
        const pugi::xml_node distances = FindXmlChild(Node, "ListWithHorizontalDistance", found);
        if (!found) {
            FHorizontalDistances.resize(FItems.size(), 0);
            return;
        }
        FHorizontalDistances.clear();
        int index = 0;
        for (pugi::xml_node child = distances.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                FHorizontalDistances.push_back(ReadXmlReal(distances, "", 0, index++));
    } catch (const std::exception&) {
        ShowExchangeReadProblem("TDLL_BoltRow");
    }
}

// ---- bolt group

TDLL_BoltRow* TDLL_BoltGroup::Row(int32_t I) const
{
    if (I < 1 || I > RowCount())
        return nullptr;
    return FRows[static_cast<size_t>(I - 1)].get();
}

void TDLL_BoltGroup::Assign(const TDLL_BoltGroup& Source)
{
    if (&Source == this)
        return;
    Clear();
    for (const auto& row : Source.FRows) {
        auto copy = std::make_unique<TDLL_BoltRow>();
        copy->Assign(*row);
        FRows.push_back(std::move(copy));
    }
}

bool TDLL_BoltGroup::IsEqual(const TDLL_BoltGroup& Other) const
{
    if (FRows.size() != Other.FRows.size())
        return false;
    for (size_t i = 0; i < FRows.size(); ++i)
        if (!FRows[i]->IsEqual(*Other.FRows[i]))
            return false;
    return true;
}

void TDLL_BoltGroup::WriteToXMLDoc(pugi::xml_node Node) const
{
    try {
        pugi::xml_node rows = AddXmlChild(Node, "ListWithBoltRows");
        for (size_t i = 0; i < FRows.size(); ++i)
            FRows[i]->WriteToXMLDoc(AddXmlChild(rows, "BoltRow", static_cast<int>(i)));
    } catch (const std::exception&) {
        ShowExchangeWriteProblem("TDLL_BoltGroup");
    }
}

void TDLL_BoltGroup::ReadFromXMLDoc(pugi::xml_node Node)
{
    try {
        Clear();
        bool found = false;
        const pugi::xml_node rows = FindXmlChild(Node, "ListWithBoltRows", found);
        if (!found)
            return;
        for (pugi::xml_node child = rows.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            auto row = std::make_unique<TDLL_BoltRow>();
            row->ReadFromXMLDoc(child);
            FRows.push_back(std::move(row));
        }
    } catch (const std::exception&) {
        ShowExchangeReadProblem("TDLL_BoltGroup");
    }
}

} // namespace veltrik
