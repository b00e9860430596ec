#include "project/TNode.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace veltrik {

namespace {

// Support values of the record: -1 restrained, 0 free, anything else a spring stiffness.
constexpr double kSupportTolerance = 1e-10;
// Translations X, Y and Z carry a pair of one-sided flags (bytes 180/181, 182/183, 184/185).
constexpr int kOneSidedTranslations = 3;
constexpr size_t kProjectionsAt = offsetof(TNodeData, ViewPlane);
constexpr size_t kFlagsAt = offsetof(TNodeData, Visible);
static_assert(kProjectionsAt == 24 && kFlagsAt == 120);
static_assert(offsetof(TNodeData, Reserved126) == kFlagsAt + TNode::FlagBytes);
static_assert(kProjectionsAt + TNode::ProjectionBytes == kFlagsAt);

TNodeSupport SupportFromRecord(double value)
{
    TNodeSupport s;
    s.SideA = s.SideB = true;
    if (std::fabs(value + 1.0) < kSupportTolerance)
        s.Kind = TNodeSupport::Restrained;
    else if (std::fabs(value) < kSupportTolerance)
        s.Kind = TNodeSupport::Free;
    else {
        s.Kind = TNodeSupport::Spring;
        s.Value = value;
    }
    return s;
}

double SupportToRecord(const TNodeSupport& s)
{
    switch (s.Kind) {
    case TNodeSupport::Restrained:
        return SupportRestrained;
    case TNodeSupport::Free:
        return 0.0;
    default:
        return s.Value;
    }
}

uint8_t KindOfCharacter(char c)
{
    if (c == 'm')
        return TNodeLoad::Moment;
    if (c == 'v')
        return TNodeLoad::Displacement;
    return TNodeLoad::Force;
}

char CharacterOfKind(uint8_t kind)
{
    if (kind == TNodeLoad::Moment)
        return 'm';
    if (kind == TNodeLoad::Displacement)
        return 'v';
    return 'p';
}

} // namespace

void TNode::Clear()
{
    X = Y = Z = 0.0;
    Projections.fill(0);
    Flags.fill(0);
    Flags[0] = 1; // visible
    for (TNodeSupport& s : Supports)
        s = TNodeSupport{};
    WorkCounter = 0;
    Mass = 0.0;
    for (auto& list : Loads)
        list.clear();
}

void TNode::LoadFromRecord(const TNodeRecord& Record)
{
    Clear();
    X = Record.X;
    Y = Record.Y;
    Z = Record.Z;
    const uint8_t* image = reinterpret_cast<const uint8_t*>(&Record.Data());
    std::memcpy(Projections.data(), image + kProjectionsAt, ProjectionBytes);
    std::memcpy(Flags.data(), image + kFlagsAt, FlagBytes);
    for (int k = 0; k < SupportCount; ++k) {
        TNodeSupport& s = Supports[k];
        s = SupportFromRecord(Record.Support[k]);
        if (k >= kOneSidedTranslations)
            continue;
        const uint8_t first = Record.OneSided[2 * k];
        const uint8_t second = Record.OneSided[2 * k + 1];
        if (first == 1 && second == 0)
            s.SideB = false;
        if (first == 0 && second == 1)
            s.SideA = false;
    }
    WorkCounter = Record.WorkCounter;
    Mass = Record.Mass;
    for (int g = 0; g < LoadGroupChainCount; ++g) {
        for (const TNodeLoadItem* item = Record.LoadChain[g]; item; item = item->Next) {
            TNodeLoad load;
            load.Kind = KindOfCharacter(item->Kind);
            load.Values = {Real48ToDouble(item->ValueX), Real48ToDouble(item->ValueY), Real48ToDouble(item->ValueZ)};
            Loads[g].push_back(load);
        }
    }
}

void TNode::SaveToRecord(TNodeRecord& Record) const
{
    Record.X = X;
    Record.Y = Y;
    Record.Z = Z;
    uint8_t* image = reinterpret_cast<uint8_t*>(&Record.Data());
    std::memcpy(image + kProjectionsAt, Projections.data(), ProjectionBytes);
    std::memcpy(image + kFlagsAt, Flags.data(), FlagBytes);
    for (int k = 0; k < SupportCount; ++k) {
        const TNodeSupport& s = Supports[k];
        Record.Support[k] = SupportToRecord(s);
        if (k >= kOneSidedTranslations)
            continue;
        Record.OneSided[2 * k] = s.SideA && !s.SideB ? 1 : 0;
        Record.OneSided[2 * k + 1] = s.SideB && !s.SideA ? 1 : 0;
    }
    Record.WorkCounter = WorkCounter;
    Record.Mass = Mass;
    Record.ClearChains();
    for (int g = 0; g < LoadGroupChainCount; ++g) {
        TNodeLoadItem** tail = &Record.LoadChain[g];
        for (const TNodeLoad& load : Loads[g]) {
            auto* item = new TNodeLoadItem();
            item->Kind = CharacterOfKind(load.Kind);
            item->SubKind = 0;
            item->ValueX = DoubleToReal48(load.Values[0]);
            item->ValueY = DoubleToReal48(load.Values[1]);
            item->ValueZ = DoubleToReal48(load.Values[2]);
            item->Tag = 0;
            *tail = item;
            tail = &item->Next;
        }
    }
}

void InitNodeRecord(TNodeRecord** Table, int32_t Index)
{
    delete Table[Index];
    Table[Index] = new TNodeRecord(); // all zero, visible
}

} // namespace veltrik
