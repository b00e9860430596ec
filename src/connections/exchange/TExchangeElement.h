#pragma once
// The plumbing that every exchange element class shares. A class E names its type code (E::kCode), its
// class name (E::kClassName) and its table of own fields (E::Fields()), and owns whichever of a section,
// a bolt group and a weld set it has by deriving from TExchangeSectionPart, TExchangeBoltPart and TExchangeWeldPart.
// The element is then written as its base part, its fields in table order and its parts in the order section, bolt
// group, welds; read back the same way with the table's defaults; copied and compared field by field.

#include <span>

#include <pugixml.hpp>

#include "connections/exchange/ExchangeFields.h"
#include "connections/exchange/TDLL_BoltGroup.h"
#include "connections/exchange/TDLL_Element.h"
#include "connections/exchange/TDLL_Welds.h"
#include "connections/exchange/TSection.h"
#include "platform/XmlValues.h"

namespace veltrik {

template <class E> using TExchangeFieldTable = std::span<const TExchangeField<E>>;

// The parts an element may own, with their read accessors.
class TExchangeSectionPart {
public:
    TSection& Section() { return FSection; }
    const TSection& Section() const { return FSection; }

private:
    TSection FSection{this};
};

class TExchangeBoltPart {
public:
    TDLL_BoltGroup& BoltGroup() { return FBoltGroup; }
    const TDLL_BoltGroup& BoltGroup() const { return FBoltGroup; }

private:
    TDLL_BoltGroup FBoltGroup;
};

// A weld set that starts with its type's number of zero welds.
template <int32_t WeldsType> class TExchangeWeldPart {
public:
    static constexpr int32_t kWeldsType = WeldsType;
    TDLL_Welds& Welds() { return FWelds; }
    const TDLL_Welds& Welds() const { return FWelds; }

private:
    TDLL_Welds FWelds{WeldsType};
};

template <class E> class TExchangeElement : public TDLL_Element {
public:
    TExchangeElement() { SetElementType(E::kCode); }

protected:
    const char* ClassName() const override { return E::kClassName; }
    int32_t ClassCode() const override { return E::kCode; }

    void WriteOwn(pugi::xml_node Node) const override
    {
        const E& e = static_cast<const E&>(*this);
        WriteExchangeFields(e, Node, E::Fields());
        if constexpr (requires { e.Section(); })
            e.Section().WriteToXMLDoc(AddXmlChild(Node, "Section"));
        if constexpr (requires { e.BoltGroup(); })
            e.BoltGroup().WriteToXMLDoc(AddXmlChild(Node, "BoltGroup"));
        if constexpr (requires { e.Welds(); })
            e.Welds().WriteToXMLDoc(AddXmlChild(Node, "Welds"));
    }

    // A part missing from the node keeps its state; the welds first take the class's weld type.
    void ReadOwn(pugi::xml_node Node) override
    {
        E& e = static_cast<E&>(*this);
        ReadExchangeFields(e, Node, E::Fields());
        bool found = false;
        if constexpr (requires { e.Section(); }) {
            const pugi::xml_node part = FindXmlChild(Node, "Section", found);
            if (found)
                e.Section().ReadFromXMLDoc(part);
        }
        if constexpr (requires { e.BoltGroup(); }) {
            const pugi::xml_node part = FindXmlChild(Node, "BoltGroup", found);
            if (found)
                e.BoltGroup().ReadFromXMLDoc(part);
        }
        if constexpr (requires { e.Welds(); }) {
            e.Welds().SetWeldsType(E::kWeldsType);
            const pugi::xml_node part = FindXmlChild(Node, "Welds", found);
            if (found)
                e.Welds().ReadFromXMLDoc(part);
        }
    }

    void AssignOwn(const TDLL_Element& Source) override
    {
        const auto* source = dynamic_cast<const E*>(&Source);
        if (!source)
            return;
        E& e = static_cast<E&>(*this);
        CopyExchangeFields(e, *source, E::Fields());
        if constexpr (requires { e.Section(); })
            e.Section().Assign(source->Section());
        if constexpr (requires { e.BoltGroup(); })
            e.BoltGroup().Assign(source->BoltGroup());
        if constexpr (requires { e.Welds(); })
            e.Welds().Assign(source->Welds());
    }

    bool SameOwn(const TDLL_Element& Other) const override
    {
        const auto* other = dynamic_cast<const E*>(&Other);
        if (!other)
            return false;
        const E& e = static_cast<const E&>(*this);
        if (!SameExchangeFields(e, *other, E::Fields()))
            return false;
        if constexpr (requires { e.BoltGroup(); })
            if (!e.BoltGroup().IsEqual(other->BoltGroup()))
                return false;
        if constexpr (requires { e.Welds(); })
            if (!e.Welds().IsEqual(other->Welds()))
                return false;
        if constexpr (requires { e.Section(); })
            if (!e.Section().IsEqual(other->Section()))
                return false;
        return true;
    }
};

} // namespace veltrik
