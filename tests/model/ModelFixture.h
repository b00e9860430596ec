#pragma once
// A small live structure for the tests of the analysis model and the undo: nodes on a line, bars between
// them with the fixed record of a given section, and a fresh structure model around each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "model/TAnalyseModel.h"
#include "model/TSectie.h"

namespace veltrik::test {

// A rectangle section b x h of a steel "S235" without outline (no computation is asked for).
inline std::unique_ptr<TSectie> MakeRectangle(const std::string& name, double b, double h)
{
    auto s = std::make_unique<TSectie>();
    s->SetGroupName("RECT");
    s->SetName(name);
    s->SetShape(shape::kRectangle);
    s->SetDimension(1, b);
    s->SetDimension(2, h);
    s->SetArea(b * h);
    s->SetIy(b * h * h * h / 12);
    s->SetIz(h * b * b * b / 12);
    s->GetMaterial().SetName("S235");
    s->GetMaterial().SetKind(1);
    return s;
}

class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetStructureModel(); }
    void TearDown() override { ResetStructureModel(); }

    static int32_t AddNode(double x, double y = 0, double z = 0) { return AddModelNode(x, y, z); }
    // Nodes 1..N at x = 0, 1, .., N - 1 and bars 1..N-1 between neighbours, without sections.
    static void AddLine(int32_t nodes)
    {
        for (int32_t i = 0; i < nodes; ++i)
            AddNode(i);
        for (int32_t i = 1; i < nodes; ++i)
            AddBar(i, i + 1, nullptr);
    }
    // A bar whose fixed record describes S; it refers to S (not owned by the bar).
    static int32_t AddBar(int32_t a, int32_t b, TSectie* s)
    {
        auto* bar = new TBarRecord();
        bar->StartNode = a;
        bar->EndNode = b;
        if (s) {
            bar->Section = s->ToFixedRecord();
            bar->SectionObject = s;
        }
        BarTable[++BarCount] = bar;
        return BarCount;
    }
    // Registers a new rectangle as the section of bar B.
    static TSectie* Register(int32_t b, const std::string& name, double w, double h)
    {
        TSectie* s = MakeRectangle(name, w, h).release();
        BarTable[b]->Section = s->ToFixedRecord();
        BarTable[b]->SectionObject = s;
        AnalyseModel->AddSection(s, b, true);
        return s;
    }
};

} // namespace veltrik::test
