#include "files/forms/TQtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include <memory>

#include "base/forms/TPreviewOpenDialog.h"

namespace veltrik {

namespace {

QStringList NameFilters(const std::string& filter)
{
    QStringList list;
    for (const auto& [description, pattern] : SplitDialogFilter(filter)) {
        QString patterns = QString::fromStdString(pattern);
        patterns.replace(';', ' ');
        list << QString::fromStdString(description) + " (" + patterns + ")";
    }
    return list;
}

} // namespace

bool TQtFileDialogs::Execute(TFileDialogRequest& Request)
{
    std::unique_ptr<QFileDialog> dialog;
    TPreviewOpenDialog* preview = nullptr;
    if (Request.Kind == TFileDialogKind::OpenWithPreview) {
        auto owned = std::make_unique<TPreviewOpenDialog>(QApplication::activeWindow());
        preview = owned.get();
        preview->OnPaint = PreviewPaint;
        dialog = std::move(owned);
    } else {
        dialog = std::make_unique<QFileDialog>(QApplication::activeWindow());
    }
    dialog->setOption(QFileDialog::DontUseNativeDialog, preview != nullptr);
    dialog->setWindowTitle(QString::fromStdString(Request.Title));
    dialog->setAcceptMode(Request.Kind == TFileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(Request.Kind == TFileDialogKind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(Request.Filter);
    dialog->setNameFilters(filters);
    if (Request.FilterIndex >= 1 && Request.FilterIndex <= filters.size())
        dialog->selectNameFilter(filters[Request.FilterIndex - 1]);
    dialog->setDefaultSuffix(QString::fromStdString(Request.DefaultExt));
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !Request.ConfirmOverwrite);
    if (!Request.InitialDir.empty())
        dialog->setDirectory(QString::fromStdString(Request.InitialDir));
    if (!Request.FileName.empty())
        dialog->selectFile(QString::fromStdString(Request.FileName));
    const bool chosen = preview ? preview->Execute() : dialog->exec() == QDialog::Accepted;
    if (!chosen || dialog->selectedFiles().isEmpty())
        return false;
    Request.FileName = dialog->selectedFiles().first().toStdString();
    const int index = static_cast<int>(filters.indexOf(dialog->selectedNameFilter()));
    if (index >= 0)
        Request.FilterIndex = index + 1;
    return true;
}

} // namespace veltrik
