#pragma once
// The surroundings of the DXF import and export tests: an empty structure with lengths in a chosen unit,
// drawings written by an independent writer (python3-ezdxf, a test dependency, run with the system
// python; the tests that need them are skipped without it), small drawings written out by hand, and the
// structure reduced to what a drawing gives it, for comparisons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "DxfReadBack.h"
#include "EditingFixtures.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "exchange/DxfDrawing.h"
#include "exchange/DxfImport.h"
#include "exchange/DxfReader.h"
#include "model/BarGeometry.h"
#include "model/DesignTypes.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"

namespace veltrik::test {

enum TLengthChoice : int32_t { luMillimetre = 1, luCentimetre = 2, luMetre = 3 };

inline void SetLengthUnit(int32_t Choice, int32_t Decimals)
{
    ResetUnitTable();
    SetDefaultUnits();
    UnitTable[1].Choice = Choice;
    UnitTable[1].Decimals = Decimals;
    LoadUnitLabels();
}

// The folder of the drawings written by write_dxf.py, made once per test program; empty without ezdxf.
inline const std::string& EzdxfDrawings()
{
    static const std::string folder = [] {
        if (!EzdxfAvailable())
            return std::string();
        static TTempFolder made;
        const std::string command = "/usr/bin/python3 '" + std::string(VELTRIK_FIXTURES) +
                                    "/dxf/write_dxf.py' '" + made.Path + "' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0 ? made.Path : std::string();
    }();
    return folder;
}

// Groups as a drawing file: each code right-aligned in three columns (or as bare digits), CR LF.
inline std::string DxfText(const std::vector<std::pair<int, std::string>>& Groups, bool Padded = true)
{
    std::string s;
    for (const auto& [code, value] : Groups) {
        char c[16];
        std::snprintf(c, sizeof c, Padded ? "%3d" : "%d", code);
        s += std::string(c) + "\r\n" + value + "\r\n";
    }
    return s;
}

// A drawing of one ENTITIES section holding the groups given.
inline std::string EntitiesDrawing(std::vector<std::pair<int, std::string>> Entities, bool Padded = true)
{
    std::vector<std::pair<int, std::string>> g{{0, "SECTION"}, {2, "ENTITIES"}};
    g.insert(g.end(), Entities.begin(), Entities.end());
    g.push_back({0, "ENDSEC"});
    g.push_back({0, "EOF"});
    return DxfText(g, Padded);
}

inline std::vector<std::pair<int, std::string>> LineGroups(const std::string& Layer, double x1, double y1, double z1,
                                                         double x2, double y2, double z2)
{
    auto n = [](double v) { return std::to_string(v); };
    return {{0, "LINE"}, {8, Layer}, {10, n(x1)}, {20, n(y1)}, {30, n(z1)}, {11, n(x2)}, {21, n(y2)}, {31, n(z2)}};
}

// The code lines of a drawing without their leading blanks ("  0" becomes "0").
inline std::string WithBareCodes(const std::string& Text)
{
    std::string out;
    size_t at = 0;
    bool codeLine = true;
    while (at < Text.size()) {
        size_t end = Text.find('\n', at);
        end = end == std::string::npos ? Text.size() : end + 1;
        std::string line = Text.substr(at, end - at);
        if (codeLine)
            line.erase(0, line.find_first_not_of(' '));
        out += line;
        codeLine = !codeLine;
        at = end;
    }
    return out;
}

// Reads a drawing into the structure as the import does, with the layers as the drawing sets them.
inline void ReadDrawingText(const std::string& Text)
{
    dxfread::TDxfDrawing drawing;
    ASSERT_EQ(drawing.LoadText(Text), dxfread::TDxfFileCheck::Readable);
    dxfread::ReadDxfLayerTable(drawing);
    dxfread::RegisterLayerDesignTypes();
    while (!drawing.AtEnd())
        dxfread::ReadDxfEntities(drawing);
}

// A bar as the structure holds it: end points (m), design-type name and member.
struct TBarSeen {
    TVector3 Start, End;
    std::string Type;
    int32_t Member = 0;
};

inline std::vector<TBarSeen> BarsSeen()
{
    std::vector<TBarSeen> bars;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const int32_t type = BarTable[b]->DesignType;
        const auto& types = MemberDesignSettings.DesignTypes;
        bars.push_back({NodePoint(BarTable[b]->StartNode), NodePoint(BarTable[b]->EndNode),
                        type >= 1 && type <= static_cast<int32_t>(types.size())
                            ? DesignTypeNameOf(types[static_cast<size_t>(type - 1)])
                            : std::string(),
                        BarTable[b]->MemberNumber});
    }
    return bars;
}

inline bool SamePoint(const TVector3& A, const TVector3& B, double Tolerance)
{
    return std::fabs(A.x - B.x) <= Tolerance && std::fabs(A.y - B.y) <= Tolerance && std::fabs(A.z - B.z) <= Tolerance;
}

// Every bar of A has a bar of B between the same points (either way round) and of the same design type.
inline void ExpectSameBars(const std::vector<TBarSeen>& A, const std::vector<TBarSeen>& B, double Tolerance)
{
    ASSERT_EQ(A.size(), B.size());
    for (const TBarSeen& a : A) {
        const bool found = std::any_of(B.begin(), B.end(), [&](const TBarSeen& b) {
            const bool same = SamePoint(a.Start, b.Start, Tolerance) && SamePoint(a.End, b.End, Tolerance);
            const bool turned = SamePoint(a.Start, b.End, Tolerance) && SamePoint(a.End, b.Start, Tolerance);
            return (same || turned) && a.Type == b.Type;
        });
        EXPECT_TRUE(found) << "bar (" << a.Start.x << ", " << a.Start.y << ", " << a.Start.z << ") - (" << a.End.x
                           << ", " << a.End.y << ", " << a.End.z << ") of type '" << a.Type << "'";
    }
}

class DxfImportFixture : public EditingFixture {
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        ResetModelBlockSettings();
        SetLengthUnit(luMillimetre, 0);
        // The messages are looked for by number and text.
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        dxfread::DxfAxisMapping = true;
        dxfread::DxfArcSegments = dxfread::DefaultArcSegments;
        dxfread::DxfLayerList.clear();
    }
    void TearDown() override
    {
        SetDxfImportHost({});
        dxfread::DxfLayerList.clear();
        dxfread::DxfAxisMapping = true;
        dxfread::DxfArcSegments = dxfread::DefaultArcSegments;
        ResetLanguageTable();
        ResetModelBlockSettings();
        ResetUnitTable();
        EditingFixture::TearDown();
    }
    // The text of drawing Name of write_dxf.py; the test is skipped without the writer.
    static std::string Drawing(const std::string& Name) { return ReadFileBytes(DrawingFile(Name)); }
    static std::string DrawingFile(const std::string& Name)
    {
        return EzdxfDrawings().empty() ? std::string() : EzdxfDrawings() + Name + ".dxf";
    }
};

#define VELTRIK_NEEDS_EZDXF()                                                                                \
    do {                                                                                                     \
        if (::veltrik::test::EzdxfDrawings().empty())                                                        \
            GTEST_SKIP() << "python3-ezdxf is not installed for /usr/bin/python3";                           \
    } while (0)

} // namespace veltrik::test
