#pragma once
// The bolts of a bolted exchange element: a group of rows, each row holding bolts or, for a column base,
// anchorages, each item with its horizontal distance. Each class writes itself into and reads itself
// from an exchange XML element; a missing value reads as the default of its table.

#include <cstdint>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "connections/exchange/ExchangeProblems.h"

namespace veltrik {

// One item of a bolt row: a bolt or an anchorage.
class TDLL_RowItem {
public:
    virtual ~TDLL_RowItem() = default;
    virtual std::unique_ptr<TDLL_RowItem> Copy() const = 0;
    virtual bool IsEqual(const TDLL_RowItem& Other) const = 0;
    virtual void WriteToXMLDoc(pugi::xml_node Node) const = 0;
    virtual void ReadFromXMLDoc(pugi::xml_node Node) = 0;
};

class TDLL_Bolt : public TDLL_RowItem {
public:
    std::unique_ptr<TDLL_RowItem> Copy() const override;
    void Assign(const TDLL_Bolt& Source) { *this = Source; }
    // Every dimension and strength within 0.001, and the same preloading.
    bool IsEqual(const TDLL_RowItem& Other) const override;
    void WriteToXMLDoc(pugi::xml_node Node) const override;
    void ReadFromXMLDoc(pugi::xml_node Node) override;

    double BoltDiameter = 0;
    double HoleDiameter = 0;
    double TotalSection = 0;
    double NetSection = 0;
    double HeadDiameter = 0;
    double HeadHeight = 0;
    double NutDiameter = 0;
    double NutHeight = 0;
    double fy = 0;
    double fu = 0;
    bool Pretensioned = false;
};

class TDLL_Anchorage : public TDLL_RowItem {
public:
    std::unique_ptr<TDLL_RowItem> Copy() const override;
    void Assign(const TDLL_Anchorage& Source) { *this = Source; }
    // Every double within 0.001, and the same anchorage type.
    bool IsEqual(const TDLL_RowItem& Other) const override;
    void WriteToXMLDoc(pugi::xml_node Node) const override;
    void ReadFromXMLDoc(pugi::xml_node Node) override;

    double AnchorageLength = 0;
    double AnchorageDiameter = 0;
    double HoleDiameter = 0;
    double TotalSection = 0;
    double NetSection = 0;
    double NutDiameter = 0;
    double NutHeight = 0;
    double fy = 0;
    double fu = 0;
    int32_t AnchorageType = 0;
    double PlateThickness = 0;
    double PlateSize = 0;
    double FixedMaxNormalForceInSpecialAnchorage = 0;
    double FixedMaxShearInSpecialAnchorage = 0;
};

class TDLL_BoltRow {
public:
    int32_t BoltCount() const { return FWithAnchorages ? 0 : static_cast<int32_t>(FItems.size()); }
    int32_t AnchorageCount() const { return FWithAnchorages ? static_cast<int32_t>(FItems.size()) : 0; }
    // Counted from 1; nullptr outside the items, beyond the horizontal distances, or for the other kind.
    const TDLL_Bolt* Bolt(int32_t I) const;
    const TDLL_Anchorage* Anchorage(int32_t I) const;
    // Counted from 1; 0 outside the distances.
    double HorizontalDistance(int32_t I) const;
    // Ignored when the row holds the other kind; the row then owns the item.
    void AddBolt(std::unique_ptr<TDLL_Bolt> Bolt, double HorizontalDistance);
    void AddAnchorage(std::unique_ptr<TDLL_Anchorage> Anchorage, double HorizontalDistance);
    bool GetWithAnchorages() const { return FWithAnchorages; }
    void SetWithAnchorages(bool Value) { FWithAnchorages = Value; }
    double GetDistance() const { return FDistance; }
    void SetDistance(double Value) { FDistance = Value; }
    // Frees the items; the distances stay.
    void ClearItems() { FItems.clear(); }

    void Assign(const TDLL_BoltRow& Source);
    bool IsEqual(const TDLL_BoltRow& Other) const;
    void WriteToXMLDoc(pugi::xml_node Node) const;
    void ReadFromXMLDoc(pugi::xml_node Node);

private:
    // The item I (from 1) when it exists and has a distance.
    const TDLL_RowItem* Item(int32_t I) const;

    std::vector<std::unique_ptr<TDLL_RowItem>> FItems;
    double FDistance = 0;
    std::vector<double> FHorizontalDistances;
    bool FWithAnchorages = false;
};

class TDLL_BoltGroup {
public:
    void Clear() { FRows.clear(); }
    void AddRow(std::unique_ptr<TDLL_BoltRow> Row) { FRows.push_back(std::move(Row)); }
    int32_t RowCount() const { return static_cast<int32_t>(FRows.size()); }
    // Counted from 1; nullptr outside 1..RowCount.
    TDLL_BoltRow* Row(int32_t I) const;

    void Assign(const TDLL_BoltGroup& Source);
    bool IsEqual(const TDLL_BoltGroup& Other) const;
    void WriteToXMLDoc(pugi::xml_node Node) const;
    void ReadFromXMLDoc(pugi::xml_node Node);

private:
    std::vector<std::unique_ptr<TDLL_BoltRow>> FRows;
};

} // namespace veltrik
