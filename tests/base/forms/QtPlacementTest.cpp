#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "TestEnvironment.h"
#include "base/forms/QtDialogFolder.h"
#include "base/forms/QtFormPlacement.h"

namespace veltrik {
namespace {

const char* const kSection = "Position of dialogs";

TEST(QtFormPlacement, APlacementSavedIsRestoredOnTheNextWindow)
{
    test::TTempFolder dir;
    const std::string ini = dir.File("Halbek.ini");
    QWidget first;
    first.setObjectName("LoadForm");
    first.move(30, 40);
    first.resize(320, 200);
    SaveFormPlacement(&first, ini, kSection);
    SaveFormPlacement(nullptr, ini, kSection);

    QWidget second;
    second.setObjectName("LoadForm");
    EXPECT_TRUE(LoadFormPlacement(&second, ini, kSection));
    EXPECT_EQ(second.pos(), QPoint(30, 40));
    EXPECT_EQ(second.size(), QSize(320, 200));
}

TEST(QtFormPlacement, NothingStoredCentresAndMaximisedStaysMaximised)
{
    test::TTempFolder dir;
    const std::string ini = dir.File("Halbek.ini");
    QWidget form;
    form.setObjectName("NewForm");
    form.resize(200, 100);
    LoadFormPlacement(&form, ini, kSection);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form.pos(), QPoint((screen.width() - 200) / 2, (screen.height() - 100) / 2));

    QWidget big;
    big.setObjectName("BigForm");
    big.setWindowState(Qt::WindowMaximized);
    SaveFormPlacement(&big, ini, kSection);
    QWidget again;
    again.setObjectName("BigForm");
    again.move(7, 8);
    LoadFormPlacement(&again, ini, kSection);
    EXPECT_TRUE(again.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(again.pos(), QPoint(7, 8));
}

TEST(QtDialogFolder, TheFolderOfTheChosenFileIsWhereTheNextDialogOpens)
{
    test::TTempFolder dir;
    const std::string ini = dir.File("Halbek.ini");
    QDir().mkpath(QString::fromStdString(dir.File("projects")));
    QWidget owner;
    owner.setObjectName("CombForm");
    QFileDialog save(&owner);
    save.setObjectName("SaveDialog1");
    save.setDirectory(QString::fromStdString(dir.File("projects")));
    save.selectFile(QString::fromStdString(dir.File("projects/hall.cmb")));
    SaveDialogFolder(&save, ini, "Open dialogs", "");

    QFileDialog open(&owner);
    open.setObjectName("OpenDialog1");
    LoadDialogFolder(&open, ini, "Open dialogs", "");
    EXPECT_EQ(open.directory().absolutePath().toStdString(), dir.File("projects"));
}

} // namespace
} // namespace veltrik
