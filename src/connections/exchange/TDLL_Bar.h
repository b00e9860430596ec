#pragma once
// One connected member of a connection in the exchange model: its place in the joint, its geometry at
// the joint (angles in radians, lengths in mm), its copes, its section, material and welds, its design
// forces per load combination and the elements attached to it (plates, stiffeners, haunches, column base).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "connections/exchange/TDLL_Element.h"
#include "connections/exchange/TDLL_Welds.h"
#include "connections/exchange/TMaterial.h"
#include "connections/exchange/TSection.h"

namespace veltrik {

// The design forces of one load combination, in the units the joint model hands over; the _2 set is the
// second frame bar of a member that runs through the joint.
struct TExchangeLoad {
    double M = 0;
    double M_2 = 0;
    double N = 0;
    double N_2 = 0;
    double V = 0;
    double V_2 = 0;
    double Mo = 0;
    double Mo_2 = 0;
    double Vo = 0;
    double Vo_2 = 0;
};

class TDLL_Bar {
public:
    // Numbers 0, -1, -1; bar type 0, tube orientation -1; welds of type 1 (eight zero welds).
    TDLL_Bar();
    TDLL_Bar(const TDLL_Bar&) = delete;
    TDLL_Bar& operator=(const TDLL_Bar&) = delete;

    // The scalars, the section, material and welds, the loads and the elements.
    void WriteToXMLDoc(pugi::xml_node Node) const;
    // A member without "Material" takes the default steel of the library at MaterialLibraryPath; without
    // "Section" or "Welds" it keeps its own. Loads and elements are replaced.
    void ReadFromXMLDoc(pugi::xml_node Node, const std::string& MaterialLibraryPath);

    // Stamps the member's three numbers on the element and appends it (owned).
    void AddElement(std::unique_ptr<TDLL_Element> Element);
    // Counted from 1; nullptr outside.
    TDLL_Element* GetElement(int32_t Index) const;
    int32_t ElementCount() const { return static_cast<int32_t>(FElements.size()); }
    // The index (from 1) of the first element of that type; for haunches, stiffeners, cleats, end-plate
    // and base-plate stiffeners and flange-bolted plates also at that position. -1 when there is none.
    int32_t FindElement(int32_t ElementType, int32_t Position) const;

    void ClearLoads() { FLoads.clear(); }
    // New entries are zero.
    void SetLoadCount(int32_t Count);
    int32_t LoadCount() const { return static_cast<int32_t>(FLoads.size()); }
    // Entry Index (from 1; 0 or less ignored, the list grows to it): the first set, or with Second the _2 set.
    void SetLoad(int32_t Index, bool Second, double M, double N, double V, double Mo, double Vo);
    // Entry Index from 1; a zero entry outside the list.
    TExchangeLoad GetLoad(int32_t Index) const;

    TMaterial& GetMaterial() { return FMaterial; }
    const TMaterial& GetMaterial() const { return FMaterial; }
    TSection& GetSection() { return FSection; }
    const TSection& GetSection() const { return FSection; }
    TDLL_Welds& GetWelds() { return FWelds; }
    const TDLL_Welds& GetWelds() const { return FWelds; }

    int32_t NodeNumber = 0;
    int32_t ConnectionNumber = -1;
    int32_t BarNumber = -1;
    bool WeakAxis = false;
    int32_t BarType = 0; // 1 to 5 members (3, 4 column, 5 supporting), 6 and 7 tube members
    int32_t TubeOrientation = -1;
    double Angle1 = 0;
    double Angle2 = 0;
    double BarLength = 0;
    double UpperBarLength = 0;
    double Eccentricity = 0;
    double Gap = 0;
    bool IsBeamWithPinnedConnection = false;
    bool WithUpperCope = false;
    double LengthUpperCope = 0;
    double HeightUpperCope = 0;
    double RadiusUpperCope = 0;
    bool WithLowerCope = false;
    double LengthLowerCope = 0;
    double HeightLowerCope = 0;
    double RadiusLowerCope = 0;
    double FrictionCoefficient = 0;

private:
    TMaterial FMaterial;
    TSection FSection{this};
    TDLL_Welds FWelds{kWeldsCramp};
    std::vector<TExchangeLoad> FLoads;
    std::vector<std::unique_ptr<TDLL_Element>> FElements;
};

} // namespace veltrik
