// A joint of the project library assigned at a node travels with the project file: after saving and
// opening, the bars at the node refer to the entry again and the model still forms its joint.

#include <gtest/gtest.h>

#include "ProjectTestSupport.h"
#include "connections/library/ConnectionAssignments.h"
#include "connections/library/TJointLibrary.h"
#include "connections/recognition/JointRecognisers.h"
#include "files/OpenCommands.h"
#include "model/TAnalyseModel.h"
#include "model/TSectie.h"

namespace veltrik::test {
namespace {

class ConnectionLibraryProject : public TProjectFixture {
protected:
    void SetUp() override
    {
        FPrevious = SetConnectionLibraryFactory([] { return std::make_unique<TJointLibrary>(); });
        TProjectFixture::SetUp();
    }
    void TearDown() override
    {
        TProjectFixture::TearDown();
        SetConnectionLibraryFactory(FPrevious);
    }
    static TJointLibrary& Library() { return dynamic_cast<TJointLibrary&>(AnalyseModel->ConnectionLibrary()); }
    static int32_t IBar(int32_t a, int32_t b, std::initializer_list<double> dims)
    {
        TSectie section;
        section.SetShape(shape::kIorH);
        int k = 1;
        for (double d : dims)
            section.SetDimension(k++, d);
        const int32_t bar = AppendBarRecord(a, b);
        BarTable[bar]->Section = section.ToFixedRecord();
        return bar;
    }

private:
    TConnectionLibraryFactory FPrevious;
};

TEST_F(ConnectionLibraryProject, AnAssignedKneeTravelsWithTheProject)
{
    BuildProject(1, 1); // nodes 1 and 2 with their bar
    AddRowToLiveModel(3, 40);
    const int32_t foot = AddModelNode(0, 0, 0), knee = AddModelNode(0, 4, 0), end = AddModelNode(6, 4, 0);
    const int32_t column = IBar(foot, knee, {200, 200, 9, 15, 18});
    const int32_t beam = IBar(knee, end, {150, 300, 7.1, 10.7, 15});
    recognition::TJointOut joint;
    ASSERT_TRUE(recognition::TestNoeud22(knee, column, beam, joint));
    const int32_t index = Library().StoreProjectEntry("Knee K1", "", joint.get());
    const std::string id = Library().ProjectEntry(index)->GetId();
    SetReferenceAtNode(*BarTable[column], knee, ConnectionIdHandle(id));
    SetReferenceAtNode(*BarTable[beam], knee, ConnectionIdHandle(id));
    const std::string path = WriteProject("knee.hqx");

    ResetAll();
    ASSERT_EQ(Library().ProjectEntryCount(), 0);
    ASSERT_TRUE(LoadProjectFile(path));
    ASSERT_EQ(Library().ProjectEntryCount(), 1);
    EXPECT_EQ(Library().ProjectEntry(0)->GetId(), id);
    std::string name;
    EXPECT_TRUE(Library().ReferenceName(BarTable[column]->EndConnection, name));
    EXPECT_EQ(name, "Knee K1");
    EXPECT_EQ(BarTable[beam]->StartConnection, ConnectionIdHandle(id));
    int32_t entry = -1;
    TNoeud rebuilt;
    EXPECT_TRUE(GetAssignedJoint(Library(), beam, knee, entry, rebuilt));
    EXPECT_EQ(rebuilt.GetNodeNumber(), knee);
    EXPECT_TRUE(Ui.Shown.empty());

    // Another structure made live and this one again: the bars come back with their references.
    GetGeometryCollection().AddStructure("Structure 2");
    EXPECT_EQ(BarCount, 0);
    GetGeometryCollection().SwitchTo(1, false);
    EXPECT_TRUE(Library().ReferenceName(BarTable[column]->EndConnection, name));
    EXPECT_TRUE(GetAssignedJoint(Library(), column, knee, entry, rebuilt));
}

} // namespace
} // namespace veltrik::test
