#include "connections/exchange/TSection.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/MathHelpers.h"
#include "connections/exchange/ExchangeProblems.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {

constexpr double kDefaultCover = 35; // mm
// Shear areas this close to 0 in a document are taken as not given.
constexpr double kMissingShearArea = 0.0001;

struct TPropertyName {
    const char* Name;
    double TSectionProperties::*Field;
};

using P = TSectionProperties;
// The doubles of a property set in their document order; SectionClass follows them.
const std::array<TPropertyName, 33> kPropertyNames{{
    {"Surface", &P::Surface},
    {"Sy", &P::Sy},
    {"Sz", &P::Sz},
    {"Iy", &P::Iy},
    {"Iz", &P::Iz},
    {"Ys", &P::Ys},
    {"Zs", &P::Zs},
    {"Iyz", &P::Iyz},
    {"alpha", &P::alpha},
    {"Wyu", &P::Wyu},
    {"Wyb", &P::Wyb},
    {"Wzl", &P::Wzl},
    {"Wzr", &P::Wzr},
    {"ry", &P::ry},
    {"rz", &P::rz},
    {"Ipsi", &P::Ipsi},
    {"Izetha", &P::Izetha},
    {"Wply", &P::Wply},
    {"Wplz", &P::Wplz},
    {"Yplyz", &P::Yplyz},
    {"Zplyz", &P::Zplyz},
    {"Avz", &P::Avz},
    {"Avy", &P::Avy},
    {"IT", &P::IT},
    {"Iw", &P::Iw},
    {"Wzethau", &P::Wzethau},
    {"Wzethab", &P::Wzethab},
    {"Wpsiu", &P::Wpsiu},
    {"Wpsib", &P::Wpsib},
    {"Zplpsizetha", &P::Zplpsizetha},
    {"Yplpsizetha", &P::Yplpsizetha},
    {"Wplzetha", &P::Wplzetha},
    {"Wplpsi", &P::Wplpsi},
}};

constexpr int32_t kDefaultSectionClass = 4;

} // namespace

void TSection::Clear()
{
    FDefined = false;
    FSectionName.clear();
    FGroupName.clear();
    FSectionType = 0;
    FRolled = true;
    FCool = false;
    FActive = true;
    FDimensions.clear();
    FPropertyCalculated = false;
    ResetProperties();
}

void TSection::ResetProperties()
{
    FProperties.clear();
    FRolled = true;
    FUpperCover = FLowerCover = FLeftCover = FRightCover = kDefaultCover;
}

double TSection::GetDimension(int32_t Index) const
{
    if (Index < 1 || Index > DimensionCount())
        return 0;
    return FDimensions[static_cast<size_t>(Index - 1)];
}

void TSection::SetDimension(int32_t Index, double Value)
{
    if (Index < 1)
        return;
    if (Index > DimensionCount())
        FDimensions.resize(static_cast<size_t>(Index), 0);
    FDimensions[static_cast<size_t>(Index - 1)] = Value;
}

void TSection::EnsurePropertyRecord(int32_t Index)
{
    if (Index + 1 > PropertyCount())
        FProperties.resize(static_cast<size_t>(Index + 1));
}

const TSectionProperties* TSection::GetProperties(int32_t Index) const
{
    if (Index < 0 || Index >= PropertyCount())
        return nullptr;
    return &FProperties[static_cast<size_t>(Index)];
}

TSectionProperties& TSection::PropertiesForWriting(int32_t Index)
{
    if (Index < 0)
        throw std::out_of_range("property set " + std::to_string(Index));
    EnsurePropertyRecord(Index);
    return FProperties[static_cast<size_t>(Index)];
}

void TSection::Assign(const TSection& Source)
{
    if (&Source == this)
        return;
    try {
        FDefined = Source.FDefined;
        FSectionName = Source.FSectionName;
        FGroupName = Source.FGroupName;
        FDimensions = Source.FDimensions;
        FSectionType = Source.FSectionType;
        FPropertyCalculated = Source.FPropertyCalculated;
        FRolled = Source.FRolled;
        FCool = Source.FCool;
        EnsurePropertyRecord(Source.PropertyCount() - 1);
        std::copy(Source.FProperties.begin(), Source.FProperties.end(), FProperties.begin());
        FRightCover = Source.FRightCover;
        FLowerCover = Source.FLowerCover;
        FUpperCover = Source.FUpperCover;
        FLeftCover = Source.FLeftCover;
        FActive = Source.FActive;
    } catch (const std::exception&) {
        ShowExchangeProblem("Problem in TSection.Assign");
    }
}

bool TSection::IsEqual(const TSection& Other) const
{
    return FDefined == Other.FDefined && FSectionName == Other.FSectionName && FGroupName == Other.FGroupName &&
           FDimensions == Other.FDimensions && FSectionType == Other.FSectionType && FRolled == Other.FRolled &&
           FCool == Other.FCool && FPropertyCalculated == Other.FPropertyCalculated &&
           FProperties == Other.FProperties && FRightCover == Other.FRightCover && FLowerCover == Other.FLowerCover &&
           FUpperCover == Other.FUpperCover && FLeftCover == Other.FLeftCover && FActive == Other.FActive;
}

