#pragma once
// The results of one bar in one result series: 13 quantities at 11 stations. Station s (1..11) lies at
// (s - 1)/10 of the bar length from end A. Quantities 0..2 are the station displacement components (m),
// 3..12 the section forces (kN, kNm) and the four fibre stresses (kN/m²) of the element.

#include <array>
#include <cstddef>
#include <cstdint>

namespace veltrik {

class BlockFile;

enum TBarResultQuantity : int {
    brqDisplacement1 = 0,
    brqDisplacement2 = 1,
    brqDisplacement3 = 2,
    brqN = 3,
    brqVy = 4,
    brqVz = 5,
    brqMt = 6,
    brqMy = 7,
    brqMz = 8,
    brqStressMyMinus = 9,  // N/A - My/Wy
    brqStressMyPlus = 10,  // N/A + My/Wy
    brqStressMzPlus = 11,  // N/A + Mz/Wz
    brqStressMzMinus = 12, // N/A - Mz/Wz
};

class TResultatenStaaf {
public:
    static constexpr int QuantityCount = 13;
    static constexpr int StationCount = 11;
    // Bytes of one stored record: 13 blocks of 11 doubles.
    static constexpr int RecordSize = QuantityCount * StationCount * 8;

    TResultatenStaaf() = default;

    // Checked access: a Station outside 1..11 shows language text 200; the getter gives 0, the setter
    // changes nothing.
    double Get(TBarResultQuantity Quantity, int32_t Station) const;
    void Set(TBarResultQuantity Quantity, int32_t Station, double Value);

    double GetDisplacement1(int32_t s) const { return Get(brqDisplacement1, s); }
    double GetDisplacement2(int32_t s) const { return Get(brqDisplacement2, s); }
    double GetDisplacement3(int32_t s) const { return Get(brqDisplacement3, s); }
    double GetN(int32_t s) const { return Get(brqN, s); }
    double GetVy(int32_t s) const { return Get(brqVy, s); }
    double GetVz(int32_t s) const { return Get(brqVz, s); }
    double GetMt(int32_t s) const { return Get(brqMt, s); }
    double GetMy(int32_t s) const { return Get(brqMy, s); }
    double GetMz(int32_t s) const { return Get(brqMz, s); }
    void SetDisplacement1(int32_t s, double v) { Set(brqDisplacement1, s, v); }
    void SetDisplacement2(int32_t s, double v) { Set(brqDisplacement2, s, v); }
    void SetDisplacement3(int32_t s, double v) { Set(brqDisplacement3, s, v); }
    void SetN(int32_t s, double v) { Set(brqN, s, v); }
    void SetVy(int32_t s, double v) { Set(brqVy, s, v); }
    void SetVz(int32_t s, double v) { Set(brqVz, s, v); }
    void SetMt(int32_t s, double v) { Set(brqMt, s, v); }
    void SetMy(int32_t s, double v) { Set(brqMy, s, v); }
    void SetMz(int32_t s, double v) { Set(brqMz, s, v); }
    void SetStressMyMinus(int32_t s, double v) { Set(brqStressMyMinus, s, v); }
    void SetStressMyPlus(int32_t s, double v) { Set(brqStressMyPlus, s, v); }
    void SetStressMzPlus(int32_t s, double v) { Set(brqStressMzPlus, s, v); }
    void SetStressMzMinus(int32_t s, double v) { Set(brqStressMzMinus, s, v); }

    // Unchecked access for the series operations: Quantity 0..12, Station 1..11.
    double& At(int Quantity, int Station) { return FValues[Quantity][Station - 1]; }
    double At(int Quantity, int Station) const { return FValues[Quantity][Station - 1]; }

    void Assign(const TResultatenStaaf& Source) { FValues = Source.FValues; }
    // Every value finite and within the six-byte real that shows and stores it.
    bool FitsStoredForm() const;
    void Negate();
    // Multiplies the three displacement components; forces and stresses stay.
    void ScaleDisplacements(double Factor);
    // Square and square root of every value, to build square-root-of-sum-of-squares combinations.
    void SquareValues();
    void SqrtValues();

    // 13 blocks of 88 bytes, quantity 0 first, each the 11 station values; one transfer per block. A
    // failed transfer raises EInOutError at once; the blocks read before stay.
    void SaveToFile(BlockFile& F) const;
    void LoadFromFile(BlockFile& F);

    bool operator==(const TResultatenStaaf&) const = default;

    // A series holds one record per bar, and a run stores many series of tens of thousands of bars: the
    // records come from a pool of their own, so that storing does not wait on the general heap, whose
    // search for blocks of this size grows with the number of blocks already handed out and given back.
    static void* operator new(std::size_t Size);
    static void operator delete(void* Record, std::size_t Size) noexcept;

private:
    std::array<std::array<double, StationCount>, QuantityCount> FValues{};
};

} // namespace veltrik
