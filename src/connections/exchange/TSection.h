#pragma once
// The cross-section of the connection exchange model: a shape code with its dimensions, the computed
// section properties, four covers and a few flags. Every exchange member owns one, and so do the elements
// made of a section piece (haunch, cleat, cramp). The section copies and compares itself, writes itself as
// child elements of a node and reads itself back, with a default for every missing value.
//
// Shapes (dimension numbers from 1): the outline of each shape code, as triangles, is what the properties
// are computed from (TSectionOutline.cpp); the torsion constant and the shear areas use closed formulas per
// code (TSectionProperties.cpp). All lengths are in the unit of the dimensions (mm in the exchange).

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "connections/exchange/TriangleGeometry.h"

namespace veltrik {

// Shape codes of the exchange (not those of the program's own sections).
enum TExchangeShape : int32_t {
    kExchangeShapeRectangle = 1,
    kExchangeShapeTeeFlangeTop = 2,
    kExchangeShapeTeeFlangeBottom = 3,
    kExchangeShapeI = 4,
    kExchangeShapeIFourOutstands = 5,
    kExchangeShapeAngle = 6,
    kExchangeShapeZ = 7,
    kExchangeShapeChannel = 8,
    kExchangeShapeBox = 9,
    kExchangeShapeRoundBar = 10,
    kExchangeShapeCircularTube = 11,
    kExchangeShapeTriangularTube = 12,
    kExchangeShapeRectangularTube = 13,
    kExchangeShapeIUnequalFlanges = 16,
    kExchangeShapeLippedChannel = 24,
    kExchangeShapeTrapezoid = 25,
    kExchangeShapeTrapezoidFlangeStem = 26,
    kExchangeShapeUnknown = 99,
};

// One set of section properties (x to the right is the section's y, up is its z). The names are also the
// element names in the exchange document, in this order.
struct TSectionProperties {
    double Surface = 0; // area
    double Sy = 0;      // first moment about the horizontal line through the lowest point
    double Sz = 0;      // first moment about the vertical line through the leftmost point
    double Iy = 0;      // second moment about the horizontal centroidal axis
    double Iz = 0;      // second moment about the vertical centroidal axis
    double Ys = 0;      // centroid from the leftmost point
    double Zs = 0;      // centroid from the lowest point
    double Iyz = 0;     // product of inertia about the centroidal axes
    double alpha = 0;   // angle of the principal axes, radians
    double Wyu = 0;     // elastic moduli: upper, bottom, left and right fibre
    double Wyb = 0;
    double Wzl = 0;
    double Wzr = 0;
    double ry = 0; // radii of gyration
    double rz = 0;
    double Ipsi = 0; // principal second moments
    double Izetha = 0;
    double Wply = 0; // plastic moduli
    double Wplz = 0;
    double Yplyz = 0; // plastic neutral axis for bending about z, from the leftmost point
    double Zplyz = 0; // plastic neutral axis for bending about y, from the lowest point
    double Avz = 0;   // shear areas
    double Avy = 0;
    double IT = 0;      // torsion constant
    double Iw = 0;      // warping constant
    double Wzethau = 0; // principal-axis elastic moduli
    double Wzethab = 0;
    double Wpsiu = 0;
    double Wpsib = 0;
    double Zplpsizetha = 0; // principal-axis plastic neutral axes
    double Yplpsizetha = 0;
    double Wplzetha = 0; // principal-axis plastic moduli
    double Wplpsi = 0;
    int32_t SectionClass = 0; // carried, never computed

    bool operator==(const TSectionProperties&) const = default;
};

class TSection {
public:
    // Owner is kept for the object that created the section; the section never uses it.
    explicit TSection(const void* Owner = nullptr) : FOwner(Owner) {}
    TSection(const TSection&) = delete;
    TSection& operator=(const TSection&) = delete;

    // Not defined, no names, shape 0, rolled, active, no dimensions, covers 35 and no property sets.
    void Clear();
    // No property sets, rolled, covers 35.
    void ResetProperties();
    // A deep copy (not the owner). Sets beyond the source's count keep their values.
    void Assign(const TSection& Source);
    // Every field exactly (the owner aside).
    bool IsEqual(const TSection& Other) const;
    void WriteToXMLDoc(pugi::xml_node Node) const;
    // Shear areas that the document leaves at 0 are filled in from the shape (ShearAreas).
    void ReadFromXMLDoc(pugi::xml_node Node);

