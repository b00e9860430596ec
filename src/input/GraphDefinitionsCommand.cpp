#include "input/GraphDefinitionsCommand.h"

#include <algorithm>

#include "base/Pending.h"
#include "files/Preferences.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

std::function<int()>& GraphDialogOpener()
{
    static std::function<int()> opener;
    return opener;
}

TDataDisplayDialogOpener& DataDisplayOpener()
{
    static TDataDisplayDialogOpener opener;
    return opener;
}

} // namespace

TGraphDefinitionTable LoadGraphDefinitionTable()
{
    TGraphDefinitionTable t;
    const size_t n = std::min<size_t>(Prefs.GraphDefinitions.size(), MaxGraphDefinitions);
    t.Items.assign(Prefs.GraphDefinitions.begin(), Prefs.GraphDefinitions.begin() + static_cast<std::ptrdiff_t>(n));
    if (t.Items.empty())
        t.Items.emplace_back(); // the table is never empty: one unnamed definition
    t.Current = std::clamp(Prefs.ChosenGraphDefinition, 1, t.Count());
    return t;
}

void StoreGraphDefinitionTable(const TGraphDefinitionTable& Table)
{
    Prefs.GraphDefinitions.assign(Table.Items.begin(), Table.Items.end());
    Prefs.ChosenGraphDefinition = Table.Current;
    if (Table.Current >= 1 && Table.Current <= Table.Count())
        ActiveGraphDefinition = Table.Items[static_cast<size_t>(Table.Current - 1)];
}

void SetGraphDefinitionsDialogOpener(std::function<int()> Opener)
{
    GraphDialogOpener() = std::move(Opener);
}

int ShowGraphDefinitionsDialog()
{
    return GraphDialogOpener() ? GraphDialogOpener()() : mrCancel;
}

void SetDataDisplayDialogOpener(TDataDisplayDialogOpener Opener)
{
    DataDisplayOpener() = std::move(Opener);
}

int ShowDataDisplayDialog(uint8_t Mode, std::array<uint8_t, GraphDisplayFlagsSize>& Flags)
{
    if (DataDisplayOpener())
        return DataDisplayOpener()(Mode, Flags);
    VELTRIK_PENDING("the data-display dialog on the flags of a graph definition");
    return mrCancel;
}

} // namespace veltrik
