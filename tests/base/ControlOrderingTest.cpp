#include "base/ControlOrdering.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

THulpRecord Row(int nr, const char* key, int position, int tab0 = kNoTabOrder, int tab1 = kNoTabOrder)
{
    THulpRecord r;
    r.RowNr = nr;
    r.Key = key;
    r.Position = position;
    r.TabOrders.fill(kNoTabOrder);
    r.TabOrders[0] = tab0;
    r.TabOrders[1] = tab1;
    return r;
}

std::vector<int> Positions(const std::vector<TRowPlace>& places)
{
    std::vector<int> p;
    for (const TRowPlace& place : places)
        p.push_back(place.Position);
    return p;
}

TEST(ControlOrderingTest, RowsTakeThePlacesInKeyOrder)
{
    struct TCase {
        const char* Name;
        std::vector<THulpRecord> Rows;
        bool Descending;
        std::vector<int> Expected;
    };
    const TCase cases[] = {
        {"top to bottom", {Row(1, "Z", 10), Row(2, "X", 40), Row(3, "Y", 70)}, false, {70, 10, 40}},
        {"places given out of order", {Row(1, "Z", 70), Row(2, "X", 10), Row(3, "Y", 40)}, false, {70, 10, 40}},
        {"right to left", {Row(1, "X", 10), Row(2, "Y", 50), Row(3, "Z", 90)}, true, {90, 50, 10}},
        {"case counts: upper case first", {Row(1, "a", 10), Row(2, "B", 20)}, false, {20, 10}},
        {"equal keys keep their order", {Row(1, "X", 30), Row(2, "X", 10), Row(3, "A", 20)}, false, {20, 30, 10}},
        {"one row", {Row(1, "Q", 5)}, false, {5}},
        {"no rows", {}, false, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Positions(OrderRowPlaces(c.Rows, c.Descending)), c.Expected);
    }
}

TEST(ControlOrderingTest, TabOrdersGoWithThePlaces)
{
    const std::vector<TRowPlace> places =
        OrderRowPlaces({Row(1, "z", 10, 0, 1), Row(2, "x", 40, 2, 3), Row(3, "y", 70, 4, kNoTabOrder)}, false);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].TabOrders[0], 4);
    EXPECT_EQ(places[0].TabOrders[1], kNoTabOrder);
    EXPECT_EQ(places[1].TabOrders[0], 0);
    EXPECT_EQ(places[1].TabOrders[1], 1);
    EXPECT_EQ(places[2].TabOrders[0], 2);
    EXPECT_EQ(places[2].TabOrders[1], 3);
}

} // namespace
} // namespace veltrik
