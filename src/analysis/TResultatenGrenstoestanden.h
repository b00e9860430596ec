#pragma once
// The limit-state envelopes: after every static analysis the combination results are grouped by limit
// state, one envelope per group (least and greatest value of every quantity over the group's
// combinations). Groups, by (combination kind, limit-state type): 1 ULS fundamental (1, 2), 2 SLS
// characteristic (0, 0), 3 SLS quasi-permanent (0, 1), 4 ULS seismic (1, 3), 5 SLS frequent (0, 4).

#include <array>
#include <cstdint>

#include "analysis/TResultatenLastenReeksen.h"

namespace veltrik {

class TCombinaties;

class TResultatenGrenstoestanden : public TResultatenLastenReeksen {
public:
    static constexpr int SlotCount = 5;
    // The kind byte of a slot no combination opened.
    static constexpr uint8_t NoKind = 2;

    TResultatenGrenstoestanden();

    // Frees every series; flags 0, every SlotKind 2 (SlotType stays).
    void Clear() override;
    // The series, name, flags and slot bytes of Source.
    void AssignFrom(const TResultatenGrenstoestanden& Source);
    // Rebuilds every envelope from the static combinations and their result series. Status may be
    // nullptr.
    void CollectFromCombinations(const TCombinaties& Combinations, const TResultatenCombinaties& CombinationResults,
                                 ICalculationStatus* Status);
    // Whether the envelope of (Kind, LimitStateType) is present: kind 0 types 0, 1, 4; kind 1 type 3 the
    // seismic flag, every other type the ULS flag; anything else false.
    bool HasEnvelope(uint8_t Kind, uint8_t LimitStateType) const;
    // The series of the last slot opened by (Kind, LimitStateType), or nullptr.
    TResultatenReeks* FindEnvelope(uint8_t Kind, uint8_t LimitStateType) const;
    // Puts the envelopes into the result work arrays: pair 1 SLS characteristic, pair 2 SLS
    // quasi-permanent, pair 3 ULS widened by the seismic envelope.
    void ShowEnvelopes() const;

    // Always written in the layout of results-block version 107; read from every version.
    void LoadFromFile(BlockFile& F, int32_t Version) override;
    void SaveToFile(BlockFile& F) const override;

    bool SlsCharacteristic() const { return FSlsCharacteristic != 0; }
    bool SlsFrequent() const { return FSlsFrequent != 0; }
    bool SlsQuasiPermanent() const { return FSlsQuasiPermanent != 0; }
    bool Uls() const { return FUls != 0; }
    bool UlsSeismic() const { return FUlsSeismic != 0; }
    uint8_t SlotKind(int Slot) const { return FSlotKind[Slot - 1]; }
    uint8_t SlotType(int Slot) const { return FSlotType[Slot - 1]; }
    // For hand-built envelopes (tests) and the rebuild.
    void SetFlags(bool SlsCharacteristic, bool SlsFrequent, bool SlsQuasiPermanent, bool Uls, bool UlsSeismic);
    void SetSlot(int Slot, uint8_t Kind, uint8_t Type);

private:
    uint8_t FSlsCharacteristic = 0;
    uint8_t FSlsFrequent = 0;
    uint8_t FSlsQuasiPermanent = 0;
    uint8_t FUls = 0;
    uint8_t FUlsSeismic = 0;
    std::array<uint8_t, SlotCount> FSlotKind;
    std::array<uint8_t, SlotCount> FSlotType{};
};

} // namespace veltrik
