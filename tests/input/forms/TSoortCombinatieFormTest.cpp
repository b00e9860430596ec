#include "input/forms/TSoortCombinatieForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>

#include <cstdlib>

#include "TestEnvironment.h"
#include "model/NationalCodeDefaults.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

TEST(TSoortCombinatieForm, PanelsByCodeAndRefusedFields)
{
    test::TTempFolder dir;
    const uint8_t oldCode = SteelCodeId;
    TRecordingMessageUi ui;
    SteelCodeId = 1; // NEN 6702: the psi and reference-period panel
    {
        TSoortCombinatieForm form(nullptr, dir.File("Halbek.ini"));
        EXPECT_FALSE(form.findChild<QWidget*>("Panel1")->isHidden());
        EXPECT_TRUE(form.findChild<QWidget*>("Panel2")->isHidden());
        EXPECT_FALSE(form.findChild<QCheckBox*>("UGTACBox")->isEnabled());
        form.findChild<QLineEdit*>("Edit2")->setText("0");
        form.show();
        form.accept();
        EXPECT_TRUE(ui.WasShown(128));
        EXPECT_EQ(form.focusWidget(), form.findChild<QLineEdit*>("Edit2"));
        EXPECT_EQ(form.result(), 0);
        form.findChild<QLineEdit*>("Edit2")->setText("15");
        form.accept();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(form.Options().Tref, 15);
    }
    SteelCodeId = 0; // EN 1990: the equations panel
    {
        TSoortCombinatieForm form(nullptr, dir.File("Halbek.ini"));
        // A picture of the dialog for a look by eye, when asked for.
        if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR")) {
            form.show();
            QApplication::processEvents();
            form.grab().save(QString::fromUtf8(shots) + "/TSoortCombinatieForm.png");
        }
        EXPECT_EQ(form.findChild<QLineEdit*>("Edit2")->text(), "15"); // kept in the ini file
        EXPECT_TRUE(form.findChild<QWidget*>("Panel1")->isHidden());
        EXPECT_FALSE(form.findChild<QWidget*>("Panel2")->isHidden());
        form.findChild<QLineEdit*>("Edit3")->setText("1.5");
        ui.Clear();
        form.accept();
        EXPECT_TRUE(ui.WasShown(129));
        EXPECT_EQ(form.result(), 0);
    }
    SteelCodeId = 5; // ASCE 7-10: three limit states only
    {
        TSoortCombinatieForm form(nullptr, dir.File("Halbek.ini"));
        EXPECT_TRUE(form.findChild<QCheckBox*>("GGTQPBox")->isHidden());
        EXPECT_TRUE(form.findChild<QCheckBox*>("UGTFIBox")->isHidden());
    }
    SteelCodeId = oldCode;
}

} // namespace
} // namespace veltrik
