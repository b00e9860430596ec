#include "base/forms/QtDialogFolder.h"

#include <QFileDialog>

#include "base/DialogFolder.h"

namespace veltrik {

namespace {

std::string OwnerNameOf(const QFileDialog* dialog)
{
    const QWidget* owner = dialog->parentWidget();
    return owner ? owner->window()->objectName().toStdString() : std::string();
}

} // namespace

void SaveDialogFolder(QFileDialog* Dialog, const std::string& IniFileName, const std::string& Section,
                      const std::string& Key)
{
    if (!Dialog)
        return;
    const QStringList chosen = Dialog->selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    SaveDialogFolder(IniFileName, Section, Key, OwnerNameOf(Dialog), Dialog->objectName().toStdString(),
                     chosen.first().toStdString());
}

void LoadDialogFolder(QFileDialog* Dialog, const std::string& IniFileName, const std::string& Section,
                      const std::string& Key)
{
    if (!Dialog)
        return;
    const std::string folder =
        LoadDialogFolder(IniFileName, Section, Key, OwnerNameOf(Dialog), Dialog->objectName().toStdString(),
                         Dialog->directory().absolutePath().toStdString());
    Dialog->setDirectory(QString::fromStdString(folder));
}

} // namespace veltrik
