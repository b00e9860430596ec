#include "model/ListDefinition.h"

#include <algorithm>
#include <cstring>

#include "base/LanguageTable.h"
#include "base/ShortString.h"

namespace veltrik {

TListDefinition ActiveListDefinition{};

std::string ListDefinitionName(const TListDefinition& L)
{
    const size_t length = std::min<size_t>(L[0], ListNameLength);
    return std::string(reinterpret_cast<const char*>(L.data() + 1), length);
}

void SetListDefinitionName(TListDefinition& L, const std::string& Name)
{
    const std::string cut = CutToBytes(Name, ListNameLength);
    std::fill_n(L.begin(), ListNameLength + 1, uint8_t{0});
    L[0] = static_cast<uint8_t>(cut.size());
    std::memcpy(L.data() + 1, cut.data(), cut.size());
}

TListDefinition ReportListDefinition(const TListDefinition& Base)
{
    TListDefinition L = Base;
    SetListDefinitionName(L, "lijstje");
    std::fill(L.begin() + ListSwitchesOffset, L.begin() + ListReportSwitchesEnd, uint8_t{1});
    return L;
}

bool TListDefinitionTable::NameExists(const std::string& Name, int32_t Skip) const
{
    for (int32_t i = 1; i <= Count(); ++i)
        if (i != Skip && ListDefinitionName(Items[static_cast<size_t>(i - 1)]) == Name)
            return true;
    return false;
}

bool TListDefinitionTable::AddCopyOfCurrent(const std::string& Name)
{
    if (Count() >= MaxListDefinitions || Count() < 1)
        return false;
    TListDefinition copy = CurrentItem();
    SetListDefinitionName(copy, Name);
    const std::string stored = ListDefinitionName(copy);
    int32_t place = 0;
    for (int32_t i = 1; i <= Count(); ++i)
        if (CompareShortText(ListDefinitionName(Items[static_cast<size_t>(i - 1)]), stored) < 0)
            place = i;
    Items.insert(Items.begin() + place, copy);
    Current = place + 1;
    return true;
}

bool TListDefinitionTable::DeleteCurrent()
{
    if (Count() < 2)
        return false;
    Items.erase(Items.begin() + (Current - 1));
    Current = std::min(Current, Count());
    return true;
}

} // namespace veltrik
