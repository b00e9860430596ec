#pragma once
// The load dialogs' surroundings: the editing fixture with the language table, default units, load
// group 1 current and default global axes.

#include "EditingFixtures.h"

#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "model/TInstellingen.h"
#include "model/UndoSnapshot.h"
#include "project/TGeometryCollection.h"

namespace veltrik::test {

class LoadFixture : public EditingFixture {
protected:
    void SetUp() override
    {
        // The project's structure list exists before the model is filled (its start resets the model).
        ResetStructureModel();
        InitProjectStructures();
        EditingFixture::SetUp();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngDutch;
        SetDefaultUnits();
        LoadUnitLabels();
        CurrentLoadGroup = 1;
    }
    void TearDown() override
    {
        CurrentLoadGroup = 1;
        EditingFixture::TearDown();
        FreeProjectStructures();
    }
    // A bar between two new nodes, flagged for the load commands.
    int32_t FlaggedBar(double x1, double y1, double x2, double y2)
    {
        const int32_t a = AddModelNode(x1, y1, 0);
        const int32_t b = AddModelNode(x2, y2, 0);
        const int32_t bar = NewBar(a, b);
        BarTable[bar]->Selected[1] = 1;
        return bar;
    }
    static TBelastingLastendaling FirstRecord(const TLastendaling* e)
    {
        TBelastingLastendaling r;
        r.Name = "<none>";
        if (e)
            e->GetRecord(1, r);
        return r;
    }
};

} // namespace veltrik::test
