// The settings block laid out byte by byte in the test, so that the writer and the reader are each held to
// the stored form on their own: a round trip cannot see two swapped fields or a version gate moved by one.
#include "model/TInstellingen.h"

#include <gtest/gtest.h>

#include <string>

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "base/BlockFile.h"

namespace veltrik {
namespace {

constexpr int32_t kCurrent = 523;

// Every field a value of its own; the integers differ in each of their four bytes so that a wrong width or
// byte order shows.
void Fill(TInstellingen& s)
{
    s.DrawHiddenLines = 0x11;
    s.BarAxesShown[0] = 0x21;
    s.BarAxesShown[1] = 0x22;
    s.BarAxesShown[2] = 0x23;
    s.LocalAxesShown[0] = 0x31;
    s.LocalAxesShown[1] = 0x32;
    s.LocalAxesShown[2] = 0x33;
    s.DragEnabled = 0x41;
    s.BarsOnlyBetweenNodes = 0x42;
    s.SaveResults = 0x43;
    s.LocalAxes.SetXName("p");
    s.LocalAxes.SetYName("qq");
    s.LocalAxes.SetZName("rrr");
    s.LocalAxes.SetConvention(0x51);
    s.GlobalAxes.SetXName("X1");
    s.GlobalAxes.SetYName("Y22");
    s.GlobalAxes.SetZName("Z333");
    s.GlobalAxes.SetXSign(1);
    s.GlobalAxes.SetYSign(-1);
    s.GlobalAxes.SetZSign(1);
    s.GlobalAxes.SetConvention(0x64);
    s.BlackBackground = 0x71;
    s.ShowCursorDistances = 0x72;
    s.KeepLoadGroupPairs = 0x73;
    s.SavedFileName = "frame-07.vlt";
    s.WorkOnActiveGrid = 0x82;
    s.ArrowStyle = 0x0A0B0C0D;
    s.SnapToObjects = 0x91;
    s.SnapDistance = 0x1A1B1C1D;
    s.GridColumnMode = 0x2A2B2C2D;
    s.NodeNamesShown[0] = 0xA1;
    s.NodeNamesShown[1] = 0xA2;
    s.NodeNamesShown[2] = 0xA3;
    s.DrawHiddenPartsDimmed = 0xB1;
    s.ShowNodes = 0xB2;
    s.SamePerspectiveAllViews = 0xB3;
    s.InfoAlongBarSlope = 0xC1;
    s.SectionHeight = 0x3A3B3C3D;
    s.BuildingType = 0x4A4B4C4D;
    s.LegacyOption = 0xD1;
    s.ResultTableMode = 0x5A5B5C5D;
    s.LegacyFlags[0] = 0xE1;
    s.LegacyFlags[1] = 0xE2;
    s.LegacyFlags[2] = 0xE3;
}

struct TBytes {
    std::string b;
    void Byte(int v) { b.push_back(static_cast<char>(v)); }
    void Int32(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<int>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    }
    void Str(const std::string& s)
    {
        Int32(static_cast<int32_t>(s.size()));
        b += s;
    }
};

// Which of the stored forms the bytes follow: the full block (model file, preferences file), the short one
// of the export to the older single-structure format, or what a reader of an older file meets (where the
// fields that came before 451 still had their own version limits).
enum class TForm { Full, Short, OlderFile };

// The block of Fill's values as the given version lays it out; each field is appended from the first version
// that holds it. RenderedView is stored as the byte 0x81.
std::string HandBuilt(int32_t version, TForm form)
{
    const bool older = form == TForm::OlderFile;
    const auto from = [&](int32_t first) { return version >= first; };
    const auto fromOlder = [&](int32_t first) { return !older || version >= first; };
    TBytes o;
    o.Byte(0x11);  // hidden lines drawn
    o.Byte(0x21);  // bar axes, views 1..3
    o.Byte(0x22);
    o.Byte(0x23);
    if (from(461)) {
        o.Byte(0x31);  // local axes shown, views 1..3
        o.Byte(0x32);
        o.Byte(0x33);
    }
    if (fromOlder(407)) {
        o.Byte(0x41);  // dragging
        o.Byte(0x42);  // bars only between nodes
    }
    if (fromOlder(408))
        o.Byte(0x43);  // results saved
    if (fromOlder(409)) {
        o.Int32(100);  // local axis names: their own version, three names, the convention
        o.Str("p");
        o.Str("qq");
        o.Str("rrr");
        o.Byte(0x51);
    }
    if (fromOlder(412)) {
        o.Int32(100);  // global axes: version, names, the three signs, the convention
        o.Str("X1");
        o.Str("Y22");
        o.Str("Z333");
        o.Byte(1);
        o.Byte(0);
        o.Byte(1);
        o.Byte(0x64);
    }
    if (fromOlder(413))
        o.Byte(0x71);  // black background
    if (fromOlder(414))
        o.Byte(0x72);  // cursor distances
    if (fromOlder(418))
        o.Byte(0x73);  // load group pairs kept
    if (fromOlder(451)) {
        o.Str("frame-07.vlt");
        o.Byte(0x81);  // rendered view
        o.Byte(0x82);  // work on the active grid
        o.Int32(0x0A0B0C0D);  // arrow style
    }
    if (from(463)) {
        o.Byte(0x91);  // snap to objects
        o.Int32(0x1A1B1C1D);  // snap distance
    }
    if (from(465))
        o.Int32(0x2A2B2C2D);  // grid column mode
    if (from(472)) {
        o.Byte(0xA1);  // node names, views 1..3
        o.Byte(0xA2);
        o.Byte(0xA3);
    }
    if (from(483)) {
        o.Byte(0xB1);  // hidden parts dimmed
        o.Byte(0xB2);  // nodes shown
        o.Byte(0xB3);  // one perspective for all views
    }
    if (from(487))
        o.Byte(0xC1);  // information along the bar slope
    if (from(488))
        o.Int32(0x3A3B3C3D);  // section height
    if (form != TForm::Short) {
        o.Int32(0x4A4B4C4D);  // building type closes the full block
        return o.b;
    }
    if (from(489))
        o.Byte(0xD1);  // legacy option
    if (from(490))
        o.Int32(0x5A5B5C5D);  // result table mode
    if (from(515)) {
        o.Byte(0xE1);  // legacy flags
        o.Byte(0xE2);
        o.Byte(0xE3);
    }
    return o.b;
}

// The versions just below and at each limit where the layout changes, and the current one.
const int32_t kWriterVersions[] = {451, 460, 461, 462, 463, 464, 465, 471, 472, 482, 483,
                                   486, 487, 488, 489, 490, 514, 515, kCurrent};
const int32_t kReaderVersions[] = {406, 407, 408, 409, 411, 412, 413, 414, 417, 418, 450, 451, 460, 461, 462,
                                   463, 464, 465, 471, 472, 482, 483, 486, 487, 488, 489, 514, 515, kCurrent};

TEST(SettingsBlockLayout, TheWriterPutsEveryFieldAtItsByteOffset)
{
    test::TTempFolder dir;
    TInstellingen s;
    Fill(s);
    s.SetRenderedView(0x81);
    for (const bool full : {true, false}) {
        for (const int32_t version : kWriterVersions) {
            SCOPED_TRACE(testing::Message() << (full ? "full " : "short ") << version);
            {
                BlockFile f;
                f.OpenWrite(dir.File("w.bin"));
                s.WriteToFile(f, version, full);
            }
            EXPECT_EQ(test::ReadFileBytes(dir.File("w.bin")), HandBuilt(version, full ? TForm::Full : TForm::Short));
        }
    }
}

// What a read leaves: the fixture's value for every field the version holds, the value the object had before
// for every other one.
void ExpectRead(const TInstellingen& r, int32_t v)
{
    TInstellingen before;  // the defaults the reader starts from in this test
    TInstellingen filled;
    Fill(filled);
    const auto pick = [&](bool stored, auto TInstellingen::*field) {
        return stored ? filled.*field : before.*field;
    };
    EXPECT_EQ(r.DrawHiddenLines, 0x11);
    EXPECT_EQ(r.BarAxesShown[0], 0x21);
    EXPECT_EQ(r.BarAxesShown[1], 0x22);
    EXPECT_EQ(r.BarAxesShown[2], 0x23);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.LocalAxesShown[i], v >= 461 ? filled.LocalAxesShown[i] : before.LocalAxesShown[i]) << i;
        EXPECT_EQ(r.NodeNamesShown[i], v >= 472 ? filled.NodeNamesShown[i] : before.NodeNamesShown[i]) << i;
        EXPECT_EQ(r.LegacyFlags[i], before.LegacyFlags[i]) << i;  // never read
    }
    EXPECT_EQ(r.DragEnabled, pick(v >= 407, &TInstellingen::DragEnabled));
    EXPECT_EQ(r.BarsOnlyBetweenNodes, pick(v >= 407, &TInstellingen::BarsOnlyBetweenNodes));
    EXPECT_EQ(r.SaveResults, pick(v >= 408, &TInstellingen::SaveResults));
    const TLokaleAs& local = v >= 409 ? filled.LocalAxes : before.LocalAxes;
    EXPECT_EQ(r.LocalAxes.XName(), local.XName());
    EXPECT_EQ(r.LocalAxes.YName(), local.YName());
    EXPECT_EQ(r.LocalAxes.ZName(), local.ZName());
    EXPECT_EQ(r.LocalAxes.Convention(), local.Convention());
    const TGlobaleAs& global = v >= 412 ? filled.GlobalAxes : before.GlobalAxes;
    EXPECT_EQ(r.GlobalAxes.XName(), global.XName());
    EXPECT_EQ(r.GlobalAxes.YName(), global.YName());
    EXPECT_EQ(r.GlobalAxes.ZName(), global.ZName());
    EXPECT_EQ(r.GlobalAxes.XSign(), global.XSign());
    EXPECT_EQ(r.GlobalAxes.YSign(), global.YSign());
    EXPECT_EQ(r.GlobalAxes.ZSign(), global.ZSign());
    EXPECT_EQ(r.GlobalAxes.Convention(), global.Convention());
    EXPECT_EQ(r.BlackBackground, pick(v >= 413, &TInstellingen::BlackBackground));
    EXPECT_EQ(r.BlackBackgroundView[1], r.BlackBackground);  // the views follow the general flag
    EXPECT_EQ(r.ShowCursorDistances, pick(v >= 414, &TInstellingen::ShowCursorDistances));
    EXPECT_EQ(r.KeepLoadGroupPairs, pick(v >= 418, &TInstellingen::KeepLoadGroupPairs));
    EXPECT_EQ(r.SavedFileName, pick(v >= 451, &TInstellingen::SavedFileName));
    EXPECT_EQ(r.GetRenderedView(), 0);  // rendering is always off after a read
    EXPECT_EQ(r.WorkOnActiveGrid, pick(v >= 451, &TInstellingen::WorkOnActiveGrid));
    EXPECT_EQ(r.ArrowStyle, pick(v >= 451, &TInstellingen::ArrowStyle));
    EXPECT_EQ(r.SnapToObjects, pick(v >= 463, &TInstellingen::SnapToObjects));
    EXPECT_EQ(r.SnapDistance, pick(v >= 463, &TInstellingen::SnapDistance));
    EXPECT_EQ(r.GridColumnMode, pick(v >= 465, &TInstellingen::GridColumnMode));
    EXPECT_EQ(r.DrawHiddenPartsDimmed, pick(v >= 483, &TInstellingen::DrawHiddenPartsDimmed));
    EXPECT_EQ(r.ShowNodes, pick(v >= 483, &TInstellingen::ShowNodes));
    EXPECT_EQ(r.SamePerspectiveAllViews, pick(v >= 483, &TInstellingen::SamePerspectiveAllViews));
    EXPECT_EQ(r.InfoAlongBarSlope, pick(v >= 487, &TInstellingen::InfoAlongBarSlope));
    EXPECT_EQ(r.SectionHeight, pick(v >= 488, &TInstellingen::SectionHeight));
    EXPECT_EQ(r.BuildingType, filled.BuildingType);
    EXPECT_EQ(r.LegacyOption, before.LegacyOption);  // only in the short block, which is never read here
    EXPECT_EQ(r.ResultTableMode, before.ResultTableMode);
    EXPECT_EQ(r.SpareInteger, before.SpareInteger);
}

TEST(SettingsBlockLayout, TheReaderTakesEveryFieldFromItsByteOffset)
{
    test::TTempFolder dir;
    for (const int32_t version : kReaderVersions) {
        SCOPED_TRACE(version);
        test::WriteFileBytes(dir.File("r.bin"), HandBuilt(version, TForm::OlderFile) + "X");
        BlockFile f;
        f.OpenRead(dir.File("r.bin"));
        TInstellingen read;
        // A field read from the wrong version on runs past the end: shown per version, the loop goes on.
        EXPECT_NO_THROW(read.ReadFromFile(f, version));
        EXPECT_EQ(f.Remaining(), 1) << "the block ends where its last field ends";
        ExpectRead(read, version);
    }
}

}  // namespace
}  // namespace veltrik
