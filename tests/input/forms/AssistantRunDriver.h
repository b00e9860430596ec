#pragma once
// Drives a structure assistant plug-in as the user does while the program runs it: the built plug-ins sit
// beside the section library and the program's data files, and the wizard and the section library's
// dialog are worked by clicks once they are open.

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Folders.h"

namespace veltrik::test {

// The program folder moved beside the built plug-ins for the life of the object.
class TAssistantProgramFolder {
public:
    TAssistantProgramFolder() : FPrevious(ProgramFolder())
    {
        SetProgramFolder(std::filesystem::path(VELTRIK_PROFBANK).parent_path().string() + "/");
    }
    ~TAssistantProgramFolder() { SetProgramFolder(FPrevious); }
    TAssistantProgramFolder(const TAssistantProgramFolder&) = delete;
    TAssistantProgramFolder& operator=(const TAssistantProgramFolder&) = delete;

private:
    std::string FPrevious;
};

// Runs Work on the wizard window FormName once it is open (after DelayMs).
inline void InWizard(const QString& FormName, std::function<void(QWidget&)> Work, int DelayMs = 200)
{
    QTimer::singleShot(DelayMs, [FormName, Work] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == FormName && w->isVisible())
                Work(*w);
    });
}

// The same with the window handed as a pointer.
inline void ActInWizard(const QString& FormName, std::function<void(QWidget*)> Act, int DelayMs = 200)
{
    InWizard(FormName, [Act](QWidget& w) { Act(&w); }, DelayMs);
}

// Clicks the named button of the wizard FormName once it is open.
inline void ClickInWizard(const QString& FormName, const char* Button)
{
    InWizard(FormName, [Button](QWidget& w) {
        if (auto* b = w.findChild<QPushButton*>(Button))
            b->click();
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
