#include "files/OldBarRecord.h"

#include <algorithm>
#include <cstring>

#include "base/Real48.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

// Byte positions of the old part and of the newer one where they differ.
constexpr size_t kOldLateralLength = 468;
constexpr size_t kNewLateralPositive = 140;
constexpr size_t kNewLateralNegative = 148;
constexpr size_t kSectionGroup = 180;  // short string of 10
constexpr size_t kSectionName = 191;   // short string of 20
constexpr size_t kSectionRealsA = 276; // six reals
constexpr size_t kSectionInts = 312;   // three int16
constexpr size_t kSectionRealsB = 318; // thirteen reals
constexpr size_t kMaterialEnd = 448;
constexpr size_t kImposedClasses = 448;
constexpr size_t kClass4Values = 450;
constexpr size_t kOldTail = 448; // the section object slot and everything behind it
constexpr size_t kNewTail = 498;
constexpr size_t kTailLength = 116; // up to and including the orientation point
constexpr size_t kTailEnd = kNewTail + kTailLength;

// A short string copied with its length byte cut to MaxLength.
void CopyShortString(const uint8_t* from, uint8_t* to, size_t maxLength)
{
    to[0] = std::min<uint8_t>(from[0], static_cast<uint8_t>(maxLength));
    std::memcpy(to + 1, from + 1, maxLength);
}

// Six-byte reals go through their value, so that an unnormalised zero is stored as a clean one.
void CopyReals(const uint8_t* from, uint8_t* to, int count)
{
    for (int i = 0; i < count; ++i) {
        Real48 r;
        std::memcpy(r.Bytes.data(), from + 6 * i, 6);
        const Real48 clean = DoubleToReal48(Real48ToDouble(r));
        std::memcpy(to + 6 * i, clean.Bytes.data(), 6);
    }
}

} // namespace

void ConvertOldBarRecord(const uint8_t* Old, TBarData& New)
{
    static_assert(kTailEnd == offsetof(TBarData, StartConnection));
    auto* to = reinterpret_cast<uint8_t*>(&New);
    std::memcpy(to, Old, kNewLateralPositive);
    std::memcpy(to + kNewLateralPositive, Old + kOldLateralLength, sizeof(double));
    std::memcpy(to + kNewLateralNegative, Old + kOldLateralLength, sizeof(double));
    std::memcpy(to + 156, Old + 156, kSectionGroup - 156);
    CopyShortString(Old + kSectionGroup, to + kSectionGroup, 10);
    CopyShortString(Old + kSectionName, to + kSectionName, 20);
    std::memcpy(to + 212, Old + 212, kSectionRealsA - 212);
    CopyReals(Old + kSectionRealsA, to + kSectionRealsA, 6);
    std::memcpy(to + kSectionInts, Old + kSectionInts, 6);
    CopyReals(Old + kSectionRealsB, to + kSectionRealsB, 13);
    std::memcpy(to + 396, Old + 396, kMaterialEnd - 396);
    to[kImposedClasses] = 0;
    to[kImposedClasses + 1] = 0;
    // The effective section values a class-4 check has not set yet.
    constexpr double kNoClass4Values[8] = {0, 0, 0, -1, -1, 0, 0, -1};
    for (int i = 0; i < 8; ++i) {
        const Real48 r = DoubleToReal48(kNoClass4Values[i]);
        std::memcpy(to + kClass4Values + 6 * i, r.Bytes.data(), 6);
    }
    std::memcpy(to + kNewTail, Old + kOldTail, kTailLength);
}

} // namespace veltrik
