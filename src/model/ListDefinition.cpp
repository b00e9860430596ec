#include "model/ListDefinition.h"

#include <algorithm>

namespace veltrik {

TListDefinition ActiveListDefinition{};

std::string ListDefinitionName(const TListDefinition& L)
{
    return RecordName(L.data());
}

void SetListDefinitionName(TListDefinition& L, const std::string& Name)
{
    SetRecordName(L.data(), Name);
}

TListDefinition ReportListDefinition(const TListDefinition& Base)
{
    TListDefinition L = Base;
    SetListDefinitionName(L, "lijstje");
    std::fill(L.begin() + ListSwitchesOffset, L.begin() + ListReportSwitchesEnd, uint8_t{1});
    return L;
}

} // namespace veltrik
