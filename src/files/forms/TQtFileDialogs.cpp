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
        // Most descriptions name their patterns already ("Halbek (*.hqx)"): the toolkit reads the patterns
        // from the last parentheses, so they are not written a second time.
        const QString text = QString::fromStdString(description).trimmed();
        const QString tail = " (" + patterns + ")";
        QString named = text;
        named.replace(';', ' ');
        list << (named.endsWith(tail) || named == "(" + patterns + ")" ? named : text + tail);
    }
    return list;
}

} // namespace

std::string FilterEntryExtension(const std::string& Filter, int Index)
{
    const auto entries = SplitDialogFilter(Filter);
    if (Index < 1 || Index > static_cast<int>(entries.size()))
        return {};
    const std::string& patterns = entries[static_cast<size_t>(Index - 1)].second;
    const std::string first = patterns.substr(0, patterns.find(';'));
    if (first.size() < 3 || first.compare(0, 2, "*.") != 0)
        return {};
    const std::string extension = first.substr(2);
    if (extension.find_first_of("*?.") != std::string::npos)
        return {};
    return extension;
}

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
    // A save whose default extension is that of the format it presets gives a name typed without one the
    // extension of the format the user picks: a DSTV file is not written as ".DXF".
    const std::string preset = FilterEntryExtension(Request.Filter, Request.FilterIndex);
    if (Request.Kind == TFileDialogKind::Save && !preset.empty() && preset == Request.DefaultExt) {
        const std::string filter = Request.Filter, fallback = Request.DefaultExt;
        QFileDialog* shown = dialog.get();
        QObject::connect(dialog.get(), &QFileDialog::filterSelected, dialog.get(),
                         [shown, filters, filter, fallback](const QString& chosen) {
                             const std::string own =
                                 FilterEntryExtension(filter, static_cast<int>(filters.indexOf(chosen)) + 1);
                             shown->setDefaultSuffix(QString::fromStdString(own.empty() ? fallback : own));
                         });
    }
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
