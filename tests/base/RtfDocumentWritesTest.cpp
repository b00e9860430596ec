#include "base/RtfDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "RtfWellFormed.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "platform/Messages.h"
#include "platform/BuiltInBitmaps.h"
#include "platform/RecordingCanvas.h"
#include "platform/WmfPlayer.h"
#include "platform/WmfWriter.h"

namespace veltrik {
namespace {

// What a document's body holds after the marker "@" (the head and the closing "\par}" left off).
std::string BodyOf(const TRtfDocument& doc)
{
    const std::string all = doc.Bytes();
    const size_t at = all.find('@') + 1;
    return all.substr(at, all.size() - 7 - at);
}

// A placeable metafile of Right × Bottom units with Data bytes of records after its 22-byte header.
std::vector<uint8_t> PlaceableOf(uint16_t Right, uint16_t Bottom, size_t Data)
{
    std::vector<uint8_t> b(22 + Data, 0);
    b[0] = 0xD7, b[1] = 0xCD, b[2] = 0xC6, b[3] = 0x9A;
    b[10] = Right & 0xFF, b[11] = Right >> 8;
    b[12] = Bottom & 0xFF, b[13] = Bottom >> 8;
    for (size_t i = 0; i < Data; ++i)
        b[22 + i] = static_cast<uint8_t>(i);
    return b;
}

std::string Repeated(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

// The edge cases of every write, as exact output. Documents are A4 with 2 cm margins (text 17 × 25.7 cm)
// unless a case says otherwise.
TEST(RtfDocumentWrites, ExactOutputOfEachWrite)
{
    const TBorderRecord thin = MakeRtfBorder(1, -1, 0.175, 0);
    const TBorderRecord none = MakeRtfBorder(0, -1, 0.175, 0);
    struct Case {
        const char* name;
        double width; // paper width, cm (text width: 4 cm less)
        std::function<void(TRtfDocument&)> write;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"stops at 4 and 8 cm; the third would pass the 10 cm text width", 14,
         [](TRtfDocument& d) { d.SetTabs({MakeRtfTab(0, 0, 4), MakeRtfTab(0, 0, 4), MakeRtfTab(0, 0, 4)}); },
         "\\pard\\tx2268\\tx4536 "},
        {"a 0 position ends the stops; alignments and leaders", 21,
         [](TRtfDocument& d) {
             d.SetTabs({MakeRtfTab(1, 1, 2.5), MakeRtfTab(2, 2, 1), MakeRtfTab(3, 5, 0), MakeRtfTab(0, 0, 1)});
             d.SetTabs({MakeRtfTab(0, 3, 1), MakeRtfTab(0, 4, 1), MakeRtfTab(0, 6, 1)});
         },
         // 2.5 cm is 1417.5 twips: a half away from zero.
         "\\pard\\tqr\\tldot\\tx1418\\tqc\\tlhyph\\tx1985 \\pard\\tlul\\tx567\\tlth\\tx1134\\tx1701 "},
        {"a paragraph reset ends no paragraph", 21,
         [](TRtfDocument& d) {
             d.WriteText("a");
             d.ResetParagraph();
             d.WriteText("b");
         },
         "a\\pard b"},
        {"fonts: a size becomes the base size; the Symbol font keeps bold", 21,
         [](TRtfDocument& d) {
             d.SetFont(1, 12);
             d.SetFont(2, 0);
             d.WriteText("g");
             d.SetFont(0, 0);
             d.WriteBold("x", 0.5); // 0.5 of the new 12 points, then back to 12
         },
         "\\plain\\fs24\\b \\f2\\fs24 g\\plain\\fs24 \\plain\\fs12 {\\b x}\\plain\\fs24 "},
        {"three keep-with-next marks then \\par", 21,
         [](TRtfDocument& d) {
             d.KeepWithNext(3);
             for (int i = 0; i < 4; ++i)
                 d.NewParagraph();
         },
         "{\\keepn\\par}\n{\\keepn\\par}\n{\\keepn\\par}\n\\par\n"},
        {"alignment words on lines of their own", 21,
         [](TRtfDocument& d) {
             d.AlignCentre();
             d.AlignRight();
             d.WriteText(d.HalfTextWidth() == 8.5 ? "half" : "?");
         },
         "\\qc \n\\qr \nhalf"},
        {"bold at 0.75 of 10 points: 7.5 rounds to 8; 1.0005 writes no size words", 21,
         [](TRtfDocument& d) {
             d.WriteBold("a", 0.75);
             d.WriteBold("b", 1.0005);
             d.WriteUnderlined("c", 1.5);
             d.WriteSuperscript("d", 0.65); // 6.5 to the even 6
             d.WriteSubscript("e");
         },
         "\\plain\\fs16 {\\b a}\\plain\\fs20 {\\b b}\\plain\\fs30 {\\ul c}\\plain\\fs20 \\plain\\fs12 {\\super d}"
         "\\plain\\fs20 {\\sub e}"},
        {"scaled text always writes its size words", 21,
         [](TRtfDocument& d) {
             d.WriteScaled("v 1.0", 1);
             d.WriteScaled("x", 0.75);
         },
         "\\plain\\fs20 v 1.0\\plain\\fs20 \\plain\\fs16 x\\plain\\fs20 "},
        {"text: tabs become \\tab, braces and backslashes are escaped", 21,
         [](TRtfDocument& d) { d.WriteText("a\tb{c}\\d"); }, "a\\tab b\\{c\\}\\\\d"},
        {"two header rows; then the body rows repeat the definition without \\trhdr", 21,
         [&](TRtfDocument& d) {
             TTableRecord t = MakeRtfTable(thin, thin, none, thin, none, none, 2, 0.19, 0, 0);
             t.Cells = {MakeRtfCell(1.5, thin, none, none, none, 1, 1), MakeRtfCell(4, none, none, none, none, 2, 0)};
             d.BeginTableRow(t, 2);
             d.WriteText("h1");
             d.NextRow();
             d.WriteText("h2");
             d.NextRow();
             d.WriteText("b1");
             d.NextCell();
             d.WriteText("b2");
             d.NextRow();
             d.EndTable();
         },
         "{\\trowd \\trqc\\trgaph108\\trleft0\\trhdr \\trbrdrt\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 "
         "\\trbrdrr\\brdrs\\brdrw10 \\clvmgf \\clvertalc \\clbrdrt\\brdrs\\brdrw10 \\cellx850 \\clvertalb \\cellx2268"
         " \\pard\\intbl h1\\cell \\row \\pard\\intbl h2\\cell \\row}\n"
         "{\\trowd \\trqc\\trgaph108\\trleft0 \\trbrdrt\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 "
         "\\trbrdrr\\brdrs\\brdrw10 \\clvmgf \\clvertalc \\clbrdrt\\brdrs\\brdrw10 \\cellx850 \\clvertalb \\cellx2268"
         " \\pard\\intbl b1\\cell \\pard\\intbl b2\\cell \\row \\pard\\intbl \\cell \\row}\n"},
        {"row height, left offset and a table without header rows", 21,
         [&](TRtfDocument& d) {
             TTableRecord t = MakeRtfTable(none, none, none, none, none, none, 0, 0.1, 1.5, 0.5);
             t.Cells = {MakeRtfCell(3, none, none, none, none, 0, 2)};
             d.BeginTableRow(t, 0);
             d.NextRow();
             d.EndTable();
         },
         "{\\trowd \\trql\\trgaph57\\trleft850\\trrh284 \\clvmrg \\clvertalt \\cellx1701 \\pard\\intbl "
         "\\cell \\row \\pard\\intbl \\cell \\row}\n"},
        {"borders: colour and spacing words only when given", 21,
         [](TRtfDocument& d) {
             d.WriteBorder(MakeRtfBorder(1, -1, 0.175, 0));
             d.WriteBorder(MakeRtfBorder(4, 2, 0.5, 1));
             d.WriteBorder(MakeRtfBorder(7, 0, 0.35, 0.5));
             d.WriteBorder(MakeRtfBorder(9, -1, 0, 0));
         },
         "\\brdrs\\brdrw10\\brdrdb\\brdrw28\\brdrcf2\\brsp57\\brdrhair\\brdrw20\\brdrcf0\\brsp28\\brdrw0"},
        {"paragraph borders", 21, [](TRtfDocument& d) { d.SetParagraphBorders(0.2, 0.2, 0, 1.5); },
         "\\brdrt\\brdrs\\brdrw10\\brsp113 \\brdrl\\brdrs\\brdrw10\\brsp0 \\brdrb\\brdrs\\brdrw10\\brsp113 "
         "\\brdrr\\brdrs\\brdrw10\\brsp850 "},
        {"a line drawing object", 21,
         [](TRtfDocument& d) { d.DrawLine(MakeRtfLine(1, 1, 0, 0.5, 17, 0, 0.025, 255, 0, 7, 0)); },
         "{\\*\\do\\dobxcolumn\\dobypara\\dodhgt0\\dpline\\dpptx0\\dppty0\\dpptx9639\\dppty0\\dpx0\\dpy284"
         "\\dpxsize9639\\dpysize0\\dplinew14\\dplinecor255\\dplinecog0\\dplinecob7}"},
        {"a picture sized by its scale in twips", 21,
         [](TRtfDocument& d) { EXPECT_TRUE(d.InsertWmf(PlaceableOf(100, 50, 2), -1, false)); },
         "{\\pict\\wmetafile8\\picwgoal567\\pichgoal284\n0001\n}\n"},
        {"fitted: 2000 × 1000 on A4 with 2 cm margins is 16.5 × 8.25 cm", 21,
         [](TRtfDocument& d) {
             d.SetFitPictures(true);
             EXPECT_TRUE(d.InsertWmf(PlaceableOf(2000, 1000, 0), 5.67, true));
         },
         "{\\pict\\wmetafile8\\picw16500\\pich8250\n}\n\\par\n"},
        {"fitted: a tall picture is held to the text height less 3 cm", 21,
         [](TRtfDocument& d) {
             d.SetFitPictures(true);
             EXPECT_TRUE(d.InsertWmf(PlaceableOf(1000, 4000, 0), 5.67, false));
         },
         "{\\pict\\wmetafile8\\picw5675\\pich22700\n}\n"},
        {"fitted by scale: no side beyond 31.5 cm", 21,
         [](TRtfDocument& d) {
             d.SetFitPictures(true);
             EXPECT_TRUE(d.InsertWmf(PlaceableOf(2000, 1000, 0), -1, false));  // 37.8 × 18.9 cm
             EXPECT_TRUE(d.InsertWmf(PlaceableOf(1000, 3000, 0), -1, false));  // 18.9 × 56.7 cm
         },
         "{\\pict\\wmetafile8\\picw31500\\pich15750\n}\n{\\pict\\wmetafile8\\picw10500\\pich31500\n}\n"},
        {"a report picture: its own size, or fitted to the page (2:1 on A4, 2 cm margins)", 21,
         [](TRtfDocument& d) {
             d.WriteMetafile({0xab}, 2880, 1440, 1440); // 2 x 1 inch
             d.SetFitPictures(true);
             d.WriteMetafile({0xcd}, 2880, 1440, 1440);
         },
         "\\pard\\qc{\\pict\\wmetafile8\\picw5080\\pich2540\\picwgoal2880\\pichgoal1440\nab\n}\n\\par\n"
         "\\pard\\plain\\f1\\fs20 \\pard\\qc{\\pict\\wmetafile8\\picw16500\\pich8250\ncd\n}\n\\par\n"
         "\\pard\\plain\\f1\\fs20 "},
        {"picture data of exactly two lines", 21,
         [](TRtfDocument& d) { EXPECT_TRUE(d.InsertWmf(PlaceableOf(10, 10, 254), 1, false)); },
         "{\\pict\\wmetafile8\\picwgoal57\\pichgoal57\n" + [] {
             std::string hex;
             for (int i = 0; i < 254; ++i) {
                 char b[3];
                 std::snprintf(b, sizeof b, "%02x", i);
                 hex += b;
                 if (i == 126 || i == 253)
                     hex += "\n";
             }
             return hex;
         }() + "}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRtfDocument doc("Arial", 10, c.width, 29.7, 2, 2, 2, 2);
        doc.WriteRaw("@");
        c.write(doc);
        EXPECT_EQ(BodyOf(doc), c.body);
    }
}

// The program's own small pictures (the arrow of a check list, the result symbol of a note) go in as
// metafiles of their pixels, sized as every picture is: 5.67 twips to the pixel, or fitted in 0.01 mm at
// 5.67 / 300 cm to the pixel. A picture the program does not know leaves nothing.
TEST(RtfDocumentWrites, ProgramPicturesGoInAsMetafilesOfTheirPixels)
{
    RegisterBuiltInBitmap(9137, {"#.#", ".#."});
    const TDeviceBitmap picture{9137, {}};
    struct Case {
        const char* name;
        bool fit;
        std::function<void(TRtfDocument&)> write;
        std::string size; // 3 × 2 pixels
    } cases[] = {
        // 3 × 5.67 = 17.01 and 2 × 5.67 = 11.34 twips.
        {"in the list, in twips", false, [&](TRtfDocument& d) { d.InsertBitmap(picture, false, -1, 1); },
         "\\picwgoal17\\pichgoal11"},
        {"the note's symbol, in twips", false, [&](TRtfDocument& d) { d.WritePicture(picture, 0); },
         "\\picwgoal17\\pichgoal11"},
        // 3 × 5.67 / 300 = 0.0567 cm and 2 × 5.67 / 300 = 0.0378 cm.
        {"fitted, in hundredths of a millimetre", true, [&](TRtfDocument& d) { d.WritePicture(picture, 0); },
         "\\picw57\\pich38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRtfDocument doc("Arial", 10, 21, 29.7, 2, 2, 2, 2);
        doc.SetFitPictures(c.fit);
        doc.WriteRaw("@");
        c.write(doc);
        const std::string body = BodyOf(doc);
        const std::string head = "{\\pict\\wmetafile8" + c.size + "\n";
        ASSERT_EQ(body.substr(0, head.size()), head);
        ASSERT_EQ(body.substr(body.size() - 2), "}\n");
        // The data are the metafile without its placeable header: played back, one bitmap of 3 × 2 pixels
        // whose black and white lie where the picture has them.
        std::vector<uint8_t> wmf(22, 0);
        wmf[0] = 0xD7, wmf[1] = 0xCD, wmf[2] = 0xC6, wmf[3] = 0x9A;
        wmf[10] = 3, wmf[12] = 2, wmf[14] = 96;
        uint16_t checksum = 0;
        for (size_t w = 0; w < 10; ++w)
            checksum ^= static_cast<uint16_t>(wmf[2 * w] | (wmf[2 * w + 1] << 8));
        wmf[20] = checksum & 0xFF, wmf[21] = checksum >> 8;
        for (size_t i = head.size(); i + 1 < body.size() - 2; ++i) {
            if (body[i] == '\n')
                continue;
            wmf.push_back(static_cast<uint8_t>(std::stoi(body.substr(i, 2), nullptr, 16)));
            ++i;
        }
        TRecordingCanvas canvas;
        ASSERT_TRUE(PlayWmf(wmf, canvas, {0, 0, 3, 2}));
        const TCanvasCall* bitmap = nullptr;
        for (const TCanvasCall& call : canvas.Calls)
            if (call.Kind == TCanvasCall::StretchPixels)
                bitmap = &call;
        ASSERT_NE(bitmap, nullptr);
        ASSERT_EQ(bitmap->Picture.Width, 3);
        ASSERT_EQ(bitmap->Picture.Height, 2);
        const std::vector<uint32_t> rgb = {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};
        for (size_t p = 0; p < rgb.size(); ++p)
            EXPECT_EQ(bitmap->Picture.Pixels[p] & 0xFFFFFF, rgb[p]) << p;
    }
    TRtfDocument doc;
    doc.WriteRaw("@");
    doc.InsertBitmap(TDeviceBitmap{9138, {}}, true, -1, 1);
    EXPECT_EQ(BodyOf(doc), "");
}

TEST(RtfDocumentWrites, HeadOfTheDocument)
{
    struct Case {
        const char* name;
        double width, height, margin;
        int startPage;
        const char* present;
        const char* absent;
    } cases[] = {
        {"page 1 writes no start", 21, 29.7, 1.5, 1, "\\paperw11907\\paperh16840\\margt851\\margb851\\margl851\\margr851",
         "pgnstart"},
        {"start page 3", 21, 29.7, 2, 3, "\\margr1134 \\pgnstart3", "landscape"},
        {"equal sides are no landscape", 20, 20, 2, 1, "\\paperw11340\\paperh11340", "landscape"},
        {"landscape", 29.7, 21, 2, 1, "\\paperw16840\\paperh11907\\margt1134\\margb1134\\margl1134\\margr1134\\landscape",
         "pgnstart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRtfDocument doc("Arial", 10, c.width, c.height, c.margin, c.margin, c.margin, c.margin);
        doc.SetStartPage(c.startPage);
        const std::string rtf = doc.Bytes();
        EXPECT_NE(rtf.find(c.present), std::string::npos) << rtf;
        EXPECT_EQ(rtf.find(c.absent), std::string::npos) << rtf;
        // Font 1 is the chosen font and the default; "\\plain" returns to it. Font 2 is Symbol.
        EXPECT_NE(rtf.find("\\deff1\n{\\fonttbl{\\f1\\fnil\\fprq2 Arial;}{\\f2\\ftech\\fprq2 Symbol;}}\n"), std::string::npos)
            << rtf;
    }
}

TEST(RtfDocumentWrites, AnUnreadablePictureSaysSoAndLeavesNoOpenGroup)
{
    TRecordingMessageUi messages;
    TRtfDocument doc("Arial", 10, 21, 29.7, 2, 2, 2, 2);
    doc.SetFitPictures(true);
    doc.WriteText("before");
    EXPECT_FALSE(doc.InsertWmf(PlaceableOf(100, 100, 0).data() ? std::vector<uint8_t>(21, 0) : std::vector<uint8_t>{},
                               5.67, true));
    EXPECT_FALSE(doc.InsertWmf(PlaceableOf(100, 0, 4), 5.67, true)); // no height to fit
    doc.WriteText("after");
    const std::string rtf = doc.Bytes();
    EXPECT_EQ(rtf.find("\\pict"), std::string::npos);
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_NE(rtf.find("beforeafter"), std::string::npos);
    ASSERT_EQ(messages.Shown.size(), 2u);
    EXPECT_EQ(messages.Shown[0].Text, "WMF-bestand kan niet worden ingelezen.");
}

// A document using every write, opened by a word processor: it reads the whole of it, pages are numbered
// in the footers, and the texts read as typed.
TEST(RtfDocumentWrites, AWordProcessorReadsEveryWrite)
{
    if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "soffice (libreoffice-writer-nogui) or pdftotext is not installed";
    test::TTempFolder folder;
    TRtfDocument doc("Arial", 10, 21, 29.7, 2, 2, 2, 2);
    doc.SetStartPage(3);
    doc.SetFitPictures(true);
    doc.BeginFooter();
    doc.WriteText("Pagina ");
    doc.WriteRaw("\\chpgn ");
    doc.EndFooter();
    doc.SetParagraphBorders(0.2, 0.2, 0.2, 0.2);
    doc.WriteBold("Staven", 1.5);
    doc.NewParagraph();
    doc.ResetParagraph();
    doc.SetTabs({MakeRtfTab(0, 1, 6), MakeRtfTab(1, 0, 4)});
    doc.WriteText("a{b}\\c\t\xC3\x98 12\tkN");
    doc.NewParagraph();
    doc.DrawLine(MakeRtfLine(1, 1, 0, 0, doc.TextWidth(), 0, 0.025, 0, 0, 0, 0));
    doc.NewParagraph();
    const TBorderRecord thin = MakeRtfBorder(1, -1, 0.175, 0);
    TTableRecord t = MakeRtfTable(thin, thin, thin, thin, thin, thin, 0, 0.19, 0, 0);
    t.Cells = {MakeRtfCell(4, thin, thin, thin, thin, 0, 0), MakeRtfCell(10, thin, thin, thin, thin, 0, 0)};
    doc.BeginTableRow(t, 2);
    doc.WriteText("Kop Staaf");
    doc.NextCell();
    doc.WriteText("Kop Profiel");
    doc.NextRow();
    doc.WriteText("nr");
    doc.NextCell();
    doc.WriteText("naam");
    for (int row = 1; row <= 150; ++row) {
        doc.NextRow();
        doc.WriteText("Rij " + std::to_string(row));
        doc.NextCell();
        doc.WriteText(row == 1 ? "HEA 200" : "IPE " + std::to_string(row));
    }
    doc.EndTable();
    // Two rows whose first cells are merged.
    t.Cells[0].Merge = 1;
    doc.BeginTableRow(t, 0);
    doc.WriteText("Samen");
    doc.NextCell();
    doc.WriteText("boven");
    doc.NextRow();
    doc.NextCell();
    doc.WriteText("onder");
    doc.EndTable();
    TWmfWriter picture(2000, 1000, 1440);
    picture.MoveTo(0, 0);
    picture.LineTo(2000, 1000);
    EXPECT_TRUE(doc.InsertWmf(picture.PlaceableBytes(), 5.67, true));
    doc.WriteLine("Einde");
    const std::string rtf = folder.File("alles.rtf");
    test::WriteFileBytes(rtf, doc.Bytes());

    const std::string command = "cd '" + folder.Path + "' && HOME='" + folder.Path +
                                "' soffice -env:UserInstallation=file://" + folder.Path +
                                "lo --headless --convert-to pdf alles.rtf >/dev/null 2>&1 && pdftotext alles.pdf";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = test::ReadFileBytes(folder.File("alles.txt"));
    std::vector<std::string> pages;
    for (size_t at = 0, ff; at < text.size(); at = ff + 1) {
        ff = text.find('\f', at);
        if (ff == std::string::npos)
            ff = text.size();
        pages.push_back(text.substr(at, ff - at));
    }
    while (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
    ASSERT_GE(pages.size(), 3u) << text;
    // The word processor at hand (LibreOffice 7.4) ignores a document's first page number, which other
    // readers honour: the start is checked in the file, the numbering from the footers.
    EXPECT_NE(doc.Bytes().find(" \\pgnstart3\n"), std::string::npos);
    const size_t number = pages[0].find("Pagina ");
    ASSERT_NE(number, std::string::npos) << pages[0];
    const int first = std::atoi(pages[0].c_str() + number + 7);
    EXPECT_TRUE(first == 3 || first == 1) << first;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_NE(pages[p].find("Pagina " + std::to_string(static_cast<int>(p) + first)), std::string::npos) << pages[p];
    }
    // The same reader draws no repeated header rows from any RTF (also not from one row definition per
    // row with its own mark), so the marks are checked in the file: the two header rows carry them, the
    // body rows' definition does not.
    const std::string bytes = doc.Bytes();
    const size_t head = bytes.find("\\trhdr"), body = bytes.find("{\\trowd", head);
    ASSERT_NE(head, std::string::npos);
    EXPECT_LT(head, bytes.find("Kop Staaf"));
    EXPECT_LT(bytes.find("naam"), body);
    EXPECT_LT(body, bytes.find("Rij 1"));
    EXPECT_EQ(bytes.find("\\trhdr", head + 1), std::string::npos);
    EXPECT_NE(text.find("Rij 150"), std::string::npos);
    EXPECT_NE(text.find("a{b}\\c"), std::string::npos);
    EXPECT_NE(text.find("\xC3\x98 12"), std::string::npos);
    EXPECT_NE(text.find("Samen"), std::string::npos);
    EXPECT_NE(text.find("onder"), std::string::npos);
    EXPECT_NE(text.find("Einde"), std::string::npos);
}

// Captions with their pictures, as the report writes its views: one after another, each caption and the
// empty paragraph under it kept with the picture, the picture's own paragraph not kept with the next.
// Whatever room the page has left, a word processor never leaves a caption at the page's foot with its
// picture on the next page. (Kept with the next as well, the pictures would make one chain of kept
// paragraphs longer than a page, which a word processor breaks wherever the page ends.)
TEST(RtfDocumentWrites, ACaptionStaysOnThePageOfItsPicture)
{
    if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "soffice (libreoffice-writer-nogui) or pdftotext is not installed";
    test::TTempFolder folder;
    TRtfDocument doc("Arial", 10, 21, 29.7, 2, 2, 2, 2);
    doc.SetFitPictures(true); // 16.5 x 8.25 cm on the page
    // Filled pages of 20 to 56 lines leave more and less room than a caption and its picture need.
    const std::vector<int> fillers = {20, 26, 32, 36, 38, 40, 42, 44, 50, 56};
    constexpr int kPictures = 3;
    const auto name = [](const char* what, int lines, int k) {
        return what + std::to_string(lines) + "-" + std::to_string(k);
    };
    for (int lines : fillers) {
        for (int i = 0; i < lines; ++i)
            doc.WriteLine(name("Regel", lines, i));
        for (int k = 0; k < kPictures; ++k) {
            TWmfWriter picture(2000, 1000, 1440);
            picture.MoveTo(0, 0);
            picture.LineTo(2000, 1000);
            doc.KeepWithNext(2);
            doc.WriteHeading(name("Kop", lines, k), 2, 0);
            doc.WriteMetafile(picture.MetafileBytes(), 2000, 1000, 1440);
        }
        doc.WriteRaw("\\page ");
    }
    test::WriteFileBytes(folder.File("kop.rtf"), doc.Bytes());
    const std::string command = "cd '" + folder.Path + "' && HOME='" + folder.Path +
                                "' soffice -env:UserInstallation=file://" + folder.Path +
                                "lo --headless --convert-to pdf kop.rtf >/dev/null 2>&1 && pdftotext -bbox kop.pdf kop.html";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Where each word stands: its page and the foot of its line (points from the page's top).
    struct TPlace {
        int Page = -1;
        double Foot = 0;
    };
    std::map<std::string, TPlace> places;
    {
        std::istringstream html(test::ReadFileBytes(folder.File("kop.html")));
        const std::regex word(R"(yMax="([0-9.]+)\">([^<]+)</word>)");
        int page = -1;
        for (std::string line; std::getline(html, line);) {
            if (line.find("<page ") != std::string::npos)
                ++page;
            std::smatch m;
            if (std::regex_search(line, m, word))
                places[m[2]] = {page, std::stod(m[1])};
        }
    }
    // A4 with 2 cm margins; below a caption its box's spacing, the empty paragraph and the 8.25 cm picture.
    const double pageFoot = (29.7 - 2) / 2.54 * 72, pictureHeight = 8.25 / 2.54 * 72;
    int moved = 0;
    for (int lines : fillers)
        for (int k = 0; k < kPictures; ++k) {
            SCOPED_TRACE(name("Kop", lines, k));
            const TPlace caption = places[name("Kop", lines, k)];
            ASSERT_GE(caption.Page, 0);
            EXPECT_LE(caption.Foot + pictureHeight, pageFoot) << "the picture cannot follow its caption on its page";
            const TPlace before = k == 0 ? places[name("Regel", lines, lines - 1)] : places[name("Kop", lines, k - 1)];
            moved += caption.Page > before.Page ? 1 : 0;
        }
    EXPECT_GT(moved, 0) << "no caption met too little room: the case is not shown";
}

} // namespace
} // namespace veltrik
