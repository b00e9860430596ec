#pragma once
// Answers the section library's modal dialog from a timer, through its controls' names (its classes are
// the library's own): the tests of the section choice through the built library.

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace veltrik::test {

// Runs Act on the section-choice dialog as soon as it is shown modally, and records what it saw.
class TDialogDriver {
public:
    explicit TDialogDriver(std::function<void(QWidget&)> act) : FAct(std::move(act))
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A message box is recorded and closed, so that a failing test cannot hang.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                Boxes.push_back(box->text().toStdString());
                box->done(QMessageBox::Ok);
                return;
            }
            if (!modal || modal->objectName() != "DLLKeuzeSectieForm")
                return;
            FTimer.stop();
            Shown = true;
            Caption = modal->windowTitle().toStdString();
            FAct(*modal);
        });
        FTimer.start(5);
    }
    bool Shown = false;
    std::string Caption;
    std::vector<std::string> Boxes;

private:
    std::function<void(QWidget&)> FAct;
    QTimer FTimer;
};

// Selects Group and Section on the tab of the group list named GroupList ("StaalBox", "HoutBox", ..).
inline void PickSection(QWidget& dialog, const char* GroupList, const char* Group, const char* Section)
{
    auto* groups = dialog.findChild<QListWidget*>(GroupList);
    auto* names = dialog.findChild<QListWidget*>(QString(GroupList) + "2");
    dialog.findChild<QTabWidget*>("PageControl1")->setCurrentWidget(groups->parentWidget());
    groups->setCurrentItem(groups->findItems(Group, Qt::MatchExactly).value(0));
    names->setCurrentItem(names->findItems(Section, Qt::MatchExactly).value(0));
}

inline void ClickChoiceOk(QWidget& dialog)
{
    dialog.findChild<QPushButton*>("BitBtn1")->click();
}

inline void ClickChoiceCancel(QWidget& dialog)
{
    dialog.findChild<QPushButton*>("BitBtn2")->click();
}

} // namespace veltrik::test
