#include "project/CollectionReportProject.h"

#include <cmath>

#include "model/StructureTables.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

namespace {

class TCollectionReportProject : public IReportProject {
public:
    int32_t Count() const override
    {
        const TGeometryCollection* c = FindGeometryCollection();
        return c ? c->Count() : 0;
    }
    TReportStructureInfo Info(int32_t Index) const override
    {
        TReportStructureInfo info;
        const TGeometryCollection* c = FindGeometryCollection();
        const TGeometry* g = c ? c->GetGeometry(Index) : nullptr;
        if (!g)
            return info;
        info.Name = g->GetName();
        info.StructureKind = g->StructureKind;
        info.RepeatCount = g->RepeatCount;
        info.RepeatSpacing = g->RepeatSpacing;
        info.HasResults = g->HasResults();
        return info;
    }
    int32_t ActiveIndex() const override
    {
        const TGeometryCollection* c = FindGeometryCollection();
        return c ? c->ActiveIndex() : -1;
    }
    void SetActiveIndex(int32_t Index) override
    {
        if (TGeometryCollection* c = FindGeometryCollection())
            c->SetActiveIndex(Index);
    }
    void Restore(int32_t Index) override
    {
        TGeometryCollection* c = FindGeometryCollection();
        if (!c)
            return;
        if (TGeometry* g = c->GetGeometry(Index))
            g->RestoreToModel();
        if (TStructureW* w = c->GetWindow(Index))
            w->GetScreensettings().RestoreToGlobals(BarTable, BarCount);
    }
    void Store(int32_t Index) override
    {
        TGeometryCollection* c = FindGeometryCollection();
        if (!c)
            return;
        if (TGeometry* g = c->GetGeometry(Index))
            g->StoreFromModel();
        if (TStructureW* w = c->GetWindow(Index))
            w->GetScreensettings().SaveFromGlobals(BarTable, BarCount, false, false);
    }
};

} // namespace

IReportProject& CollectionReportProject()
{
    static TCollectionReportProject project;
    return project;
}

} // namespace veltrik
