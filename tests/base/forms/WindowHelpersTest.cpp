#include "base/forms/WindowHelpers.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include "base/forms/WindowForms.h"

namespace veltrik {
namespace {

TEST(WindowHelpersTest, MenuSubItemsCountFromOne)
{
    QMenu menu;
    menu.addAction("&Open");
    menu.addAction("Save && &close");
    MenuDisableItem(&menu, 2);
    EXPECT_FALSE(menu.actions()[1]->isEnabled());
    MenuEnableItem(&menu, 2);
    EXPECT_TRUE(menu.actions()[1]->isEnabled());
    MenuCheckItem(&menu, 1, true);
    EXPECT_TRUE(menu.actions()[0]->isChecked());
    QString text;
    MenuGetItemText(&menu, 1, text);
    EXPECT_EQ(text, "Open");
    MenuGetItemText(&menu, 2, text);
    EXPECT_EQ(text, "Save  close"); // a doubled ampersand goes as well
    MenuSetItemText(&menu, 1, "&Nieuw");
    EXPECT_EQ(menu.actions()[0]->text(), "&Nieuw");
    MenuSetItemText(&menu, 3, "none"); // no such item: nothing
    MenuSetItemText(nullptr, 1, "none");
}

TEST(WindowHelpersTest, NullControlsAreIgnored)
{
    DimControl(nullptr, true);
    HideControl(nullptr);
    FocusControlIf(nullptr);
    ClearCornerBox(nullptr);
    HideFormIfAssigned(nullptr);
    SetScrollBarPosition(nullptr, 3);
    EXPECT_EQ(GetScrollBarPosition(nullptr), 0);
    QPushButton button;
    DimControl(&button, true);
    EXPECT_FALSE(button.isEnabled());
    QScrollBar bar;
    bar.setRange(0, 100);
    SetScrollBarPosition(&bar, 42);
    EXPECT_EQ(GetScrollBarPosition(&bar), 42);
}

TEST(WindowHelpersTest, WindowCaptionsByNumber)
{
    QWidget data;
    WindowForms[4] = &data;
    SetWindowCaption(4, "Gegevens");
    SetWindowCaption(2, "no window: nothing");
    SetWindowCaption(9, "out of range: nothing");
    EXPECT_EQ(data.windowTitle(), "Gegevens");
    WindowForms[4] = nullptr;
    DevInvalidateRect(); // no structure window: nothing
}

} // namespace
} // namespace veltrik
