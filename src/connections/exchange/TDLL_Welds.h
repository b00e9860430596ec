#pragma once
// The welds of an exchange member or element: a weld type fixes how many welds there are and which weld
// of the part each position stands for; every weld holds its start distance, length, end distance and
// throat (mm).

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

namespace veltrik {

struct TExchangeWeld {
    double DistanceBegin = 0;
    double Length = 0;
    double DistanceEnd = 0;
    double Throat = 0;
};

// Weld types and the parts that carry them.
constexpr int32_t kWeldsCramp = 1; // also every member that is not a tube
constexpr int32_t kWeldsBasePlateStiffener = 2;
constexpr int32_t kWeldsStiffener = 3;
constexpr int32_t kWeldsWebPlate = 4;
constexpr int32_t kWeldsEndPlateStiffener = 5;
constexpr int32_t kWeldsHaunch = 6;
constexpr int32_t kWeldsFinPlate = 7;
constexpr int32_t kWeldsTube = 8;

// The number of welds of a weld type; 0 for a type outside 1..8.
int32_t WeldCountOfType(int32_t WeldsType);

class TDLL_Welds {
public:
    // Type -1: no welds.
    TDLL_Welds() = default;
    // The type's number of zero welds.
    explicit TDLL_Welds(int32_t WeldsType) { SetWeldsType(WeldsType); }

    // Stores the type and gives it its number of welds, all zero (also when the type stays).
    void SetWeldsType(int32_t WeldsType);
    int32_t WeldsType() const { return FWeldsType; }
    int32_t WeldCount() const { return static_cast<int32_t>(FWelds.size()); }
    // Weld Index counted from 1; ignored outside 1..WeldCount.
    void SetWeld(int32_t Index, double DistanceBegin, double Length, double DistanceEnd, double Throat);
    // 0 outside 1..WeldCount.
    double DistanceBegin(int32_t Index) const { return Weld(Index).DistanceBegin; }
    double Length(int32_t Index) const { return Weld(Index).Length; }
    double DistanceEnd(int32_t Index) const { return Weld(Index).DistanceEnd; }
    double Throat(int32_t Index) const { return Weld(Index).Throat; }

    void Assign(const TDLL_Welds& Source);
    // The same type; distances and lengths within 0.001 mm, throats within 0.1 mm.
    bool IsEqual(const TDLL_Welds& Other) const;
    void WriteToXMLDoc(pugi::xml_node Node) const;
    // Without a weld list the set ends with type -1 and no welds, whatever type the node names.
    void ReadFromXMLDoc(pugi::xml_node Node);

private:
    TExchangeWeld Weld(int32_t Index) const;

    int32_t FWeldsType = -1;
    std::vector<TExchangeWeld> FWelds;
};

} // namespace veltrik
