#include "climate/SnowCodeChoice.h"

#include <stdexcept>

#include "base/LanguageTable.h"
#include "climate/ClimaticSettings.h"
#include "climate/TSnowGeneratorB.h"
#include "climate/TSnowGeneratorEC.h"
#include "climate/TSnowGeneratorFNV65.h"
#include "climate/TSnowGeneratorGB.h"
#include "climate/TSnowGeneratorNL.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

std::unique_ptr<TSnowGenerator> CreateSnowGeneratorB()
{
    auto g = std::make_unique<TSnowGeneratorB>();
    SnowGeneratorB = g.get();
    return g;
}

std::unique_ptr<TSnowGenerator> CreateSnowGeneratorGB()
{
    auto g = std::make_unique<TSnowGeneratorGB>();
    SnowGeneratorGB = g.get();
    return g;
}

std::unique_ptr<TSnowGenerator> CreateSnowGeneratorFNV65()
{
    auto g = std::make_unique<TSnowGeneratorFNV65>();
    SnowGeneratorFNV65 = g.get();
    return g;
}

std::unique_ptr<TSnowGenerator> CreateSnowGeneratorNL()
{
    auto g = std::make_unique<TSnowGeneratorNL>();
    SnowGeneratorNL = g.get();
    return g;
}

std::unique_ptr<TSnowGenerator> CreateSnowGeneratorEC()
{
    auto g = std::make_unique<TSnowGeneratorEC>();
    SnowGeneratorEC = g.get();
    return g;
}

const TSnowCodeRow kRows[] = {
    {"RadioButton1", "NBN ENV 1991-2-3 (B)", 1, &CreateSnowGeneratorB},
    {"RadioButton2", "BS 6399 Part 3 (UK)", 2, &CreateSnowGeneratorGB},
    {"RadioButton4", "Règles NV 65 (F)", 4, &CreateSnowGeneratorFNV65},
    {"RadioButton3", "NEN 6702 (NL)", 5, &CreateSnowGeneratorNL},
    {"RadioButton7", "EN 1991-1-3", 7, &CreateSnowGeneratorEC},
};
constexpr int32_t kRowCount = static_cast<int32_t>(sizeof kRows / sizeof kRows[0]);
constexpr int kSnowFailed = 397;

void RunRow(const TSnowCodeRow& row, int ViewIndex)
{
    ClimaticSettings().SetSnowCodeNumber(row.CodeNumber);
    std::unique_ptr<TSnowGenerator> generator = row.Create();
    if (ViewIndex < 0 || ViewIndex > 2)
        throw std::runtime_error("no structure view");
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->Selected[ViewIndex])
            generator->AddBar(b);
    if (generator->SelectedCount() == 0)
        throw std::runtime_error("no bar selected");
    generator->TraceFrames();
    if (!generator->TakeFirstFrame())
        return;
    if (row.CodeNumber == 1)
        generator->PrepareChain();
    generator->CheckFrameAndShowForm();
}

} // namespace

const TSnowCodeRow* SnowCodeRows(int32_t& Count)
{
    Count = kRowCount;
    return kRows;
}

int32_t SnowCodeRowForMode(int Mode)
{
    switch (Mode) {
    case 1:
    case 4: return 3;
    case 2: return 4;
    default: return 0;
    }
}

void RunSnowCodeChoice(int ViewIndex)
{
    RunSnowCode(kRows[SnowCodeRowForMode(NationalCodeMode)].CodeNumber, ViewIndex);
}

void RunSnowCode(int32_t CodeNumber, int ViewIndex)
{
    const TSnowCodeRow* found = nullptr;
    for (const TSnowCodeRow& r : kRows)
        if (r.CodeNumber == CodeNumber)
            found = &r;
    if (found == nullptr)
        return;
    const TSnowCodeRow& row = *found;
    try {
        RunRow(row, ViewIndex);
    } catch (const std::exception&) {
        ShowMessageBox(GetLanguageText(0, kSnowFailed, CurrentLanguage), "Veltrik", TMsgDlgType::mtError,
                       {TMsgDlgBtn::mbOK}, kSnowFailed);
    }
}

} // namespace veltrik
