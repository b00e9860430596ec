#pragma once
// Hand-built result records and series for the results tests, and their bytes as the results block
// stores them.

#include <cstdint>
#include <memory>
#include <string>

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "analysis/TResultatenReeks.h"
#include "base/BlockFile.h"

namespace veltrik::test {

// A bar record whose value of quantity q at station s is Base + 100 q + s.
inline std::unique_ptr<TResultatenStaaf> PatternBar(double Base)
{
    auto bar = std::make_unique<TResultatenStaaf>();
    for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
        for (int s = 1; s <= TResultatenStaaf::StationCount; ++s)
            bar->At(q, s) = Base + 100.0 * q + s;
    return bar;
}

// A bar record holding Value everywhere.
inline std::unique_ptr<TResultatenStaaf> FlatBar(double Value)
{
    auto bar = std::make_unique<TResultatenStaaf>();
    for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
        for (int s = 1; s <= TResultatenStaaf::StationCount; ++s)
            bar->At(q, s) = Value;
    return bar;
}

// A node record holding Value at every position.
inline std::unique_ptr<TResultatenKnoop> FlatNode(double Value)
{
    auto node = std::make_unique<TResultatenKnoop>();
    for (int k = 0; k < TResultatenKnoop::ValueCount; ++k)
        node->At(k) = Value;
    return node;
}

// A plain series of Bars bars (each FlatBar(value)) and Nodes nodes (each FlatNode(value)).
inline std::unique_ptr<TResultatenReeks> FlatSeries(const std::string& Name, int32_t Bars, int32_t Nodes, double Value)
{
    auto series = std::make_unique<TResultatenReeks>(Name, false);
    series->SetBarCount(Bars);
    series->SetNodeCount(Nodes);
    for (int32_t i = 1; i <= Bars; ++i)
        series->SetBar(i, FlatBar(Value));
    for (int32_t j = 1; j <= Nodes; ++j)
        series->SetNode(j, FlatNode(Value));
    return series;
}

// What Write puts into a block file, as bytes.
template <typename TWrite> std::string BlockBytes(TWrite Write)
{
    TTempFolder dir;
    {
        BlockFile f;
        f.OpenWrite(dir.File("b.bin"));
        Write(f);
    }
    return ReadFileBytes(dir.File("b.bin"));
}

// Runs Read on a block file holding Bytes; returns the position where it stopped.
template <typename TRead> int64_t ReadBlockBytes(const std::string& Bytes, TRead Read)
{
    TTempFolder dir;
    WriteFileBytes(dir.File("b.bin"), Bytes);
    BlockFile f;
    f.OpenRead(dir.File("b.bin"));
    Read(f);
    return f.Position();
}

// Little-endian pieces for hand-built blocks.
inline std::string I32(int32_t v)
{
    return std::string(reinterpret_cast<const char*>(&v), 4);
}
inline std::string F64(double v)
{
    return std::string(reinterpret_cast<const char*>(&v), 8);
}
inline std::string U8(uint8_t v)
{
    return std::string(1, static_cast<char>(v));
}

} // namespace veltrik::test