void TSection::WriteToXMLDoc(pugi::xml_node Node) const
{
    try {
        AddXmlBool(Node, "Defined", FDefined);
        AddXmlString(Node, "SectionName", FSectionName);
        AddXmlString(Node, "GroupName", FGroupName);
        AddXmlInteger(Node, "SectionType", FSectionType);
        AddXmlBool(Node, "Rolled", FRolled);
        AddXmlBool(Node, "Cool", FCool);
        if (!FDimensions.empty()) {
            pugi::xml_node list = AddXmlChild(Node, "cross-section_dimension");
            for (size_t i = 0; i < FDimensions.size(); ++i)
                AddXmlFloat(list, "dimension", FDimensions[i], static_cast<int>(i));
        }
        AddXmlBool(Node, "PropertyCalculated", FPropertyCalculated);
        if (!FProperties.empty()) {
            pugi::xml_node list = AddXmlChild(Node, "List_of_properties");
            for (size_t i = 0; i < FProperties.size(); ++i) {
                pugi::xml_node set = AddXmlChild(list, "properties", static_cast<int>(i));
                for (const TPropertyName& p : kPropertyNames)
                    AddXmlFloat(set, p.Name, FProperties[i].*p.Field);
                AddXmlInteger(set, "SectionClass", FProperties[i].SectionClass);
            }
        }
        AddXmlFloat(Node, "UpperCover", FUpperCover);
        AddXmlFloat(Node, "LowerCover", FLowerCover);
        AddXmlFloat(Node, "RightCover", FRightCover);
        AddXmlFloat(Node, "LeftCover", FLeftCover);
        if (!FActive)
            AddXmlBool(Node, "Active", FActive);
    } catch (const std::exception&) {
        ShowExchangeProblem("Problem in TSection.WriteToXMLDoc");
    }
}

void TSection::ReadFromXMLDoc(pugi::xml_node Node)
{
    try {
        FDefined = ReadXmlBool(Node, "Defined", false);
        FSectionName = ReadXmlString(Node, "SectionName", "");
        FGroupName = ReadXmlString(Node, "GroupName", "");
        FSectionType = ReadXmlInteger(Node, "SectionType", kExchangeShapeUnknown);
        FRolled = ReadXmlBool(Node, "Rolled", true);
        FCool = ReadXmlBool(Node, "Cool", false);

        bool found = false;
        const pugi::xml_node dimensions = FindXmlChild(Node, "cross-section_dimension", found);
        FDimensions.clear();
        if (found) {
            // By position, whatever the children are named.
            for (pugi::xml_node c = dimensions.first_child(); c; c = c.next_sibling()) {
                if (c.type() != pugi::node_element)
                    continue;
                double value = 0;
                XmlTextToReal(c.text().get(), value);
                FDimensions.push_back(value);
            }
        }

        FPropertyCalculated = ReadXmlBool(Node, "PropertyCalculated", false);
        if (FPropertyCalculated) {
            const pugi::xml_node list = FindXmlChild(Node, "List_of_properties", found);
            if (found) {
                std::vector<pugi::xml_node> sets;
                for (pugi::xml_node c = list.first_child(); c; c = c.next_sibling())
                    if (c.type() == pugi::node_element)
                        sets.push_back(c);
                // Sets beyond the document's keep their values.
                EnsurePropertyRecord(static_cast<int32_t>(sets.size()) - 1);
                for (size_t i = 0; i < sets.size(); ++i) {
                    const pugi::xml_node set = sets[i];
                    TSectionProperties& p = FProperties[i];
                    for (const TPropertyName& n : kPropertyNames) {
                        p.*n.Field = ReadXmlReal(set, n.Name, 0);
                        // A document may leave the shear areas out; the shape gives them.
                        if (n.Field == &P::Avy && SameWithin(p.Avz, 0, kMissingShearArea) &&
                            SameWithin(p.Avy, 0, kMissingShearArea))
                            ShearAreas(p.Avz, p.Avy);
                    }
                    p.SectionClass = ReadXmlInteger(set, "SectionClass", kDefaultSectionClass);
                }
            } else {
                EnsurePropertyRecord(0);
                FPropertyCalculated = false;
            }
        } else {
            EnsurePropertyRecord(0);
        }

        FUpperCover = ReadXmlReal(Node, "UpperCover", kDefaultCover);
        FLowerCover = ReadXmlReal(Node, "LowerCover", kDefaultCover);
        FLeftCover = ReadXmlReal(Node, "LeftCover", kDefaultCover);
        FRightCover = ReadXmlReal(Node, "RightCover", kDefaultCover);
        FActive = ReadXmlBool(Node, "Active", true);
    } catch (const std::exception&) {
        ShowExchangeProblem("Problem in TSection.ReadFromXMLDoc");
    }
}

} // namespace veltrik
