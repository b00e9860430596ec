#include "exchange/TDXFOutPUT.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <stdexcept>

#include "EnglishTexts.h"
#include "DxfReadBack.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "base/TNetwerkSaveOpenObject.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using test::DxfGroups;
using test::TDxfGroup;

// The groups of one table (from its TABLE to its ENDTAB).
std::vector<TDxfGroup> TableGroups(const std::string& text, const std::string& table)
{
    const std::vector<TDxfGroup> all = DxfGroups(text);
    std::vector<TDxfGroup> out;
    bool in = false;
    for (size_t i = 0; i < all.size(); ++i) {
        if (!in && all[i].Code == 0 && all[i].Value == "TABLE" && i + 1 < all.size() && all[i + 1].Value == table)
            in = true;
        if (in)
            out.push_back(all[i]);
        if (in && all[i].Code == 0 && all[i].Value == "ENDTAB")
            break;
    }
    return out;
}

// The groups as "code=value" lines, the easiest form to compare whole.
std::string Joined(const std::vector<TDxfGroup>& groups)
{
    std::string s;
    for (const TDxfGroup& g : groups)
        s += std::to_string(g.Code) + "=" + g.Value + "\n";
    return s;
}

// The text of the ENTITIES section between its head and ENDSEC.
std::string EntitiesText(const std::string& file)
{
    const std::string head = "  2\r\nENTITIES\r\n";
    const size_t a = file.find(head) + head.size();
    return file.substr(a, file.rfind("  0\r\nENDSEC\r\n") - a);
}

TDXFOutPUT WriterWithDesignTypes(std::vector<TDXFOutPUT::TDefaultLayer> types)
{
    TDXFOutPUT w;
    w.SetDefaultLayerSource([types] { return types; });
    return w;
}

TEST(TDXFOutPUT, GroupsAreCodeInThreeColumnsThenTheValue)
{
    TDXFOutPUT w = WriterWithDesignTypes({});
    const std::string text = w.FileText(WriteNoBlocks, [](TDXFOutPUT& o) {
        o.WriteGroup(0, "A");
        o.WriteGroup(10, "");
        o.WriteGroup(210, "b");
        o.WriteGroupInt(70, -3);
        o.WriteGroupReal(40, 2.5);
        o.WriteGroupReal(41, 0);
        o.WriteGroupReal(42, -0.0);
        o.WriteGroupReal(43, -1234567.125);
        o.WriteGroupReal(44, 1.0 / 3.0);
        o.WriteGroup(-1, "own");
    });
    EXPECT_EQ(EntitiesText(text), "  0\r\nA\r\n 10\r\n0\r\n210\r\nb\r\n 70\r\n-3\r\n 40\r\n2.5000000000\r\n"
                                  " 41\r\n0.0000000000\r\n 42\r\n0.0000000000\r\n 43\r\n-1234567.1250000000\r\n"
                                  " 44\r\n0.3333333333\r\nown\r\n");
    // The header lines carry their own codes, blanks and all; the file ends in EOF and CR LF.
    EXPECT_EQ(text.rfind("  0\r\nSECTION\r\n  2\r\nHEADER\r\n9\r\n$ACADVER\r\n 1\r\nAC1004\r\n9\r\n$INSBASE\r\n", 0), 0u);
    EXPECT_NE(text.find("9\r\n$INSBASE\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n9\r\n$EXTMIN\r\n"), std::string::npos);
    EXPECT_NE(text.find("9\r\n$DIMBLK\r\n1\r\n \r\n9\r\n$DIMASO\r\n"), std::string::npos);
    EXPECT_NE(text.find("9\r\n$USERR5\r\n 40\r\n0.0\r\n  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nTABLES\r\n"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 18), "ENDSEC\r\n  0\r\nEOF\r\n");
}

