#include "input/forms/TDlgID_290.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/forms/DialogItemMaker.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "exchange/TWizzardConstruct.h"
#include "input/AssistantPlugins.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kRunFailedText = 126;
constexpr int kPictureRole = Qt::UserRole + 1;

} // namespace

TDlgID_290::TDlgID_290(QWidget* parent) : QDialog(parent)
{
    setObjectName("DlgID_290");
    InstallHelpKey(this, "DlgID_290");
    setWindowTitle("Standaard structuren");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    page->setObjectName("Wizzards");
    tabs->addTab(page, "Wizzards");
    FList = new QListWidget(page);
    FList->setObjectName("ListBox1");
    FPicture = new QLabel(page);
    FPicture->setObjectName("Image1");
    FPicture->setFixedSize(200, 160);
    FPicture->setAlignment(Qt::AlignCenter);
    FStart = new QPushButton("Start wizzard", page);
    FStart->setObjectName("StartButton");
    FStart->setDefault(true);
    FStart->setEnabled(false);
    auto* cancel = new QPushButton("Annuleer", page);
    cancel->setObjectName("AnnuleerButton");
    cancel->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(FList, 1);
    row->addWidget(FPicture);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FStart);
    buttons->addWidget(cancel);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(row);
    pageLayout->addLayout(buttons);
    auto* main = new QVBoxLayout(this);
    main->addWidget(tabs);
    connect(FList, &QListWidget::itemSelectionChanged, this, [this] { ListClicked(); });
    connect(FList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (!item)
            return;
        StartClicked();
    });
    connect(FStart, &QPushButton::clicked, this, [this] { StartClicked(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    FillAssistantList();
    resize(520, 300);
}

void TDlgID_290::FillAssistantList()
{
    FList->clear();
    FFileNames.clear();
    for (const TAssistantPlugin& p : FindAssistantPlugins()) {
        auto* item = new QListWidgetItem(QString::fromStdString(p.Name), FList);
        QPixmap picture;
        if (!p.Picture.empty())
            picture.loadFromData(p.Picture.data(), static_cast<uint>(p.Picture.size()), "PNG");
        item->setData(kPictureRole, picture);
        FFileNames.push_back(p.FileName);
    }
    if (FList->count() > 0)
        FList->setCurrentRow(0);
    ListClicked();
}

std::string TDlgID_290::SelectedFile() const
{
    const int row = FList->currentRow();
    return row >= 0 && static_cast<size_t>(row) < FFileNames.size() && FList->currentItem()->isSelected()
               ? FFileNames[static_cast<size_t>(row)]
               : std::string();
}

void TDlgID_290::ListClicked()
{
    const bool selected = !SelectedFile().empty();
    FStart->setEnabled(selected);
    if (!selected) {
        FPicture->clear();
        return;
    }
    FPicture->setPixmap(FList->currentItem()->data(kPictureRole).value<QPixmap>());
}

void TDlgID_290::StartClicked()
{
    const std::string file = SelectedFile();
    if (file.empty())
        return;
    // Refused before the wizard opens: nothing the user enters there could be taken over.
    if (!ActiveStructureTakesAssistants()) {
        accept();
        return;
    }
    TWizzardConstruct run;
    // Only a structure read whole is added: a part of one would leave bars without their sections.
    if (run.RunAssistant(file)) {
        if (run.ReadResultFile() && run.ApplyToModel())
            MainWindowLink().RedrawAllWindows();
        else
            ShowMessage(GetLanguageText(0, kRunFailedText, CurrentLanguage));
    }
    accept();
}

int ShowStandardStructuresDialog()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TDlgID_290 dialog(QApplication::activeWindow());
    QApplication::restoreOverrideCursor();
    if (QScreen* screen = QApplication::primaryScreen())
        dialog.move(screen->geometry().center() - dialog.rect().center());
    return dialog.exec();
}

} // namespace veltrik
