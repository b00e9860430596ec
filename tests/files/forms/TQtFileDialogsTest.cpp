// The program's file dialog: a name typed without extension in a save dialog whose extension follows the
// filter gets the extension of the format chosen there.

#include "files/forms/TQtFileDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include "TestEnvironment.h"

namespace veltrik {
namespace {

// Chooses filter entry Entry (1-based) as the user does, types Name and accepts, once the dialog is up.
void AnswerDialog(int Entry, const QString& Name)
{
    QTimer::singleShot(0, [Entry, Name] {
        QFileDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                dialog = d;
        ASSERT_NE(dialog, nullptr);
        const QString filter = dialog->nameFilters().at(Entry - 1);
        dialog->selectNameFilter(filter);
        emit dialog->filterSelected(filter);
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setText(Name);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST(TQtFileDialogs, TheExtensionOfAFilterEntryIsThatOfItsFirstPattern)
{
    const std::string filter = "DXF (*.dxf)|*.DXF|DSTV-2000 (*.stp)|*.stp;*.step|All (*.*)|*.*|Odd|abc.|None|*.";
    const struct {
        int Index;
        const char* Extension;
    } cases[] = {{1, "DXF"}, {2, "stp"}, {3, ""}, {4, ""}, {5, ""}, {0, ""}, {6, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FilterEntryExtension(filter, c.Index), c.Extension) << c.Index;
}

// The type list shows each format once: a description that names its patterns already is not followed by
// them a second time ("Halbek with results (*.hqx) (*.hqx)"); one that does not, or names other ones, is.
TEST(TQtFileDialogs, TheTypeListNamesEachFormatsPatternsOnce)
{
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Open;
    request.Filter = "Halbek with results (*.hqx)|*.hqx|DXF (*.dxf)|*.DXF|Tables (*.csv;*.txt)|*.csv;*.txt|Odd|abc.";
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                shown = d->nameFilters();
                QMetaObject::invokeMethod(d, "reject");
            }
    });
    TQtFileDialogs dialogs;
    EXPECT_FALSE(dialogs.Execute(request));
    EXPECT_EQ(shown, (QStringList{"Halbek with results (*.hqx)", "DXF (*.dxf) (*.DXF)", "Tables (*.csv *.txt)",
                                  "Odd (abc.)"}));
}

// A default extension that is the preset format's follows the format chosen; another one stays.
TEST(TQtFileDialogs, ATypedNameTakesTheExtensionOfTheChosenFormat)
{
    test::TTempFolder dir;
    const struct {
        const char* DefaultExt;
        int Entry;
        const char* Written;
    } cases[] = {{"DXF", 3, "model.stp"}, {"DXF", 1, "model.DXF"}, {"qvr", 3, "model.qvr"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Written);
        TFileDialogRequest request;
        request.Kind = TFileDialogKind::Save;
        request.Filter = "DXF (*.dxf)|*.DXF|Veltrik (*.tv3)|*.tv3|DSTV-2000 (*.stp)|*.stp";
        request.FilterIndex = 1;
        request.DefaultExt = c.DefaultExt;
        request.InitialDir = dir.Path;
        TQtFileDialogs dialogs;
        AnswerDialog(c.Entry, "model");
        ASSERT_TRUE(dialogs.Execute(request));
        EXPECT_EQ(request.FilterIndex, c.Entry);
        EXPECT_EQ(request.FileName, dir.File(c.Written));
    }
}

} // namespace
} // namespace veltrik
