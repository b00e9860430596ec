#pragma once
// The fasteners of a joint's plates: a bolt group owned by one plate holds rows; a row holds its bolts or
// its anchors with their horizontal positions; every bolt and anchor has a nut. Data only: nothing here
// computes a resistance.

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace veltrik {

class BlockFile;
class TConnectionElement;
class TElementFields;

class TEcrou {
public:
    static constexpr int32_t kVersion = 100;
    void Assign(const TEcrou& source);
    void WriteToStream(BlockFile& F) const;
    void ReadFromStream(bool& OK, BlockFile& F);
    double GetHeight() const { return FHeight; }
    void SetHeight(double v) { FHeight = v; }
    double GetDiameter() const { return FDiameter; }
    void SetDiameter(double v) { FDiameter = v; }

private:
    double FHeight = 0;
    double FDiameter = 0;
};

class Tboulon {
public:
    static constexpr int32_t kVersion = 103;
    void Assign(const Tboulon& source);
    void WriteToStream(BlockFile& F) const;
    void ReadFromStream(bool& OK, BlockFile& F);

    double GetNetSection() const { return FNetSection; }
    void SetNetSection(double v) { FNetSection = v; }
    double GetTotalSection() const { return FTotalSection; }
    void SetTotalSection(double v) { FTotalSection = v; }
    double GetFu() const { return FFu; }
    void SetFu(double v) { FFu = v; }
    double GetFy() const { return FFy; }
    void SetFy(double v) { FFy = v; }
    double GetBoltDiameter() const { return FBoltDiameter; }
    void SetBoltDiameter(double v) { FBoltDiameter = v; }
    double GetHeadDiameter() const { return FHeadDiameter; }
    void SetHeadDiameter(double v) { FHeadDiameter = v; }
    double GetHeadHeight() const { return FHeadHeight; }
    void SetHeadHeight(double v) { FHeadHeight = v; }
    double GetHoleDiameter() const { return FHoleDiameter; }
    void SetHoleDiameter(double v) { FHoleDiameter = v; }
    TEcrou* GetNut() const { return FNut.get(); }
    bool GetPretensioned() const { return FPretensioned; }
    void SetPretensioned(bool v) { FPretensioned = v; }
    const std::string& GetName() const { return FName; }

private:
    // The record after the version, in stream order.
    TElementFields Fields() const;

    double FNetSection = 0, FTotalSection = 0, FAuxValue1 = 0, FFu = 0, FFy = 0, FBoltDiameter = 0;
    double FHeadDiameter = 0, FHeadHeight = 0, FHoleDiameter = 0, FAuxValue2 = 0, FAuxValue3 = 0;
    int32_t FAuxInt1 = 0, FAuxInt2 = 0;
    std::unique_ptr<TEcrou> FNut = std::make_unique<TEcrou>();
    bool FPretensioned = false;
    std::string FName, FName2;
    double FAuxValue4 = 0;
};

class TAncrage {
public:
    static constexpr int32_t kVersion = 105;
    void Assign(const TAncrage& source);
    void WriteToStream(BlockFile& F) const;
    void ReadFromStream(bool& OK, BlockFile& F);

    // The exchange's anchorage type: 99 special, else 1 to 4 from the type flags.
    int32_t GetAnchorageType() const;
    void SetAnchorageType(int32_t code);

    double GetNetSection() const { return FNetSection; }
    void SetNetSection(double v) { FNetSection = v; }
    double GetTotalSection() const { return FTotalSection; }
    void SetTotalSection(double v) { FTotalSection = v; }
    double GetFu() const { return FFu; }
    void SetFu(double v) { FFu = v; }
    double GetFy() const { return FFy; }
    void SetFy(double v) { FFy = v; }
    double GetAnchorageDiameter() const { return FAnchorageDiameter; }
    void SetAnchorageDiameter(double v) { FAnchorageDiameter = v; }
    double GetHoleDiameter() const { return FHoleDiameter; }
    void SetHoleDiameter(double v) { FHoleDiameter = v; }
    TEcrou* GetNut() const { return FNut.get(); }
    double GetAnchorageLength() const { return FAnchorageLength; }
    void SetAnchorageLength(double v) { FAnchorageLength = v; }
    bool GetIsType2() const { return FIsType2; }
    bool GetIsSpecial() const { return FIsSpecial; }
    void SetIsSpecial(bool v) { FIsSpecial = v; }
    double GetFixedMaxNormalForce() const { return FFixedMaxNormalForce; }
    void SetFixedMaxNormalForce(double v) { FFixedMaxNormalForce = v; }
    double GetFixedMaxShear() const { return FFixedMaxShear; }
    void SetFixedMaxShear(double v) { FFixedMaxShear = v; }
    bool GetIsType3Or4() const { return FIsType3Or4; }
    double GetPlateThickness() const { return FPlateThickness; }
    void SetPlateThickness(double v) { FPlateThickness = v; }
    double GetPlateSize() const { return FPlateSize; }
    void SetPlateSize(double v) { FPlateSize = v; }
    bool GetIsType3() const { return FIsType3; }
    const std::string& GetName() const { return FName; }

private:
    TElementFields Fields() const;

    double FNetSection = 0, FTotalSection = 0, FAuxValue1 = 0, FFu = 0, FFy = 0, FAnchorageDiameter = 0;
    double FHoleDiameter = 0, FAuxValue2 = 0, FAuxValue3 = 0;
    int32_t FAuxInt1 = 0;
    std::unique_ptr<TEcrou> FNut = std::make_unique<TEcrou>();
    bool FAuxFlag = false;
    double FAnchorageLength = 0;
    bool FIsType2 = false;
    double FAuxValue4 = 0, FAuxValue5 = 0;
    bool FIsSpecial = false;
    double FFixedMaxNormalForce = 0, FFixedMaxShear = 0;
    std::string FName, FName2;
    bool FIsType3Or4 = false;
    double FPlateThickness = 0, FPlateSize = 0;
    bool FIsType3 = false;
};

class TRangeeBoulon {
public:
    static constexpr int32_t kVersion = 101;
    void Assign(const TRangeeBoulon& source);
    void WriteToStream(BlockFile& F) const;
    void ReadFromStream(bool& OK, BlockFile& F);

    std::vector<std::unique_ptr<Tboulon>>& GetBolts() { return FBolts; }
    std::vector<std::unique_ptr<TAncrage>>& GetAnchors() { return FAnchors; }
    Tboulon* GetBolt(int index) const { return FBolts.at(index).get(); }
    TAncrage* GetAnchor(int index) const { return FAnchors.at(index).get(); }
    int HorizontalDistanceCount() const { return static_cast<int>(FHorizontalDistances.size()); }
    // -1 outside the list.
    double GetHorizontalDistance(int index) const;
    void SetHorizontalDistanceCount(int count) { FHorizontalDistances.resize(count < 0 ? 0 : count, 0.0); }
    // Ignored outside the list.
    void SetHorizontalDistance(int index, double v);
    double GetDistance() const { return FDistance; }
    void SetDistance(double v) { FDistance = v; }

private:
    std::vector<double> FHorizontalDistances = {0.0};
    double FDistance = 0;
    std::array<double, 6> FAuxValues{};
    std::vector<std::unique_ptr<Tboulon>> FBolts;
    std::vector<std::unique_ptr<TAncrage>> FAnchors;
};

class TGroupeBoulon {
public:
    static constexpr int32_t kVersion = 100;
    explicit TGroupeBoulon(const TConnectionElement* owner = nullptr) : FOwner(owner) {}
    void Assign(const TGroupeBoulon& source);
    void WriteToStream(BlockFile& F) const;
    void ReadFromStream(bool& OK, BlockFile& F);

    std::vector<std::unique_ptr<TRangeeBoulon>>& GetRows() { return FRows; }
    const std::vector<std::unique_ptr<TRangeeBoulon>>& GetRows() const { return FRows; }
    TRangeeBoulon* GetRow(int index) const { return FRows.at(index).get(); }
    // The plate that holds the group (not owned).
    const TConnectionElement* GetOwner() const { return FOwner; }

private:
    const TConnectionElement* FOwner;
    std::vector<std::unique_ptr<TRangeeBoulon>> FRows;
};

} // namespace veltrik
