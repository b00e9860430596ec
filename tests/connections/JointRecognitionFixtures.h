#pragma once
// Small structures built by hand for the joint recognisers: nodes in metres, bars with I, circular or
// rectangular hollow sections, hinges and supports put straight into the tables, a private preference
// folder for the connection preferences, and every message recorded.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "TestEnvironment.h"
#include "connections/model/TNoeud.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TSectie.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik::test {

// A section by shape code and its first dimensions (mm).
struct TJointSection {
    int16_t Shape;
    std::array<double, 5> Dims;
};
// I sections: width, height, web, flange, root radius.
inline const TJointSection IPE300{shape::kIorH, {150, 300, 7.1, 10.7, 15}};
inline const TJointSection HEB200{shape::kIorH, {200, 200, 9, 15, 18}};
// Circular hollow sections: diameter, wall.
inline const TJointSection CHS168{shape::kCircularHollow, {168.3, 8}};
inline const TJointSection CHS194{shape::kCircularHollow, {193.7, 8}};
inline const TJointSection CHS89{shape::kCircularHollow, {88.9, 5}};
// Rectangular hollow sections: the two outside sizes, their walls, the corner radius.
inline const TJointSection RHS200x100{shape::kRectangularHollowRounded, {200, 100, 8, 8, 12}};
inline const TJointSection RHS100{shape::kRectangularHollowRounded, {100, 100, 5, 5, 7.5}};

class JointRecognitionFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        ResetStructureModel();
        FOldFolder = PreferenceFolder;
        PreferenceFolder = Folder.Path;
    }
    void TearDown() override
    {
        PreferenceFolder = FOldFolder;
        ResetStructureModel();
    }

    static int32_t Node(double x, double y, double z = 0) { return AddModelNode(x, y, z); }
    // A bar from A to B; Rotation turns its section about its axis (radians).
    static int32_t Bar(int32_t a, int32_t b, const TJointSection& s, double Rotation = 0)
    {
        TSectie section;
        section.SetShape(s.Shape);
        for (int k = 0; k < 5; ++k)
            section.SetDimension(k + 1, s.Dims[k]);
        auto* bar = new TBarRecord();
        bar->StartNode = a;
        bar->EndNode = b;
        bar->RotationAngle = Rotation;
        bar->Section = section.ToFixedRecord();
        BarTable[++BarCount] = bar;
        return BarCount;
    }
    // A hinge (end spring 0) at the end of Bar that lies at Node.
    static void HingeAt(int32_t bar, int32_t node)
    {
        TBarRecord& b = *BarTable[bar];
        b.BendingReleaseY[b.StartNode == node ? 0 : 1] = 0;
    }
    static void Taper(int32_t bar, double startHeight, double endHeight)
    {
        TBarRecord& b = *BarTable[bar];
        b.Tapered = 1;
        b.TaperStart = startHeight;
        b.TaperEnd = endHeight;
    }
    static void Support(int32_t node, int direction) { NodeTable[node]->Support[direction] = SupportRestrained; }
    void SetTolerances(double pinnedDegrees, double tubeDegrees)
    {
        TIniFile ini(PreferenceFolder + ProgramIniName);
        ini.WriteFloat("TConnectionPreference_PREF", "TConnectionPreference_ToleranceSurAnglePourConnexionArticulee",
                       pinnedDegrees);
        ini.WriteFloat("TConnectionPreference_PREF", "TConnectionPreference_ToleranceSurAnglePourTubeVertical",
                       tubeDegrees);
    }
    // The point at Length (m) from P in the x-y plane, at Degrees from the +x axis.
    static int32_t NodeAt(int32_t P, double Degrees, double Length)
    {
        const double r = Degrees * M_PI / 180;
        const TNodeRecord& n = *NodeTable[P];
        return Node(n.X + Length * std::cos(r), n.Y + Length * std::sin(r), n.Z);
    }

    TTempFolder Folder;
    TRecordingMessageUi Messages;

private:
    std::string FOldFolder;
};

} // namespace veltrik::test
