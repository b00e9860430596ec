// Whether a joint rebuilt from the model is a stored library joint, and the lookup of a member's
// elements.

#include <gtest/gtest.h>

#include "connections/model/TConnectingParts.h"
#include "connections/model/TNoeud.h"
#include "model/TSectie.h"

namespace veltrik {
namespace {

std::unique_ptr<TBarre> MatchMember(double height, double angle, double upper = 0) {
    auto b = std::make_unique<TBarre>();
    b->GetSection()->SetDimension(1, height);
    b->SetAngle(angle);
    b->SetUpperLength(upper);
    return b;
}

std::unique_ptr<TConnexion> MatchConnection(double height) {
    auto c = std::make_unique<TConnexion>();
    c->AddBar(MatchMember(height, 0));
    return c;
}

TEST(JointMatch, MembersCompareSectionAngleAndSecondPart) {
    struct TCase {
        const char* Name;
        double H1, A1, U1, H2, A2, U2;
        bool Same;
    };
    const TCase cases[] = {
        {"identical", 300, 0, 0, 300, 0, 0, true},
        {"height within 0.1", 300, 0, 0, 300.09, 0, 0, true},
        {"height 0.1 apart", 300, 0, 0, 300.1, 0, 0, false},
        {"angle 0.009 apart", 300, 1, 0, 300, 1.009, 0, true},
        {"angle 0.01 apart", 300, 1, 0, 300, 1.01, 0, false},
        {"upper 0 and 0.0005", 300, 0, 0, 300, 0, 0.0005, true},
        {"upper 0 and 2.5", 300, 0, 0, 300, 0, 2.5, false},
        {"upper 2.5 and 3.0", 300, 0, 2.5, 300, 0, 3.0, true},
    };
    for (const auto& c : cases) {
        auto a = MatchMember(c.H1, c.A1, c.U1);
        auto b = MatchMember(c.H2, c.A2, c.U2);
        EXPECT_EQ(a->Matches(*b, true), c.Same) << c.Name;
    }
}

TEST(JointMatch, ColumnDirectionsCountOnlyInModeAndWhenSet) {
    struct TCase {
        double Z2;
        bool Mode;
        bool Same;
    };
    const TCase cases[] = {{-1, false, true}, {-1, true, false}, {1, true, true}, {-99, true, true}, {-99, false, true}};
    for (const auto& c : cases) {
        auto a = MatchMember(200, 0);
        auto b = MatchMember(200, 0);
        a->SetIsColumn(true);
        for (auto* m : {a.get(), b.get()}) {
            m->SetDirectionX(0);
            m->SetDirectionY(0);
        }
        a->SetDirectionZ(1);
        b->SetDirectionZ(c.Z2);
        if (c.Z2 == -99)
            b->SetDirectionX(-99);
        EXPECT_EQ(a->Matches(*b, c.Mode), c.Same) << c.Z2 << " mode " << c.Mode;
    }
}

TEST(JointMatch, HaunchValuesNearZeroAreNotCompared) {
    struct TCase {
        double A, B;
        bool Same;
    };
    const TCase cases[] = {{0, 500, true}, {500, 500.05, true}, {500, 500.1, false}, {-99, 500, true}};
    for (const auto& c : cases) {
        TConnexion a, b;
        a.SetLengthVariableSection(c.A);
        b.SetLengthVariableSection(c.B);
        EXPECT_EQ(a.Matches(b, true), c.Same) << c.A << " " << c.B;
    }
}

TEST(JointMatch, TwoConnectionsMatchInEitherOrder) {
    auto joint = [](double h0, double h1) {
        auto j = std::make_unique<TNoeud>();
        j->AddConnection(MatchConnection(h0));
        j->AddConnection(MatchConnection(h1));
        return j;
    };
    bool reversed = true;
    EXPECT_TRUE(joint(200, 300)->Matches(*joint(200, 300), true, reversed));
    EXPECT_FALSE(reversed);
    EXPECT_TRUE(joint(200, 300)->Matches(*joint(300, 200), true, reversed));
    EXPECT_TRUE(reversed);
    // Both orders match: forward wins.
    EXPECT_TRUE(joint(200, 200)->Matches(*joint(200, 200), true, reversed));
    EXPECT_FALSE(reversed);
    EXPECT_FALSE(joint(200, 300)->Matches(*joint(200, 400), true, reversed));
    auto tube = joint(200, 300);
    tube->SetTubular(true);
    EXPECT_FALSE(tube->Matches(*joint(200, 300), true, reversed));
    auto three = joint(200, 300);
    three->AddConnection(MatchConnection(100));
    EXPECT_FALSE(three->Matches(*joint(200, 300), true, reversed));
}

TEST(JointMatch, TubeMembersCompareSectionsAnglesAndTurn) {
    struct TCase {
        double DimensionDelta, AngleDelta;
        bool Rotated;
        bool Same;
    };
    const TCase cases[] = {{0.19, 0.019, false, true}, {0.2, 0, false, false}, {0, 0.02, false, false},
                           {0, 0, true, false}};
    for (const auto& c : cases) {
        TTubeFC a, b;
        for (int k = 1; k <= 10; ++k) {
            a.GetSection()->SetDimension(k, 10.0 * k);
            b.GetSection()->SetDimension(k, 10.0 * k + c.DimensionDelta);
        }
        a.SetAngle1(0.5);
        b.SetAngle1(0.5 + c.AngleDelta);
        b.SetAngle2(c.AngleDelta);
        b.SetRotated(c.Rotated);
        b.SetFirstBar(9); // bars, role and loads are not compared
        b.SetTubeRole(2);
        EXPECT_EQ(a.Matches(b), c.Same) << c.DimensionDelta << " " << c.AngleDelta << " " << c.Rotated;
    }
}

TEST(JointMatch, FindElementByClassAndPosition) {
    TBarre b;
    for (int32_t p : {1, 2}) {
        auto tee = std::make_unique<TConnectingTee>();
        tee->SetPosition(p);
        b.AddElement(std::move(tee));
    }
    b.AddElement(std::make_unique<TConnectingPlate>());
    struct TCase {
        const char* Name;
        int32_t Position;
        int Index;
    };
    const TCase cases[] = {{"TConnectingTee", 2, 1},    {"tconnectingtee", 1, 0},   {"TConnectingTee", 3, -1},
                           {"TConnectingPlate", 0, 2},  {"TConnectingPlate", 5, -1}, {"TPlaqueDeBase", 0, -1},
                           {"TPlaqueDeBout", 0, -1},    {"TSomethingElse", 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(b.FindElement(c.Name, c.Position), c.Index) << c.Name << " " << c.Position;
}

TEST(JointMatch, TableAccessorsOutsideTheirRange) {
    TConnexion c;
    c.SetTubeResistance(3, 2, 7.5);
    ASSERT_EQ(c.TubeResistanceRowCount(), 4);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(c.GetTubeResistanceKey(r), 0);
    EXPECT_EQ(c.GetTubeResistance(3, 0), 0);
    EXPECT_EQ(c.GetTubeResistance(3, 2), 7.5);
    EXPECT_EQ(c.GetTubeResistance(3, 3), 0);
    EXPECT_EQ(c.GetTubeResistanceKey(4), -1);
    EXPECT_EQ(c.GetTubeResistanceKey(-1), -1);
    c.SetInteractionPointCount(-3);
    EXPECT_EQ(c.InteractionPointCount(), 0);
    c.SetInteractionPointN(0, 5); // ignored

    TBarre b;
    TDoubleXY at{1, 2};
    std::string text = "keep";
    b.GetSketchText(0, at, text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(at.X, 1);
    TSoudure w;
    for (double d : {10.0, 200.0, 10.0})
        w.AddDimension(d);
    EXPECT_EQ(w.GetDimension(2), 10);
    EXPECT_EQ(w.GetDimension(3), -1e99);
}

} // namespace
} // namespace veltrik
