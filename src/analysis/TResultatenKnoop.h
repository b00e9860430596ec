#pragma once
// The results of one node in one result series: translations X, Y, Z (m), rotations about X, Y, Z (rad),
// support reactions RX, RY, RZ (kN) and support moments MX, MY, MZ (kNm), in that order.

#include <array>
#include <cstddef>
#include <cstdint>

namespace veltrik {

class BlockFile;

class TResultatenKnoop {
public:
    static constexpr int ValueCount = 12;
    // Positions in the value row.
    static constexpr int PosDisplacementX = 0;
    static constexpr int PosRotationX = 3;
    static constexpr int PosReactionX = 6;
    static constexpr int PosMomentX = 9;
    // Bytes of a stored record, and of the records of results blocks older than version 104, which hold
    // only the reactions and moments.
    static constexpr int RecordSize = 96;
    static constexpr int OldRecordSize = 48;
    static constexpr int32_t FullRecordFrom = 104;

    TResultatenKnoop() = default;

    double GetDisplacementX() const { return FValues[0]; }
    double GetDisplacementY() const { return FValues[1]; }
    double GetDisplacementZ() const { return FValues[2]; }
    double GetRotationX() const { return FValues[3]; }
    double GetRotationZ() const { return FValues[5]; }
    double GetReactionX() const { return FValues[6]; }
    double GetReactionY() const { return FValues[7]; }
    double GetReactionZ() const { return FValues[8]; }
    double GetMomentX() const { return FValues[9]; }
    double GetMomentY() const { return FValues[10]; }
    double GetMomentZ() const { return FValues[11]; }
    void SetDisplacementX(double v) { FValues[0] = v; }
    void SetDisplacementY(double v) { FValues[1] = v; }
    void SetDisplacementZ(double v) { FValues[2] = v; }
    void SetRotationX(double v) { FValues[3] = v; }
    void SetRotationY(double v) { FValues[4] = v; }
    void SetRotationZ(double v) { FValues[5] = v; }
    void SetReactionX(double v) { FValues[6] = v; }
    void SetReactionY(double v) { FValues[7] = v; }
    void SetReactionZ(double v) { FValues[8] = v; }
    void SetMomentX(double v) { FValues[9] = v; }
    void SetMomentY(double v) { FValues[10] = v; }
    void SetMomentZ(double v) { FValues[11] = v; }

    // Dof 1..6: translation X, Y, Z, rotation X, Y, Z; any other Dof gives 0.
    double GetDofValue(int32_t Dof) const;
    // Reaction component c = 1..6: RX, RY, RZ, MX, MY, MZ.
    double GetReactionComponent(int c) const { return FValues[PosReactionX + c - 1]; }

    // Unchecked access by position 0..11.
    double& At(int Position) { return FValues[Position]; }
    double At(int Position) const { return FValues[Position]; }

    void Assign(const TResultatenKnoop& Source) { FValues = Source.FValues; }
    // Every value finite and within the six-byte real that shows and stores it.
    bool FitsStoredForm() const;
    void Negate();
    // Multiplies the translations and rotations; reactions and moments stay.
    void ScaleDisplacements(double Factor);
    void SquareValues();
    void SqrtValues();

    // RX, RY, RZ, MX, MY, MZ, then the translations and rotations (96 bytes). Reading a Version below 104
    // takes the first six only (48 bytes); the translations and rotations are then 0.
    void SaveToFile(BlockFile& F) const;
    void LoadFromFile(BlockFile& F, int32_t Version);

    bool operator==(const TResultatenKnoop&) const = default;

    // Made per node and series, by the ten thousand in a run: from a pool of slots.
    static void* operator new(std::size_t Size);
    static void operator delete(void* Record, std::size_t Size) noexcept;

private:
    std::array<double, ValueCount> FValues{};
};

} // namespace veltrik
