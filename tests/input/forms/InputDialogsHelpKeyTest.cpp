// F1 in the input dialogs that carry a help button opens the same help page as the button, from
// whichever field has the focus, and presses no button of the dialog.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

#include "LoadFormsFixture.h"
#include "input/forms/TCombinatiesForm.h"
#include "input/forms/TDiafragmaForm.h"
#include "input/forms/TDlgID_1010.h"
#include "input/forms/TDlgID_1020.h"
#include "input/forms/TDlgID_1022_Halbek.h"
#include "input/forms/TDlgID_1032.h"
#include "input/forms/TDlgID_198.h"
#include "input/forms/TDlgID_199.h"
#include "input/forms/TDlgID_250.h"
#include "input/forms/TDlgID_251.h"
#include "input/forms/TDlgID_400.h"
#include "input/forms/TDlgID_5500.h"
#include "input/forms/TDlgLastenDaling.h"
#include "platform/forms/HelpKeyChecks.h"

namespace veltrik {
namespace {

class InputDialogsHelpKeyTest : public test::LoadFormsFixture {};

TEST_F(InputDialogsHelpKeyTest, FOneOpensTheHelpPageOfTheButton)
{
    const int32_t bar = FlaggedBar(0, 0, 4, 0);
    NodeTable[1]->Selected[1] = 1;
    static const uint8_t kNoFlags[40] = {};
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const Case cases[] = {
        {"node load", [] { return std::make_unique<TDlgID_1010>(); }},
        {"bar point load", [] { return std::make_unique<TDlgID_1020>(); }},
        {"bar line load", [] { return std::make_unique<TDlgID_1022_Halbek>(); }},
        {"bar local line load", [] { return std::make_unique<TDlgID_1032>(); }},
        {"load descent", [] { return std::make_unique<TDlgLastenDaling>(); }},
        {"node", [] { return std::make_unique<TDlgID_250>(1); }},
        {"bar",
         [bar] {
             return std::make_unique<TDlgID_251>(bar, TPoint{NodeTable[2]->ScreenPoint[0][0],
                                                              NodeTable[2]->ScreenPoint[0][1]});
         }},
        {"grid", [] { return std::make_unique<TDlgID_198>(); }},
        {"drawing depth", [] { return std::make_unique<TDlgID_199>(); }},
        {"data display", [] { return std::make_unique<TDlgID_400>(0, kNoFlags); }},
        {"timber settings", [] { return std::make_unique<TDlgID_5500>(); }},
        {"diaphragm", [] { return std::make_unique<TDiafragmaForm>(); }},
        {"combinations", [] { return std::make_unique<TCombinatiesForm>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> d = c.make();
        ASSERT_NO_FATAL_FAILURE(test::ExpectFOneOpensTheHelpOfTheButton(*d));
    }
}

} // namespace
} // namespace veltrik
