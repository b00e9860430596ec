#include "model/TDarerozoruvivu.h"

#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "model/SectionFixtures.h"

namespace veltrik {
namespace {

constexpr int32_t kMarker = 0x5A5A5A5A;

// A curve stream of the version: one curve of two points, one 24-byte record in the second list, and one
// 88-byte block where the version holds the block list.
void WriteCurves(TRecordWriter& w, int32_t version)
{
    w.Int32(version);
    w.Int32(1);
    w.Double(900); // curve value
    if (version >= 106)
        w.Double(25); // start value
    if (version >= 109)
        w.Int32(4); // code
    w.Int32(2);
    for (double v : {0.0, 20.0, 60.0, 945.0})
        w.Double(v);
    if (version >= 116)
        w.Double(1100); // end value
    for (int list = 0; list < 4; ++list) {
        w.Int32(list == 1 ? 1 : 0);
        if (list == 1)
            w.WriteBytes(TBlock24{7}.data(), 24);
    }
    if (version >= 108) {
        w.Int32(1);
        w.WriteBytes(TBlock88{8}.data(), 88);
    }
}

// A fire stream of the version with a curve stream of its own version.
std::vector<uint8_t> FireOfVersion(int32_t version, int32_t curveVersion, bool forFile)
{
    TMemoryStream s;
    TStreamRecordWriter w(s);
    w.Int32(version);
    w.Double(30); // FireValue1
    TSectie section;
    section.SetName("fire section");
    section.WriteRecord(w, nullptr, TRecordBuild::LibraryModule);
    TMateriaal().WriteRecord(w, nullptr, TRecordBuild::LibraryModule);
    w.Byte(1);
    w.Byte(0);
    if (version >= 106) {
        w.Double(5);  // FireValue5
        w.Double(15); // CurveStartValue
    }
    if (version >= 110) {
        w.Double(6);
        w.Double(7);
    }
    if (version >= 112)
        w.Double(8);
    if (version >= 103) {
        WriteCurves(w, curveVersion);
        for (double v : {2.0, 3.0, 4.0})
            w.Double(v);
    }
    if (version >= 104) {
        w.Double(0.9);
        w.Double(0.8);
    }
    if (!forFile || version >= 105) {
        for (int k = 1; k <= 12; ++k)
            w.Double(k);
        w.Byte(1);
        w.Int32(1);
        w.WriteBytes(TBlock24{9}.data(), 24);
        w.Int32(0); // no polygons: the list stays as it was
    }
    w.Int32(kMarker);
    return s.Data();
}

void ExpectMarker(TStream& in)
{
    int32_t marker = 0;
    ASSERT_TRUE(in.ReadValue(marker));
    EXPECT_EQ(marker, kMarker);
}

TEST(TDarerozoruvivu, Version105HasNoLaterValuesAndItsCurvesNoStartValue)
{
    TMemoryStream in(FireOfVersion(105, 105, false));
    TStreamRecordReader r(in);
    TDarerozoruvivu fire;
    fire.Points.Polygons.push_back({{1, 2}});
    ASSERT_TRUE(fire.Read(r, 0));
    ExpectMarker(in);
    EXPECT_EQ(fire.FireValue1, 30);
    EXPECT_EQ(fire.FireSection->GetName(), "fire section");
    EXPECT_EQ(fire.FireFlag1, 1);
    EXPECT_EQ(fire.FireValue5, 0);
    EXPECT_EQ(fire.CurveStartValue, 0);
    EXPECT_EQ(fire.FireValue7, 20);
    EXPECT_EQ(fire.FireValue8, 20);
    ASSERT_EQ(fire.Curves.CurveList.size(), 1u);
    EXPECT_EQ(fire.Curves.CurveList[0].StartValue, 0);
    EXPECT_EQ(fire.Curves.CurveList[0].CurvePoints.size(), 2u);
    EXPECT_EQ(fire.FireValue4, 4);
    EXPECT_EQ(fire.FireFactor2, 0.8);
    EXPECT_EQ(fire.FireValues[11], 12);
    EXPECT_EQ(fire.Points.PointRecords.size(), 1u);
    EXPECT_EQ(fire.Points.Polygons.size(), 1u); // a stored count of 0 leaves the list
}

TEST(TDarerozoruvivu, CurveVersions)
{
    struct TCase {
        int32_t CurveVersion;
        double StartValue;
        int32_t Code;
        size_t Blocks;
        double EndValue;
    };
    // Older than 106: the start value comes from the fire data (15 for fire data of version 113).
    const TCase cases[] = {{105, 15, 0, 0, 0}, {108, 25, 0, 1, 0}, {109, 25, 4, 1, 0}, {116, 25, 4, 1, 1100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.CurveVersion);
        TMemoryStream in(FireOfVersion(113, c.CurveVersion, false));
        TStreamRecordReader r(in);
        TDarerozoruvivu fire;
        ASSERT_TRUE(fire.Read(r, 0));
        ExpectMarker(in);
        const TTemperatuurCurve& curve = fire.Curves.CurveList.at(0);
        EXPECT_EQ(curve.StartValue, c.StartValue);
        EXPECT_EQ(curve.CurveCode, c.Code);
        EXPECT_EQ(curve.EndValue, c.EndValue);
        EXPECT_EQ(fire.Curves.BlockList.size(), c.Blocks);
        EXPECT_EQ(fire.Curves.RecordLists[1].at(0)[0], 7);
        EXPECT_EQ(fire.FireValue8, 8);
    }
}

TEST(TDarerozoruvivu, BlockFileBelowVersion105StopsBeforeTheValuesAndPoints)
{
    test::TTempFolder folder;
    for (int32_t version : {104, 105}) {
        SCOPED_TRACE(version);
        const auto bytes = FireOfVersion(version, 105, true);
        const std::string path = folder.File("fire.bin");
        {
            BlockFile f;
            f.OpenWrite(path);
            f.WriteExact(bytes.data(), static_cast<int64_t>(bytes.size()));
        }
        BlockFile f;
        f.OpenRead(path);
        TFileRecordReader r(f);
        TDarerozoruvivu fire;
        ASSERT_TRUE(fire.Read(r, 0));
        int32_t marker = 0;
        ReadIntegerFromFile(f, marker);
        EXPECT_EQ(marker, kMarker);
        EXPECT_EQ(fire.FireValues[0], version >= 105 ? 1 : 0);
    }
}

TEST(TDarerozoruvivu, CopyReachesTheFireDataOfItsOwnSection)
{
    TDarerozoruvivu fire;
    fire.FireValue6 = 3;
    fire.Points.ValueList = {1, 2};
    auto inner = std::make_unique<TDarerozoruvivu>();
    inner->FireValue1 = 99;
    fire.FireSection->SetFireResistance(std::move(inner));
    TDarerozoruvivu copy;
    copy.Assign(fire);
    EXPECT_EQ(copy.FireValue6, 3);
    EXPECT_EQ(copy.Points.ValueList, fire.Points.ValueList);
    ASSERT_NE(copy.FireSection->GetFireResistance(), nullptr);
    EXPECT_NE(copy.FireSection->GetFireResistance(), fire.FireSection->GetFireResistance());
    EXPECT_EQ(copy.FireSection->GetFireResistance()->FireValue1, 99);
}

} // namespace
} // namespace veltrik