    // The outline of the shape as triangles; empty for a code without one or dimensions that do not
    // agree with it. Changes nothing in the section.
    void BuildTriangles(TListTriangle& Triangles) const;
    // Fills property set 0 from the outline and marks it calculated; an outline of no area leaves the
    // rest of the set as it was.
    void ComputeProperties();
    // The shear areas of the shape from its dimensions and the area of set 0; 0 for a code without them.
    void ShearAreas(double& Avz, double& Avy) const;
    double TorsionConstant(const TListTriangle& Triangles) const;
    double WarpingConstant() const { return 0; }

    // Dimension Index (from 1); 0 outside the list.
    double GetDimension(int32_t Index) const;
    // Index < 1 is ignored; the list grows with zeros to Index.
    void SetDimension(int32_t Index, double Value);
    int32_t DimensionCount() const { return static_cast<int32_t>(FDimensions.size()); }

    // Raises the number of property sets to Index + 1 (new sets zero); never lowers it.
    void EnsurePropertyRecord(int32_t Index);
    int32_t PropertyCount() const { return static_cast<int32_t>(FProperties.size()); }
    // Set Index (from 0), nullptr outside; the setter grows the list first.
    const TSectionProperties* GetProperties(int32_t Index) const;
    TSectionProperties& PropertiesForWriting(int32_t Index);
    double GetSurface(int32_t Index) const { return Value(Index, &TSectionProperties::Surface); }
    double GetIy(int32_t Index) const { return Value(Index, &TSectionProperties::Iy); }
    double GetIz(int32_t Index) const { return Value(Index, &TSectionProperties::Iz); }
    double GetWyb(int32_t Index) const { return Value(Index, &TSectionProperties::Wyb); }
    double GetWzl(int32_t Index) const { return Value(Index, &TSectionProperties::Wzl); }
    double GetWzr(int32_t Index) const { return Value(Index, &TSectionProperties::Wzr); }

    const void* GetOwner() const { return FOwner; }
    void SetDefined(bool Value) { FDefined = Value; }
    const std::string& GetSectionName() const { return FSectionName; }
    void SetSectionName(const std::string& Value) { FSectionName = Value; }
    const std::string& GetGroupName() const { return FGroupName; }
    void SetGroupName(const std::string& Value) { FGroupName = Value; }
    int32_t GetSectionType() const { return FSectionType; }
    void SetSectionType(int32_t Value) { FSectionType = Value; }
    bool GetPropertyCalculated() const { return FPropertyCalculated; }
    void SetPropertyCalculated(bool Value) { FPropertyCalculated = Value; }
    bool GetRolled() const { return FRolled; }
    void SetRolled(bool Value) { FRolled = Value; }
    void SetCool(bool Value) { FCool = Value; }
    bool GetActive() const { return FActive; }
    double GetUpperCover() const { return FUpperCover; }
    void SetUpperCover(double Value) { FUpperCover = Value; }
    double GetLeftCover() const { return FLeftCover; }
    double GetRightCover() const { return FRightCover; }
    void SetRightCover(double Value) { FRightCover = Value; }

private:
    double Value(int32_t Index, double TSectionProperties::*Field) const
    {
        const TSectionProperties* p = GetProperties(Index);
        return p ? p->*Field : 0;
    }
    // Whether the second height (width, diameter) of the code agrees with the first, so that the shape
    // has an outline.
    bool HasConsistentDimensions() const;

    const void* FOwner = nullptr;
    bool FDefined = false;
    std::string FSectionName;
    std::string FGroupName;
    std::vector<double> FDimensions;
    int32_t FSectionType = 0;
    bool FPropertyCalculated = false;
    std::vector<TSectionProperties> FProperties;
    double FUpperCover = 0;
    double FLowerCover = 0;
    double FLeftCover = 0;
    double FRightCover = 0;
    bool FRolled = false;
    bool FCool = false;
    bool FActive = false;
};

} // namespace veltrik
