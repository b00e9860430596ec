// The design dialogs laid out as shown: every dialog gets a sensible size, and with
// VELTRIK_SCREENSHOTS set to a folder each is saved there as a picture to look at.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTabWidget>

#include <cstdlib>
#include <string>

#include "WorkflowDialogFixture.h"
#include "concrete/ConcreteDesignSettings.h"
#include "design/forms/TDlgID_5100.h"
#include "design/forms/TDlgID_5101.h"
#include "design/forms/Tq7_HalbekBetonAnalyseDlg.h"
#include "design/forms/Tq7_HalbekHoutAnalyseDlg.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik::test {

namespace {

class DesignDialogScreenshotsTest : public WorkflowDialogFixture {
protected:
    void TearDown() override
    {
        DesignCodeNumber = FCode;
        ResetConcreteDesignSettings();
        WorkflowDialogFixture::TearDown();
    }
    void Keep(QWidget& W, const char* Name)
    {
        W.adjustSize();
        EXPECT_GT(W.width(), 200) << Name;
        EXPECT_GT(W.height(), 100) << Name;
        if (const char* folder = std::getenv("VELTRIK_SCREENSHOTS")) {
            W.show();
            W.grab().save(QString::fromStdString(std::string(folder) + "/" + Name + ".png"));
            W.hide();
        }
    }

private:
    int16_t FCode = DesignCodeNumber;
};

} // namespace

TEST_F(DesignDialogScreenshotsTest, DialogsLaidOut)
{
    Geometry().StructureKind = RepeatingStructure;
    {
        Tq7_HalbekBetonAnalyseDlg dlg;
        dlg.RadioButton2->setChecked(true);
        dlg.SetStructureKind(RepeatingStructure);
        Keep(dlg, "concrete_design_repeating");
    }
    {
        Tq7_HalbekHoutAnalyseDlg dlg;
        dlg.SetStructureKind(RepeatingStructure);
        dlg.PageIndex1->setCurrentIndex(1);
        Keep(dlg, "timber_design_repeating");
    }
    for (int16_t code : {int16_t{7}, int16_t{10}}) {
        DesignCodeNumber = code;
        TDlgID_5101 dlg;
        Keep(dlg, code == 7 ? "beton_code7" : "beton_code10");
    }
    DesignCodeNumber = 10;
    TDlgID_5100 steel;
    Keep(steel, "wapeningsstaal_code10");
}

} // namespace veltrik::test
