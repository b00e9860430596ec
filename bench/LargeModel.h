#pragma once
// The largest model the tables hold, for the benchmarks: 16000 nodes in a grid of 160 x 100 in the X-Y
// plane and 16000 bars, every node with a point load and every bar with two line loads.

#include <memory>

#include "base/Real48.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "platform/Messages.h"

namespace veltrik::bench {

// Messages go nowhere: the benchmarks measure the files, not the message layer.
class TSilentUi : public IMessageUi {
public:
    int Show(const TMessageRequest&) override { return mrOk; }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
};

inline void BuildLargeModel()
{
    FreeModelTables();
    ResetNationalCodeDefaults();
    ResetModelBlockSettings();
    Instellingen = std::make_unique<TInstellingen>();
    constexpr int32_t kColumns = 160;
    for (int32_t i = 0; i < MaxNodes; ++i) {
        auto* n = new TNodeRecord();
        n->X = 3.0 * (i % kColumns);
        n->Y = 2.5 * (i / kColumns);
        TNodeLoadItemData load{};
        load.Kind = 'p';
        load.ValueY = DoubleToReal48(-10.0 - i % 7);
        AppendToChain(n->LoadChain[i % 5], load);
        NodeTable[++NodeCount] = n;
    }
    for (int32_t i = 1; i <= MaxBars; ++i) {
        auto* b = new TBarRecord();
        b->StartNode = i;
        b->EndNode = i % MaxNodes + 1;
        for (int g : {0, 1}) {
            TBarLoadItemData load{};
            load.Kind = 'z';
            load.Value1 = DoubleToReal48(-2.0 * (g + 1));
            load.Value3 = load.Value1;
            AppendToChain(b->LoadChain[g], load);
        }
        BarTable[++BarCount] = b;
    }
}

} // namespace veltrik::bench
