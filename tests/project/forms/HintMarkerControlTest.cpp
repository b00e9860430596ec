#include "project/forms/THintMarkerControl.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QWidget>

#include <cstdlib>

namespace veltrik {
namespace {

TEST(HintMarkerControl, PictureHintAndTheMenuOfTheFourActions)
{
    QWidget window;
    window.resize(200, 200);
    int repairs = 0, repairAlls = 0, ignoreAlls = 0;
    TMarkerParams seen;
    THintStructuurControle marker;
    marker.Setup("Node on a bar", {1, 2, 3}, [&](const TMarkerParams& p) { ++repairs; seen = p; },
                 [&](const TMarkerParams&) { ++repairAlls; }, [&](const TMarkerParams&) { ++ignoreAlls; },
                 {std::string("PUNTSTAAF"), 4, 5}, "Repair", "Repair all", "Ignore", "Ignore all");

    std::unique_ptr<IHintMarkerImage> image = CreateHintMarkerImage(&window, marker, 40, 50);
    auto* control = static_cast<THintMarkerImage&>(*image).Control();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), &window);
    EXPECT_EQ(control->size(), QSize(32, 32));
    EXPECT_EQ(control->pos(), QPoint(40, 50));
    EXPECT_EQ(control->toolTip(), "Node on a bar");
    EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor);
    const QImage picture = THintMarkerControl::MarkerPicture().toImage();
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0) << "transparent ground";
    EXPECT_GT(picture.pixelColor(16, 20).alpha(), 0);
    if (const char* folder = std::getenv("VELTRIK_SCREENSHOTS")) {
        window.show();
        QApplication::processEvents();
        window.grab().save(QString(folder) + "/marker.png");
    }
    image->MoveTo(7, 8);
    EXPECT_EQ(control->pos(), QPoint(7, 8));

    const QList<QAction*> items = control->Menu()->actions();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0]->text(), "Node on a bar");
    EXPECT_TRUE(items[0]->font().bold());
    EXPECT_TRUE(items[0]->font().underline());
    EXPECT_TRUE(items[1]->font().bold());
    EXPECT_EQ(items[2]->text(), "Repair");
    EXPECT_EQ(items[5]->text(), "Ignore all");
    items[2]->trigger();
    EXPECT_EQ(repairs, 1);
    ASSERT_EQ(seen.size(), 6u) << "the kind, the two numbers and the point";
    EXPECT_EQ(std::get<double>(seen[5]), 3.0);
    items[3]->trigger();
    items[5]->trigger();
    EXPECT_EQ(repairAlls, 1);
    EXPECT_EQ(ignoreAlls, 1);
    items[4]->trigger();
    EXPECT_TRUE(marker.IsIgnored());

    // Released, the control goes after the current event and its menu no longer reaches the marker.
    QAction* repair = items[2];
    image.reset();
    repair->trigger();
    EXPECT_EQ(repairs, 1);
    QPointer<THintMarkerControl> gone(control);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

} // namespace
} // namespace veltrik
