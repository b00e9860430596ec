#pragma once
// The design forces a connected member carries at the joint under one load combination, and the welds
// of a member end or a connection element.

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace veltrik {

class BlockFile;

class TChargeBarre {
public:
    static constexpr int32_t kVersion = 101;

    void Assign(const TChargeBarre& source);
    void WriteToStream(BlockFile& F) const;
    void ReadFromStream(bool& OK, BlockFile& F);

    // Set 0: the member's first bar at the joint; set 1: its second bar (a member running on through the
    // node). Forces in kN, moments in kNm.
    void SetN(int i, double v) { FN[i] = v; }
    void SetM(int i, double v) { FM[i] = v; }
    void SetV(int i, double v) { FV[i] = v; }
    void SetMo(int i, double v) { FMo[i] = v; }
    double GetN(int i) const { return FN[i]; }
    double GetM(int i) const { return FM[i]; }
    double GetV(int i) const { return FV[i]; }
    double GetMo(int i) const { return FMo[i]; }
    double GetVo(int i) const { return FVo[i]; }
    void SetCombinationName(const std::string& v) { FCombinationName = v; }
    const std::string& GetCombinationName() const { return FCombinationName; }

private:
    std::array<double, 2> FN{}, FM{}, FV{}, FMo{}, FVo{};
    std::string FCombinationName;
};

class TSoudure {
public:
    static constexpr int32_t kVersion = 101;

    void Assign(const TSoudure& source);
    void WriteToStream(BlockFile& F) const;
    void ReadFromStream(bool& OK, BlockFile& F);

    void SetThroat(double v) { FThroat = v; }
    double GetThroat() const { return FThroat; }
    // Distance from the start, length, distance to the end (mm).
    void AddDimension(double v) { FDimensions.push_back(v); }
    // -1e99 past the last dimension.
    double GetDimension(int index) const;
    int DimensionCount() const { return static_cast<int>(FDimensions.size()); }

private:
    double FThroat = 0;
    std::vector<double> FDimensions;
    // Kept as the connection program gave them; nothing here interprets them.
    double FValue60 = 60;
    int32_t FValue1 = 1;
};

class TGroupeSoudure {
public:
    static constexpr int32_t kVersion = 101;

    void Assign(const TGroupeSoudure& source);
    void WriteToStream(BlockFile& F) const;
    void ReadFromStream(bool& OK, BlockFile& F);

    int WeldCount() const { return static_cast<int>(FWelds.size()); }
    TSoudure* GetWeld(int index) const { return FWelds[index].get(); }
    void AddWeld(std::unique_ptr<TSoudure> weld) { FWelds.push_back(std::move(weld)); }
    void SetWeldsType(int32_t v) { FWeldsType = v; }
    int32_t GetWeldsType() const { return FWeldsType; }

private:
    std::vector<std::unique_ptr<TSoudure>> FWelds;
    int32_t FWeldsType = 999; // 999: not set
    bool FFlag = true;
    double FValue60 = 60;
    int32_t FValue1 = 1;
};

} // namespace veltrik
