#pragma once
// A structure model whose library is the real joint library, with the joints an engineer draws: portal
// knees recognised from the model and stored as project entries, and helpers for the library's files.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "JointRecognitionFixtures.h"
#include "TestFiles.h"
#include "base/BlockFile.h"
#include "base/MainWindowLink.h"
#include "connections/library/TJointLibrary.h"
#include "connections/recognition/JointRecognisers.h"
#include "model/TAnalyseModel.h"

namespace veltrik::test {

// Counts the redraws of all windows.
class TRedrawCounter : public IMainWindowLink {
public:
    TRedrawCounter() { FPrevious = SetMainWindowLink(this); }
    ~TRedrawCounter() override { SetMainWindowLink(FPrevious); }
    TRedrawCounter(const TRedrawCounter&) = delete;
    TRedrawCounter& operator=(const TRedrawCounter&) = delete;
    void RedrawAllWindows() override { ++Redraws; }
    int Redraws = 0;

private:
    IMainWindowLink* FPrevious;
};

inline std::string FileBytes(const std::string& path) { return ReadFileBytes(path); }

class ConnectionLibraryFixture : public JointRecognitionFixture {
public:
    void SetUp() override
    {
        FPreviousFactory = SetConnectionLibraryFactory([] { return std::make_unique<TJointLibrary>(); });
        JointRecognitionFixture::SetUp(); // the models made now own joint libraries
    }
    void TearDown() override
    {
        JointRecognitionFixture::TearDown();
        SetConnectionLibraryFactory(FPreviousFactory);
    }

    static TJointLibrary& Library() { return dynamic_cast<TJointLibrary&>(AnalyseModel->ConnectionLibrary()); }

    // A portal corner: column from (x, 0) up to the knee at (x, 4), and the knee's node.
    struct TKnee {
        int32_t Foot = 0, Node = 0, Column = 0;
    };
    static TKnee Column(double x)
    {
        TKnee k;
        k.Foot = Node(x, 0);
        k.Node = Node(x, 4);
        k.Column = Bar(k.Foot, k.Node, HEB200);
        return k;
    }
    // The rigid knee (22) of Column and Beam at Node, as recognised from the model.
    static std::unique_ptr<TNoeud> KneeJoint(int32_t node, int32_t column, int32_t beam)
    {
        recognition::TJointOut joint;
        EXPECT_TRUE(recognition::TestNoeud22(node, column, beam, joint));
        return joint;
    }
    // Stores Joint as a project entry and assigns it at Node to the ends of the given bars there.
    static uint32_t AssignEntry(const std::string& name, const TNoeud& joint, int32_t node,
                                std::initializer_list<int32_t> bars)
    {
        const int32_t index = Library().StoreProjectEntry(name, "", &joint);
        const uint32_t handle = ConnectionIdHandle(Library().ProjectEntry(index)->GetId());
        for (int32_t b : bars)
            SetReferenceAtNode(*BarTable[b], node, handle);
        return handle;
    }

    // The library block written by the live library.
    std::string WriteBlock(const std::string& name = "block.bin")
    {
        const std::string path = Folder.File(name);
        {
            BlockFile F;
            F.OpenWrite(path);
            Library().WriteToModelFile(F);
        }
        return FileBytes(path);
    }
    // Reads Bytes as a library block into a new library (as the model reader does); OK as it comes back.
    bool ReadBlock(const std::string& bytes, std::unique_ptr<TJointLibrary>& library)
    {
        const std::string path = Folder.File("read.bin");
        WriteFileBytes(path, bytes);
        return ReadBlockFile(path, library);
    }
    static bool ReadBlockFile(const std::string& path, std::unique_ptr<TJointLibrary>& library)
    {
        library = std::make_unique<TJointLibrary>();
        BlockFile F;
        F.OpenRead(path);
        bool ok = true;
        library->ReadFromModelFile(ok, F);
        return ok;
    }

private:
    TConnectionLibraryFactory FPreviousFactory;
};

} // namespace veltrik::test
