#include "project/TBeam.h"
#include "project/TNode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "../model/ModelFixture.h"
#include "model/BarOrientation.h"
#include "model/TableEditing.h"
#include "model/TSectie.h"

namespace veltrik {
namespace {

using NodeSnapshot = test::ModelFixture;
using BarSnapshot = test::ModelFixture;

TNodeLoadItemData NodeLoad(char kind, double x, double y, double z)
{
    TNodeLoadItemData d{};
    d.Kind = kind;
    d.ValueX = DoubleToReal48(x);
    d.ValueY = DoubleToReal48(y);
    d.ValueZ = DoubleToReal48(z);
    return d;
}

TBarLoadItemData BarLoad(char kind, double a, double b, double c, double d, double e)
{
    TBarLoadItemData item{};
    item.Kind = kind;
    item.Value1 = DoubleToReal48(a);
    item.Value2 = DoubleToReal48(b);
    item.Value3 = DoubleToReal48(c);
    item.Value4 = DoubleToReal48(d);
    item.Value5 = DoubleToReal48(e);
    return item;
}

std::unique_ptr<TNodeRecord> RoundTrip(const TNodeRecord& source)
{
    TNode node;
    node.LoadFromRecord(source);
    TNodeRecord* table[2] = {};
    InitNodeRecord(table, 1);
    node.SaveToRecord(*table[1]);
    return std::unique_ptr<TNodeRecord>(table[1]);
}

TEST_F(NodeSnapshot, CarriedFieldsComeBackAndSupportPairsFollowTheirRules)
{
    TNodeRecord r;
    r.X = 1.25;
    r.Y = -2.5;
    r.Z = 3.75;
    auto* image = reinterpret_cast<uint8_t*>(&r.Data());
    for (int i = 24; i < 126; ++i)
        image[i] = static_cast<uint8_t>(i * 7 + 1);
    const double supports[6] = {-1.0, 0.0, 2500.0, -1.0, 1e-12, 75.5};
    std::copy(std::begin(supports), std::end(supports), r.Support);
    const uint8_t pairs[6] = {1, 0, 0, 1, 1, 1};
    std::copy(std::begin(pairs), std::end(pairs), r.OneSided);
    r.WorkCounter = 4711;
    r.Mass = 12.5;
    image[126] = 9; // not carried: a fresh record's zero comes back
    image[200] = 9;

    const auto back = RoundTrip(r);
    EXPECT_EQ(back->X, 1.25);
    EXPECT_EQ(back->Y, -2.5);
    EXPECT_EQ(back->Z, 3.75);
    const auto* got = reinterpret_cast<const uint8_t*>(&back->Data());
    EXPECT_EQ(std::memcmp(got + 24, image + 24, 102), 0) << "projections and flag bytes 24..125";
    const double expected[6] = {-1.0, 0.0, 2500.0, -1.0, 0.0, 75.5};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(back->Support[k], expected[k]) << "support " << k;
    // (1, 0) and (0, 1) stay; a pair with both bytes set comes back cleared.
    const uint8_t expectedPairs[6] = {1, 0, 0, 1, 0, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(back->OneSided[k], expectedPairs[k]) << "pair byte " << k;
    EXPECT_EQ(back->WorkCounter, 4711);
    EXPECT_EQ(back->Mass, 12.5);
    EXPECT_EQ(got[126], 0);
    EXPECT_EQ(got[200], 0);
}

TEST_F(NodeSnapshot, LoadsKeepOrderValuesAndKindLetters)
{
    TNodeRecord r;
    AppendToChain(r.LoadChain[0], NodeLoad('p', 1.5, -2.25, 1e-7));
    AppendToChain(r.LoadChain[0], NodeLoad('m', 3, 4, 5));
    AppendToChain(r.LoadChain[0], NodeLoad('v', 0.001, 0, 0));
    AppendToChain(r.LoadChain[0], NodeLoad('x', 7, 8, 9)); // unknown kinds are forces
    AppendToChain(r.LoadChain[49], NodeLoad('m', -1, 0, 1));
    r.LoadChain[0]->SubKind = 5;
    r.LoadChain[0]->Tag = 99;

    const auto back = RoundTrip(r);
    const char kinds[] = {'p', 'm', 'v', 'p'};
    const TNodeLoadItem* a = r.LoadChain[0];
    const TNodeLoadItem* b = back->LoadChain[0];
    for (char kind : kinds) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Kind, kind);
        EXPECT_EQ(b->ValueX, a->ValueX);
        EXPECT_EQ(b->ValueY, a->ValueY);
        EXPECT_EQ(b->ValueZ, a->ValueZ);
        EXPECT_EQ(b->Tag, 0);
        EXPECT_EQ(b->SubKind, 0);
        a = a->Next;
        b = b->Next;
    }
    EXPECT_EQ(b, nullptr);
    ASSERT_EQ(ChainLength(back->LoadChain[49]), 1);
    EXPECT_EQ(back->LoadChain[49]->Kind, 'm');
    for (int g = 1; g < 49; ++g)
        EXPECT_EQ(back->LoadChain[g], nullptr);
}

// A bar record with every carried field set to a value of its own.
std::unique_ptr<TBarRecord> FullBar()
{
    auto r = std::make_unique<TBarRecord>();
    r->StartNode = 1;
    r->EndNode = 2;
    r->Visible = 0;
    r->Mirrored = 1;
    r->Selected[0] = 1;
    r->Selected[1] = 2;
    r->Selected[2] = 3;
    r->WorkFlag = 4;
    r->RebarState = 7;
    r->TorsionRelease[0] = 11;
    r->TorsionRelease[1] = 12;
    r->BendingReleaseY[0] = 13;
    r->BendingReleaseY[1] = 14;
    r->BendingReleaseZ[0] = 15;
    r->BendingReleaseZ[1] = 16;
    r->TieRodState = 3;
    r->Tapered = 1;
    r->TaperKind = 2;
    r->TaperStart = 300;
    r->TaperEnd = 200;
    r->MemberNumber = 17;
    r->DesignType = 4;
    r->InsertionPoint = 7;
    r->ConnectionKind[0] = 2;
    r->ConnectionKind[1] = 3;
    r->LengthBasis = 0b0101;
    r->LateralLengthPositive = -0.5;
    r->LateralLengthNegative = 2.5;
    r->EccentricityY = 12.5;
    r->EccentricityZ = -4;
    r->RotationAngle = 0.3;
    auto section = test::MakeRectangle("R100x200", 100, 200);
    r->Section = section->ToFixedRecord();
    r->BucklingLengthY = 4.5;
    r->BucklingLengthZ = -1.0;
    r->LateralLength = 3.25;
    r->LateralFactorK = 0.7;
    r->LateralFactorKw = 0.8;
    r->AxialRelease[0] = 21;
    r->AxialRelease[1] = 22;
    r->ShearReleaseY[0] = 23;
    r->ShearReleaseY[1] = 24;
    r->ShearReleaseZ[0] = 25;
    r->ShearReleaseZ[1] = 26;
    r->OrientationPoint[0] = 5;
    r->OrientationPoint[1] = 6;
    r->OrientationPoint[2] = 7;
    AppendToChain(r->LoadChain[2], BarLoad('P', 0.5, 1, -10, 0, 0));
    AppendToChain(r->LoadChain[2], BarLoad('q', 0, 4, -2, -3, 1));
    AppendToChain(r->LoadChain[2], BarLoad(' ', 1, 2, 3, 4, 5));
    return r;
}

std::unique_ptr<TBarRecord> RoundTrip(const TBarRecord& source, const TNodeRecord& a, const TNodeRecord& b)
{
    TBeam beam;
    beam.LoadFromRecord(source, &a, &b);
    TBarRecord* table[2] = {};
    InitBarRecord(table, 1);
    beam.SaveToRecord(*table[1], a.X, a.Y, a.Z, b.X, b.Y, b.Z);
    return std::unique_ptr<TBarRecord>(table[1]);
}

TEST_F(BarSnapshot, CarriedFieldsComeBackUnchanged)
{
    TNodeRecord a, b;
    b.X = 4;
    auto r = FullBar();
    r->Section.Bytes[TFixedSectionRecord::kImposedClassY] = 2;
    const auto back = RoundTrip(*r, a, b);

    // The whole data part is equal, apart from the two imposed-class bytes that a restore clears.
    TBarRecord expected(*r);
    expected.Section.Bytes[TFixedSectionRecord::kImposedClassY] = 0;
    EXPECT_EQ(std::memcmp(&back->Data(), &expected.Data(), sizeof(TBarData)), 0);
    EXPECT_EQ(back->SectionObject, nullptr);
    const TBarLoadItem* x = r->LoadChain[2];
    const TBarLoadItem* y = back->LoadChain[2];
    for (; x && y; x = x->Next, y = y->Next) {
        EXPECT_EQ(y->Kind, x->Kind);
        EXPECT_EQ(std::memcmp(&y->Value1, &x->Value1, 30), 0);
        EXPECT_EQ(y->Tag, 0);
    }
    EXPECT_EQ(x, nullptr);
    EXPECT_EQ(y, nullptr);
}

TEST_F(BarSnapshot, HingeRulesAndOrientationPoint)
{
    TNodeRecord a, b;
    a.X = 1;
    a.Y = 2;
    b.X = 1;
    b.Y = 2;
    b.Z = 5;
    struct Case {
        const char* name;
        uint8_t tieRod;
        int32_t kindA;
        bool zeroPoint;
    };
    const Case cases[] = {
        {"tie rod makes the axial and shear springs rigid", 1, 2, false},
        {"an unknown connection kind becomes 0", 0, 9, false},
        {"a missing orientation point is computed", 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = FullBar();
        r->TieRod = c.tieRod;
        r->ConnectionKind[0] = c.kindA;
        if (c.zeroPoint)
            std::fill(std::begin(r->OrientationPoint), std::end(r->OrientationPoint), 0.0);
        const auto back = RoundTrip(*r, a, b);
        for (int e = 0; e < 2; ++e) {
            EXPECT_EQ(back->AxialRelease[e], c.tieRod ? RigidEndSpring : r->AxialRelease[e]);
            EXPECT_EQ(back->ShearReleaseY[e], c.tieRod ? RigidEndSpring : r->ShearReleaseY[e]);
            EXPECT_EQ(back->ShearReleaseZ[e], c.tieRod ? RigidEndSpring : r->ShearReleaseZ[e]);
            EXPECT_EQ(back->TorsionRelease[e], r->TorsionRelease[e]);
        }
        EXPECT_EQ(back->TieRod, c.tieRod);
        EXPECT_EQ(back->ConnectionKind[0], c.kindA <= 3 ? c.kindA : 0);
        double px = 5, py = 6, pz = 7;
        if (c.zeroPoint)
            ComputeOrientationPointXYZ(1, 2, 0, 1, 2, 5, 0.3, px, py, pz);
        EXPECT_EQ(back->OrientationPoint[0], px);
        EXPECT_EQ(back->OrientationPoint[1], py);
        EXPECT_EQ(back->OrientationPoint[2], pz);
        if (c.zeroPoint) {
            EXPECT_FALSE(px == 0 && py == 0 && pz == 0);
        }
    }
}

TEST_F(BarSnapshot, ResetValuesAndFreshRecord)
{
    TBeam beam;
    EXPECT_EQ(beam.Visible, 1);
    EXPECT_EQ(beam.LateralPositive, 1.0);
    EXPECT_EQ(beam.LateralFactorKw, 1.0);
    EXPECT_EQ(beam.Concrete.Value, 255);
    EXPECT_EQ(beam.Hinge.AxialSpringsB[2], RigidEndSpring);
    EXPECT_EQ(beam.MaterialKind(), 0);

    TBarRecord* table[2] = {};
    InitBarRecord(table, 1);
    std::unique_ptr<TBarRecord> fresh(table[1]);
    EXPECT_EQ(fresh->Visible, 1);
    EXPECT_EQ(fresh->RebarState, 255);
    EXPECT_EQ(fresh->InsertionPoint, 5);
    EXPECT_EQ(fresh->BucklingLengthY, 0.0);
    EXPECT_EQ(fresh->LateralLengthPositive, 0.0);
    EXPECT_EQ(fresh->LateralFactorK, 1.0);
    EXPECT_EQ(fresh->BendingReleaseZ[1], RigidEndSpring);
    TFixedSectionRecord empty;
    SetEmptyFixedSection(empty);
    EXPECT_EQ(fresh->Section, empty);

    TNodeRecord a, b;
    beam.LoadFromRecord(*fresh, &a, &b);
    EXPECT_EQ(beam.MaterialKind(), 0) << "a bar without section";
    auto r = FullBar();
    beam.LoadFromRecord(*r, &a, &b);
    EXPECT_EQ(beam.MaterialKind(), 1);
    TBeam copy;
    copy.Assign(beam);
    EXPECT_EQ(copy.MaterialKind(), 1);
    EXPECT_EQ(copy.Loads[2].size(), 3u);
    EXPECT_EQ(copy.LengthBasis, 0b0101);
}

} // namespace
} // namespace veltrik
