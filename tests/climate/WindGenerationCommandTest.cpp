#include "climate/WindGenerationCommand.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/LanguageTable.h"
#include "climate/TContour.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

class WindCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        FMode = NationalCodeMode;
        FCode = SteelCheckCode;
    }
    void TearDown() override
    {
        NationalCodeMode = FMode;
        SteelCheckCode = FCode;
        ResetStructureModel();
        ResetLanguageTable();
    }
    // A portal frame 6 m wide and 4 m high in the XY plane; its bars selected in the loads view when Select.
    void Portal(bool Select)
    {
        const int32_t a = AddModelNode(0, 0, 0), b = AddModelNode(0, 4, 0), c = AddModelNode(6, 4, 0),
                      d = AddModelNode(6, 0, 0);
        for (const auto& [s, e] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}}) {
            auto* bar = new TBarRecord();
            bar->StartNode = s;
            bar->EndNode = e;
            bar->Selected[1] = Select ? 1 : 0;
            BarTable[++BarCount] = bar;
        }
    }
    uint8_t FMode = 0;
    uint8_t FCode = 0;
};

TEST_F(WindCommand, TheNationalCodeModeChoosesTheEurocodeVariant)
{
    Portal(true);
    struct Case {
        uint8_t Mode;
        bool En, NenEn;
    } cases[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, false, false}, {4, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Mode));
        NationalCodeMode = c.Mode;
        int opened = 0;
        TRecordingMessageUi ui;
        RunWindGeneration([&](TContour& contour, bool seAe, bool en, bool nenEn) {
            ++opened;
            EXPECT_FALSE(seAe) << "SE-AE is never asked for";
            EXPECT_EQ(en, c.En);
            EXPECT_EQ(nenEn, c.NenEn);
            EXPECT_EQ(contour.GetStartNode(), 1);
            EXPECT_EQ(contour.GetEndNode(), 4);
        });
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(ui.Shown.empty());
    }
}

TEST_F(WindCommand, NoContourOrAFailureTellsText641AndChangesNothing)
{
    const std::string text = GetLanguageText(0, 641, CurrentLanguage);
    ASSERT_FALSE(text.empty());
    // Nothing selected: no contour, no dialog.
    Portal(false);
    int opened = 0;
    {
        TRecordingMessageUi ui;
        RunWindGeneration([&](TContour&, bool, bool, bool) { ++opened; });
        EXPECT_EQ(opened, 0);
        EXPECT_TRUE(ui.TextWasShown(text));
    }
    // A failure inside the dialog ends in the same message, not in an error out of the command.
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->Selected[1] = 1;
    TRecordingMessageUi ui;
    EXPECT_NO_THROW(RunWindGeneration([](TContour&, bool, bool, bool) { throw std::runtime_error("dialog"); }));
    EXPECT_TRUE(ui.TextWasShown(text));
    EXPECT_EQ(NodeCount, 4);
    EXPECT_EQ(BarCount, 3);
}

// The wind button: under the lighting-column check (code 8) the selection is a mast and the lighting-column
// tool opens, whatever the national code mode; under any other code the frame generator in the mode's
// variant, and a selection without a contour still tells text 641.
TEST_F(WindCommand, TheLightingColumnCheckOpensTheLightingColumnToolInstead)
{
    const std::string text = GetLanguageText(0, 641, CurrentLanguage);
    struct Case {
        uint8_t Code, Mode;
        bool Select;
        int Columns, Frames;
        bool En, Told;
    } cases[] = {{8, 1, true, 1, 0, false, false},
                 {8, 0, false, 1, 0, false, false},
                 {9, 2, true, 0, 1, true, false},
                 {9, 2, false, 0, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Code) * 10 + int(c.Select));
        ResetStructureModel();
        Portal(c.Select);
        SteelCheckCode = c.Code;
        NationalCodeMode = c.Mode;
        int columns = 0, frames = 0;
        bool en = false;
        TRecordingMessageUi ui;
        RunWindCommand([&](TContour&, bool, bool En, bool) { ++frames, en = En; }, [&] { ++columns; });
        EXPECT_EQ(columns, c.Columns);
        EXPECT_EQ(frames, c.Frames);
        EXPECT_EQ(en, c.En);
        EXPECT_EQ(ui.TextWasShown(text), c.Told);
    }
}

} // namespace
} // namespace veltrik
