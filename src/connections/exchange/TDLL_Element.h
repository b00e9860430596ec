#pragma once
// The base of every exchange element (plate, stiffener, haunch, cleat, column base) of a member in the
// connection exchange model: its identification within the joint and its library material. The element
// classes derive from it and call its operations before handling their own fields.

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "connections/exchange/TMaterial.h"

namespace veltrik {

// Element type codes by which the bar reader creates the element classes.
constexpr int32_t kElementColumnBase = 10;

class TDLL_Element {
public:
    TDLL_Element() = default;
    virtual ~TDLL_Element() = default;
    TDLL_Element(const TDLL_Element&) = delete;
    TDLL_Element& operator=(const TDLL_Element&) = delete;

    // The five numbers and the material (with its StandardID); the element's own fields and parts too when
    // Source is of the same class and carries its type code.
    virtual void Assign(const TDLL_Element& Source);
    // The five numbers equal and the materials equal with their names; then the element's own fields
    // (within their tolerances) and parts. Elements of different classes are not equal.
    virtual bool IsEqual(const TDLL_Element& Other) const;
    // The five numbers, the material, then the element's own fields and parts. A failure stops the
    // element and shows "Problem to write <class> in XML document".
    virtual void WriteToXMLDoc(pugi::xml_node Node) const;
    // Without a "Material" element the material becomes the library's default concrete for a column base
    // and its default steel for every other element. A missing value reads as its default.
    virtual void ReadFromXMLDoc(pugi::xml_node Node, const std::string& LibraryFile);

    int32_t GetNodeNumber() const { return FNodeNumber; }
    void SetNodeNumber(int32_t Value) { FNodeNumber = Value; }
    int32_t GetConnectionNumber() const { return FConnectionNumber; }
    void SetConnectionNumber(int32_t Value) { FConnectionNumber = Value; }
    int32_t GetBarNumber() const { return FBarNumber; }
    void SetBarNumber(int32_t Value) { FBarNumber = Value; }
    int32_t GetElementType() const { return FElementType; }
    void SetElementType(int32_t Value) { FElementType = Value; }
    int32_t GetPosition() const { return FPosition; }
    void SetPosition(int32_t Value) { FPosition = Value; }
    TMaterial& GetMaterial() { return FMaterial; }
    const TMaterial& GetMaterial() const { return FMaterial; }

protected:
    // The class name of the messages and the type code of the class (-1 for the bare base).
    virtual const char* ClassName() const { return "TDLL_Element"; }
    virtual int32_t ClassCode() const { return -1; }
    // What an element class adds to the base part; these may throw, the public operations catch.
    virtual void WriteOwn(pugi::xml_node) const {}
    virtual void ReadOwn(pugi::xml_node) {}
    // Source of any class: only one of the same class is copied from or compared.
    virtual void AssignOwn(const TDLL_Element&) {}
    virtual bool SameOwn(const TDLL_Element&) const { return true; }

private:
    void WriteBase(pugi::xml_node Node) const;
    void ReadBase(pugi::xml_node Node, const std::string& LibraryFile);

    int32_t FNodeNumber = -1;
    int32_t FConnectionNumber = -1;
    int32_t FBarNumber = -1;
    int32_t FElementType = -1;
    int32_t FPosition = -1;
    TMaterial FMaterial;
};

} // namespace veltrik
