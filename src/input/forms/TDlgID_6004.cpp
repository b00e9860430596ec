#include "input/forms/TDlgID_6004.h"

namespace veltrik {

namespace {

std::optional<std::string> CurrentName(int Number, const TGraphDefinitionTable& Table, int32_t Skip)
{
    if (Number == 6006 && Skip >= 1 && Skip <= Table.Count())
        return GraphDefinitionName(Table.Items[static_cast<size_t>(Skip - 1)]);
    return std::nullopt;
}

} // namespace

TDlgID_6004::TDlgID_6004(QWidget* parent, int Number, const TGraphDefinitionTable& Table, int32_t Skip)
    : TDefinitionNameDialog(parent, Number,
                            Number == 6006 ? QStringLiteral("Nieuwe naam voor ^0") : QStringLiteral("Naam nieuwe grafiek"),
                            static_cast<int>(GraphNameLength),
                            [&Table, Skip](const std::string& Name) { return Table.NameExists(Name, Skip); },
                            CurrentName(Number, Table, Skip))
{
}

} // namespace veltrik