TEST(TDXFOutPUT, TemplateFieldsSplitAtTheFirstComma)
{
    struct Case {
        const char* s;
        const char* field;
        const char* rest;
    } cases[] = {
        {"a,b,c", "a", "b,c"}, {" 10,0.0", " 10", "0.0"}, {"last", "last", ""}, {",x", "", "x"}, {"", "kept", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        std::string s = c.s, field = "kept";
        TDXFOutPUT::SplitFirstField(s, field);
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(s, c.rest);
    }
    EXPECT_EQ(TDXFOutPUT::TemplateCount(280), 102);
    EXPECT_EQ(TDXFOutPUT::TemplateLine(280, 51), "9,$DIMBLK,1, ");
    EXPECT_EQ(TDXFOutPUT::TemplateLine(292, 8).substr(0, 7), "BORDER,");
    EXPECT_EQ(TDXFOutPUT::TemplateLine(292, 0), "9");
}

TEST(TDXFOutPUT, LayerTableFromDesignTypesOrTheListedLayers)
{
    {
        SCOPED_TRACE("no layers, no design types");
        TDXFOutPUT w = WriterWithDesignTypes({});
        EXPECT_EQ(Joined(TableGroups(w.FileText(WriteNoBlocks, WriteNoBlocks), "LAYER")),
                  "0=TABLE\n2=LAYER\n70=1\n0=LAYER\n2=0\n70=0\n62=7\n6=CONTINUOUS\n0=ENDTAB\n");
    }
    {
        SCOPED_TRACE("two design types");
        TDXFOutPUT w = WriterWithDesignTypes({{"Hoofd liggers", 1}, {"Kolom", 9}});
        EXPECT_EQ(Joined(TableGroups(w.FileText(WriteNoBlocks, WriteNoBlocks), "LAYER")),
                  "0=TABLE\n2=LAYER\n70=3\n0=LAYER\n2=0\n70=0\n62=7\n6=CONTINUOUS\n"
                  "0=LAYER\n2=Hoofd_liggers\n70=0\n62=5\n6=CONTINUOUS\n"
                  "0=LAYER\n2=Kolom\n70=0\n62=3\n6=CONTINUOUS\n0=ENDTAB\n");
    }
    {
        SCOPED_TRACE("listed layers replace the design types");
        TDXFOutPUT w = WriterWithDesignTypes({{"Kolom", 9}});
        w.AddLayer("Staven", 0, true);
        w.AddLayer("STAVEN", 3, false); // the same name in other letters: ignored
        w.AddLayer("Tekst secties", 2, false);
        ASSERT_EQ(w.Layers().size(), 2u);
        EXPECT_EQ(w.Layers()[0].Name, "Staven");
        EXPECT_EQ(Joined(TableGroups(w.FileText(WriteNoBlocks, WriteNoBlocks), "LAYER")),
                  "0=TABLE\n2=LAYER\n70=3\n0=LAYER\n2=0\n70=0\n62=7\n6=CONTINUOUS\n"
                  "0=LAYER\n2=Staven\n70=0\n62=7\n6=CONTINUOUS\n"
                  "0=LAYER\n2=Tekst_secties\n70=1\n62=2\n6=CONTINUOUS\n0=ENDTAB\n");
    }
    // The program's sixteen colours on the DXF colours.
    const int expected[17] = {7, 5, 5, 7, 7, 4, 4, 4, 3, 3, 3, 2, 2, 6, 6, 1, 1};
    for (int c = 0; c <= 16; ++c)
        EXPECT_EQ(TDXFOutPUT::DxfColourOf(c), expected[c]) << c;
    EXPECT_EQ(TDXFOutPUT::DxfColourOf(17), 7);
}

TEST(TDXFOutPUT, LineTypeStyleAndViewTables)
{
    TDXFOutPUT w = WriterWithDesignTypes({});
    const std::string text = w.FileText(WriteNoBlocks, WriteNoBlocks);
    const std::string ltype = Joined(TableGroups(text, "LTYPE"));
    EXPECT_EQ(ltype.rfind("0=TABLE\n2=LTYPE\n70=7\n0=LTYPE\n2=CONTINUOUS\n70=0\n3=Solid line\n72=65\n73=0\n"
                                    "40=0\n0=LTYPE\n2=DOT\n70=0\n3=.....", 0), 0u);
    EXPECT_NE(ltype.find("73=2\n40=0.25\n49=0\n49=-0.25\n0=LTYPE\n2=HIDDEN\n"), std::string::npos);
    EXPECT_NE(ltype.find("2=CENTER\n70=0\n3=____ _ ____ _ ____ _ ____ _ ____ _ ____ _ ____\n72=65\n73=4\n40=2.0\n"
                         "49=1.25\n49=-0.25\n49=0.25\n49=-0.25\n0=ENDTAB\n"),
              std::string::npos);
    size_t entries = 0;
    for (size_t at = ltype.find("0=LTYPE\n"); at != std::string::npos; at = ltype.find("0=LTYPE\n", at + 1))
        ++entries;
    EXPECT_EQ(entries, 7u);
    EXPECT_EQ(Joined(TableGroups(text, "STYLE")), "0=TABLE\n2=STYLE\n70=5\n0=STYLE\n2=STANDARD\n70=0\n40=0.0\n"
                                                 "41=1.0\n50=0.0\n71=0\n42=0.2\n3=TXT\n0=ENDTAB\n");
    EXPECT_EQ(Joined(TableGroups(text, "VIEW")), "0=TABLE\n2=VIEW\n70=5\n0=ENDTAB\n");
}

TEST(TDXFOutPUT, EntitiesWriteTheirGroupsExactly)
{
    struct Case {
        const char* name;
        std::function<void(TDXFOutPUT&)> draw;
        const char* groups;
    };
    const std::vector<Case> cases = {
        {"arc in the drawing's y-z plane",
         [](TDXFOutPUT& o) {
             entityOptionsRec e;
             TDXFOutPUT::DefaultEntityOptions(e);
             o.WriteArc("L", {1, 2, 3}, 0.5, 10, 20, e, false);
         },
         "  0\r\nARC\r\n  8\r\nL\r\n  6\r\nBYLAYER\r\n 10\r\n2.0000000000\r\n 20\r\n3.0000000000\r\n 30\r\n1.0000000000\r\n"
         " 40\r\n0.5000000000\r\n 50\r\n10.0000000000\r\n 51\r\n20.0000000000\r\n210\r\n1.0000000000\r\n"
         "220\r\n0.0000000000\r\n230\r\n0.0000000000\r\n"},
        {"circle in world axes, empty layer",
         [](TDXFOutPUT& o) {
             entityOptionsRec e;
             o.WriteCircle("", {1, 2, 3}, 2, e, true);
         },
         "  0\r\nCIRCLE\r\n  8\r\n0\r\n  6\r\nBYLAYER\r\n 10\r\n1.0000000000\r\n 20\r\n2.0000000000\r\n 30\r\n3.0000000000\r\n"
         " 40\r\n2.0000000000\r\n"},
        {"neutral text options write no optional groups",
         [](TDXFOutPUT& o) {
             entityOptionsRec e;
             txtOptionsRec t;
             TDXFOutPUT::SetTextOptions("STANDARD", 0, 0, 0, 1, 0, 9, 9, 9, t);
             o.WriteText("T", {1, 2, 0}, 0.25, "IPE 200", t, e, true);
         },
         "  0\r\nTEXT\r\n  8\r\nT\r\n  6\r\nBYLAYER\r\n 10\r\n1.0000000000\r\n 20\r\n2.0000000000\r\n 30\r\n0.0000000000\r\n"
         " 40\r\n0.2500000000\r\n  1\r\nIPE 200\r\n"},
        {"text with every option, off the world axes",
         [](TDXFOutPUT& o) {
             entityOptionsRec e;
             txtOptionsRec t;
             TDXFOutPUT::SetTextOptions("ROMAN", 2, 90, 15, 0.8, 1, 4, 5, 6, t);
             o.WriteText("T", {1, 2, 3}, 1, "a", t, e, false);
         },
         "  0\r\nTEXT\r\n  8\r\nT\r\n  6\r\nBYLAYER\r\n 10\r\n2.0000000000\r\n 20\r\n3.0000000000\r\n 30\r\n1.0000000000\r\n"
         " 40\r\n1.0000000000\r\n  1\r\na\r\n 50\r\n90.0000000000\r\n 51\r\n15.0000000000\r\n 41\r\n0.8000000000\r\n"
         "  7\r\nROMAN\r\n 71\r\n2\r\n 72\r\n1\r\n 11\r\n5.0000000000\r\n 21\r\n6.0000000000\r\n 31\r\n4.0000000000\r\n"
         "210\r\n1.0000000000\r\n220\r\n0.0000000000\r\n230\r\n0.0000000000\r\n"},
        {"options made after the layer table leave line type and colour to the layer",
         [](TDXFOutPUT& o) {
             entityOptionsRec e;
             o.SetEntityOptions("DOT", 3, 1e-9, 2, e);
             o.WriteLine("L", {0, 0, 0}, {1, 1, 0}, e);
         },
         "  0\r\nLINE\r\n  8\r\nL\r\n 39\r\n2.0000000000\r\n 10\r\n0.0000000000\r\n 20\r\n0.0000000000\r\n"
         " 30\r\n0.0000000000\r\n 11\r\n1.0000000000\r\n 21\r\n1.0000000000\r\n 31\r\n0.0000000000\r\n"},
        {"polyline, vertices and its end",
         [](TDXFOutPUT& o) {
             entityOptionsRec e;
             o.BeginPolyline("P", 9, 0, 0, e);
             vertexOptionsRec v;
             TDXFOutPUT::DefaultVertexOptions(v);
             o.WriteVertex("P", {1, 2, 0}, v);
             TDXFOutPUT::SetVertexOptions(1, v, 0.5, 0.1, 0.2, 30);
             o.WriteVertex("P", {3, 4, 0}, v);
             o.EndPolyline();
         },
         "  0\r\nPOLYLINE\r\n  8\r\nP\r\n  6\r\nBYLAYER\r\n 66\r\n1\r\n 10\r\n0.0000000000\r\n 20\r\n0.0000000000\r\n"
         " 30\r\n0.0000000000\r\n 70\r\n9\r\n 40\r\n0.0000000000\r\n 41\r\n0.0000000000\r\n"
         "  0\r\nVERTEX\r\n  8\r\nP\r\n 10\r\n1.0000000000\r\n 20\r\n2.0000000000\r\n 30\r\n0.0000000000\r\n"
         "  0\r\nVERTEX\r\n  8\r\nP\r\n 10\r\n3.0000000000\r\n 20\r\n4.0000000000\r\n 30\r\n0.0000000000\r\n"
         " 42\r\n0.5000000000\r\n 70\r\n1\r\n 40\r\n0.1000000000\r\n 41\r\n0.2000000000\r\n 50\r\n30.0000000000\r\n"
         "  0\r\nSEQEND\r\n"},
        {"line ends and control characters in a layer or text become blanks; text in Windows-1252",
         [](TDXFOutPUT& o) {
             entityOptionsRec e;
             e.LineType = "BYBLOCK";
             txtOptionsRec t;
             o.WriteText("A\r\nB", {0, 0, 0}, 1, "\xC3\x98 12\n\t\x01x", t, e, true);
         },
         "  0\r\nTEXT\r\n  8\r\nA  B\r\n 10\r\n0.0000000000\r\n 20\r\n0.0000000000\r\n 30\r\n0.0000000000\r\n"
         " 40\r\n1.0000000000\r\n  1\r\n\xD8 12   x\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDXFOutPUT w = WriterWithDesignTypes({});
        EXPECT_EQ(EntitiesText(w.FileText(WriteNoBlocks, c.draw)), c.groups);
    }
}

TEST(TDXFOutPUT, EntityOptionsBeforeAndAfterTheLayerTable)
{
    TDXFOutPUT w = WriterWithDesignTypes({});
    entityOptionsRec e;
    w.SetEntityOptions("DOT", 3, 0, 0, e);
    EXPECT_EQ(e.LineType, "DOT");
    EXPECT_EQ(e.Colour, 3);
    w.FileText(WriteNoBlocks, [](TDXFOutPUT& o) {
        entityOptionsRec inside;
        o.SetEntityOptions("DOT", 3, 0.5, 0, inside);
        EXPECT_EQ(inside.LineType, "BYBLOCK");
        EXPECT_EQ(inside.Colour, 0);
        EXPECT_EQ(inside.Elevation, 0.5);
    });
    TDXFOutPUT::DefaultEntityOptions(e);
    EXPECT_EQ(e.LineType, "BYLAYER");
    EXPECT_EQ(e.Colour, 0);
}

// Every kind of entity, as a CAD program reads it.
TEST(TDXFOutPUT, AnIndependentReaderSeesWhatWasWritten)
{
    if (!test::EzdxfAvailable())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    test::TTempFolder folder;
    TDXFOutPUT w = WriterWithDesignTypes({});
    w.AddLayer("Structuur", 1, true);
    w.AddLayer("Verborgen laag", 4, false);
    const std::string file = folder.File("all.dxf");
    ASSERT_TRUE(w.WriteFile(file, WriteNoBlocks, [](TDXFOutPUT& o) {
        entityOptionsRec e;
        txtOptionsRec t;
        vertexOptionsRec v;
        o.WriteLine("Structuur", {0, 0, 0}, {5, 2.5, 0}, e);
        o.WriteArc("Structuur", {1, 2, 3}, 0.5, 10, 200, e, false);
        o.WriteCircle("Structuur", {1, 2, 3}, 2, e, true);
        TDXFOutPUT::SetTextOptions("STANDARD", 0, 90, 0, 1, 1, 4, 5, 0, t);
        o.WriteText("Verborgen_laag", {4, 5, 0}, 0.2, "a{b}\\c \xC3\x98 12", t, e, true);
        o.BeginPolyline("Structuur", 9, 0, 0, e);
        for (const TVector3& p : {TVector3{0, 0, 0}, TVector3{1, 0, 0}, TVector3{1, 2, 0}})
            o.WriteVertex("Structuur", p, v);
        o.EndPolyline();
    }));
    int status = 0;
    const std::string reading = test::EzdxfReading(file, status);
    ASSERT_EQ(status, 0) << reading;
    for (const char* line : {
             "version AC1009", // ezdxf names the oldest version it reads by the next one up
             "layer 0 thawed 7 CONTINUOUS",
             "layer Structuur thawed 1 CONTINUOUS",
             "layer Verborgen_laag frozen 4 CONTINUOUS",
             "ltype DASHDOT",
             "style STANDARD",
             "LINE Structuur lt=BYLAYER (0.0000,0.0000,0.0000) (5.0000,2.5000,0.0000)",
             "ARC Structuur lt=BYLAYER (2.0000,3.0000,1.0000) 0.5000 10.0000 200.0000 extrusion=(1.0000,0.0000,0.0000)",
             "CIRCLE Structuur lt=BYLAYER (1.0000,2.0000,3.0000) 2.0000",
             "TEXT Verborgen_laag lt=BYLAYER (4.0000,5.0000,0.0000) 0.2000 'a{b}\\\\c Ø 12' rot=90.0000 halign=1",
             "POLYLINE Structuur lt=BYLAYER flags=9 closed (0.0000,0.0000,0.0000) (1.0000,0.0000,0.0000) "
             "(1.0000,2.0000,0.0000)",
         }) {
        EXPECT_NE(reading.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << reading;
    }
}

TEST(TDXFOutPUT, AFailedSaveKeepsTheOldFileAndNamesIt)
{
    test::TEnglishTexts english;
    test::TTempFolder folder;
    const std::string file = folder.File("drawing.dxf");
    test::WriteFileBytes(file, "old drawing");
    TRecordingMessageUi messages;
    {
        SCOPED_TRACE("the move into place fails");
        SetSaveCommitHookForTests([](const std::string&, const std::string&) { throw std::runtime_error("disk full"); });
        TDXFOutPUT w = WriterWithDesignTypes({});
        EXPECT_FALSE(w.WriteFile(file, WriteNoBlocks, WriteNoBlocks));
        SetSaveCommitHookForTests({});
        EXPECT_EQ(test::ReadFileBytes(file), "old drawing");
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_NE(messages.Shown[0].Text.find(file), std::string::npos);
        EXPECT_EQ(test::FolderEntries(folder.Path), std::set<std::string>{"drawing.dxf"});
    }
    {
        SCOPED_TRACE("a coordinate that is no number");
        messages.Clear();
        TDXFOutPUT w = WriterWithDesignTypes({});
        EXPECT_FALSE(w.WriteFile(file, WriteNoBlocks, [](TDXFOutPUT& o) {
            o.WriteLine("0", {0, 0, 0}, {std::numeric_limits<double>::infinity(), 0, 0}, entityOptionsRec{});
        }));
        EXPECT_EQ(test::ReadFileBytes(file), "old drawing");
        EXPECT_TRUE(messages.TextWasShown(file));
    }
    {
        SCOPED_TRACE("a folder that does not exist");
        messages.Clear();
        TDXFOutPUT w = WriterWithDesignTypes({});
        const std::string nowhere = folder.File("missing/drawing.dxf");
        EXPECT_FALSE(w.WriteFile(nowhere, WriteNoBlocks, WriteNoBlocks));
        EXPECT_TRUE(messages.TextWasShown(nowhere));
    }
    {
        SCOPED_TRACE("a sound save replaces the old file");
        messages.Clear();
        TDXFOutPUT w = WriterWithDesignTypes({});
        EXPECT_TRUE(w.WriteFile(file, WriteNoBlocks, WriteNoBlocks));
        EXPECT_EQ(test::ReadFileBytes(file).substr(0, 14), "  0\r\nSECTION\r\n");
        EXPECT_TRUE(messages.Shown.empty());
    }
}

} // namespace
} // namespace veltrik
