#include "base/ControlOrdering.h"

#include <algorithm>

#include "base/LanguageTable.h"

namespace veltrik {

std::vector<TRowPlace> OrderRowPlaces(const std::vector<THulpRecord>& rows, bool descendingPositions)
{
    std::vector<const THulpRecord*> byKey;
    std::vector<TRowPlace> places;
    for (const THulpRecord& row : rows) {
        byKey.push_back(&row);
        places.push_back({row.Position, row.TabOrders});
    }
    std::stable_sort(byKey.begin(), byKey.end(),
                     [](const THulpRecord* a, const THulpRecord* b) { return CompareShortText(a->Key, b->Key) < 0; });
    std::stable_sort(places.begin(), places.end(), [descendingPositions](const TRowPlace& a, const TRowPlace& b) {
        return descendingPositions ? a.Position > b.Position : a.Position < b.Position;
    });

    std::vector<TRowPlace> result(rows.size());
    for (std::size_t place = 0; place < byKey.size(); ++place)
        result[static_cast<std::size_t>(byKey[place] - rows.data())] = places[place];
    return result;
}

} // namespace veltrik
