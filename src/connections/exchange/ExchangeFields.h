#pragma once
// The plain values of an exchange class described once, as a table of (element name, field, default read,
// comparison tolerance), and the four operations every class performs on them: write them as child
// elements in table order, read them back with the defaults, copy them and compare them (doubles within
// their tolerance, integers and flags exactly).

#include <cstdint>
#include <type_traits>
#include <variant>

#include <pugixml.hpp>

#include "base/MathHelpers.h"
#include "platform/XmlValues.h"

namespace veltrik {

// The tolerance of a length, area or strength compared between two exchange objects: 0.001 mm (mm², N/mm²).
constexpr double kExchangeTolerance = 0.001;

template <class Item> struct TExchangeField {
    const char* Name;
    std::variant<double Item::*, int32_t Item::*, bool Item::*> Field;
    double Default;
    double Tolerance = kExchangeTolerance;
};

template <class Item, class Table> void WriteExchangeFields(const Item& item, pugi::xml_node Node, const Table& Fields)
{
    for (const TExchangeField<Item>& f : Fields) {
        std::visit(
            [&](auto field) {
                using T = std::decay_t<decltype(item.*field)>;
                if constexpr (std::is_same_v<T, double>)
                    AddXmlFloat(Node, f.Name, item.*field);
                else if constexpr (std::is_same_v<T, bool>)
                    AddXmlBool(Node, f.Name, item.*field);
                else
                    AddXmlInteger(Node, f.Name, item.*field);
            },
            f.Field);
    }
}

template <class Item, class Table> void ReadExchangeFields(Item& item, pugi::xml_node Node, const Table& Fields)
{
    for (const TExchangeField<Item>& f : Fields) {
        std::visit(
            [&](auto field) {
                using T = std::decay_t<decltype(item.*field)>;
                if constexpr (std::is_same_v<T, double>)
                    item.*field = ReadXmlReal(Node, f.Name, f.Default);
                else if constexpr (std::is_same_v<T, bool>)
                    item.*field = ReadXmlBool(Node, f.Name, f.Default != 0);
                else
                    item.*field = ReadXmlInteger(Node, f.Name, static_cast<int32_t>(f.Default));
            },
            f.Field);
    }
}

template <class Item, class Table> void CopyExchangeFields(Item& item, const Item& Source, const Table& Fields)
{
    for (const TExchangeField<Item>& f : Fields)
        std::visit([&](auto field) { item.*field = Source.*field; }, f.Field);
}

template <class Item, class Table> bool SameExchangeFields(const Item& a, const Item& b, const Table& Fields)
{
    for (const TExchangeField<Item>& f : Fields) {
        const bool same = std::visit(
            [&](auto field) {
                using T = std::decay_t<decltype(a.*field)>;
                if constexpr (std::is_same_v<T, double>)
                    return SameWithin(a.*field, b.*field, f.Tolerance);
                else
                    return a.*field == b.*field;
            },
            f.Field);
        if (!same)
            return false;
    }
    return true;
}

} // namespace veltrik
