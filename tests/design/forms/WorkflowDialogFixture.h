#pragma once
// The live structure of the design-dialog tests: the portal frame of the design tests with node and bar
// loads, a private preference folder, units, one project structure, and the dialog services and progress
// factory put back afterwards.

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "../DesignFixture.h"
#include "TestEnvironment.h"
#include "analysis/ResultsState.h"
#include "base/UnitTable.h"
#include "design/PreCalculationChecks.h"
#include "design/WorkflowProgress.h"
#include "design/forms/TDesignWorkflowDialog.h"
#include "model/UndoSnapshot.h"
#include "platform/PreferenceFolder.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"

namespace veltrik::test {

// The bytes of every load chain of the live structure, in order.
inline std::vector<uint8_t> LoadBytes()
{
    std::vector<uint8_t> out;
    auto add = [&out](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    for (int32_t n = 1; n <= NodeCount; ++n)
        for (const TNodeLoadItem* i : NodeTable[n]->LoadChain)
            for (; i; i = i->Next)
                add(static_cast<const TNodeLoadItemData*>(i), sizeof(TNodeLoadItemData));
    for (int32_t b = 1; b <= BarCount; ++b)
        for (const TBarLoadItem* i : BarTable[b]->LoadChain)
            for (; i; i = i->Next)
                add(static_cast<const TBarLoadItemData*>(i), sizeof(TBarLoadItemData));
    return out;
}

inline QString LengthText(double Metres) { return QString::fromStdString(FormatQuantity(10001, Metres)); }

inline double NodeLoadY(int32_t Node) { return Real48ToDouble(NodeTable[Node]->LoadChain[0]->ValueY); }

class WorkflowDialogFixture : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        FOldFolder = PreferenceFolder;
        PreferenceFolder = Folder.Path;
        SetDefaultUnits();
        LoadUnitLabels();
        InitProjectStructures();
        BuildPortal();
        AddPointLoad(2, 1, -10.0);
        AddPointLoad(3, 1, -0.5); // a 0.5 kN load whose scaled value is no exact multiple
        TBarLoadItemData bar{};
        bar.Kind = 'q';
        bar.Value3 = DoubleToReal48(-3.3);
        AppendToChain(BarTable[2]->LoadChain[0], bar);
        FOldServices = SetDesignWorkflowServices({});
        FOldFactory = SetWorkflowProgressFactory({});
    }
    void TearDown() override
    {
        SetWorkflowProgressFactory(FOldFactory);
        SetDesignWorkflowServices(FOldServices);
        ResetUndoState();
        FreeProjectStructures();
        PreferenceFolder = FOldFolder;
        PreCalculationRepairsBlocked = false;
        ResultsAvailable = false;
        ResetUnitTable();
        DesignFixture::TearDown();
    }
    TGeometry& Geometry() { return *GetGeometryCollection().ActiveGeometry(); }

    TTempFolder Folder;
    std::string FOldFolder;
    TDesignWorkflowServices FOldServices;
    TWorkflowProgressFactory FOldFactory;
};

} // namespace veltrik::test
