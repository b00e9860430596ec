#pragma once
// Driving a structure assistant plug-in's wizard while the program runs it modally: acting in the wizard
// once it is open, and choosing a section in the section library's dialog that a section button opens.

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace veltrik::test {

// Runs Act on the visible top-level window named FormName once the event loop has shown it.
inline void ActInWizard(const QString& FormName, std::function<void(QWidget*)> Act, int DelayMs = 200)
{
    QTimer::singleShot(DelayMs, [FormName, Act = std::move(Act)] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == FormName && w->isVisible())
                Act(w);
    });
}

// Picks Group / Name in the section library's dialog once it is open and confirms.
inline void ChooseInSectionDialog(const QString& Group, const QString& Name)
{
    QTimer::singleShot(300, [Group, Name] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != "DLLKeuzeSectieForm" || !w->isVisible())
                continue;
            for (QListWidget* list : w->findChildren<QListWidget*>()) {
                const auto groups = list->findItems(Group, Qt::MatchExactly);
                if (!groups.isEmpty() && list->isVisible()) {
                    list->setCurrentRow(-1);
                    list->setCurrentItem(groups[0]);
                }
            }
            for (QListWidget* list : w->findChildren<QListWidget*>()) {
                const auto names = list->findItems(Name, Qt::MatchExactly);
                if (!names.isEmpty() && list->isVisible())
                    list->setCurrentItem(names[0]);
            }
            if (auto* ok = w->findChild<QPushButton*>("BitBtn1"))
                ok->click();
        }
    });
}

} // namespace veltrik::test
