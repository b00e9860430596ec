#include "mainwindow/forms/TdlghqxCopy.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "base/forms/DialogItemMaker.h"
#include "base/forms/NamedLabel.h"
#include "mainwindow/forms/TdlghqxNaam.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

TdlghqxCopy::TdlghqxCopy(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("dlghqxCopy");
    setWindowTitle(QString::fromUtf8("Een structuur kopiëren"));
    auto* grid = new QGridLayout(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setArrowType(Qt::UpArrow);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setArrowType(Qt::DownArrow);
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("Button1");
    ok->setDefault(true);
    auto* cancel = new QPushButton("&Annuleer", this);
    cancel->setObjectName("Button2");
    grid->addWidget(NamedLabel("Label2", "Structuur :", this), 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(NamedLabel("Label3", QString::fromUtf8("Kopiëren naar:"), this), 1, 0, Qt::AlignTop);
    grid->addWidget(ListBox1, 1, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(SpeedButton1);
    arrows->addWidget(SpeedButton2);
    arrows->addStretch();
    grid->addLayout(arrows, 1, 2);
    grid->addWidget(NamedLabel("Label1", "Naam gekopieerde structuur :", this), 2, 0);
    grid->addWidget(Edit1, 2, 1);
    auto* buttons = new QHBoxLayout;
    SBHelp = MakeHelpToolButton(this, objectName().toStdString());
    buttons->addWidget(SBHelp);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 3);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListBox1Click(ListBox1->row(item)); });
    connect(ok, &QPushButton::clicked, this, [this] {
        Button1Click();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlghqxCopy::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_F1 && Event->modifiers() == Qt::NoModifier) {
        ShowHelpFor(objectName().toStdString(), CurrentLanguage);
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TdlghqxCopy::SetCollection(TGeometryCollection* Collection)
{
    FCollection = Collection;
    if (!Collection)
        return;
    ComboBox1->clear();
    ListBox1->clear();
    for (int32_t i = 1; i <= Collection->Count(); ++i) {
        const QString name = QString::fromStdString(Collection->GetGeometry(i)->GetName());
        ComboBox1->addItem(name);
        ListBox1->addItem(name);
    }
    ListBox1->addItem(Edit1->text());
    ComboBox1->setCurrentIndex(Collection->ActiveIndex() - 1);
    ListBox1->setCurrentRow(ListBox1->count() - 1);
    NewPosition = ListBox1->currentRow();
    const TGeometry* active = Collection->ActiveGeometry();
    // A name no structure has yet, so that the copy stands apart in the lists, the print dialog and the report.
    const std::string source = active ? active->GetName() : std::string();
    Edit1->setText(QString::fromStdString(CopyStructureName(*Collection, source)));
    UpdateArrows();
}

void TdlghqxCopy::SetEntry(int Row, const QString& Text)
{
    if (QListWidgetItem* item = ListBox1->item(Row))
        item->setText(Text);
}

void TdlghqxCopy::Edit1Change()
{
    SetEntry(ListBox1->currentRow(), Edit1->text());
}

void TdlghqxCopy::UpdateArrows()
{
    SpeedButton1->setEnabled(ListBox1->currentRow() > 0);
    SpeedButton2->setEnabled(ListBox1->currentRow() < ListBox1->count() - 1);
}

void TdlghqxCopy::SpeedButton1Click()
{
    const int row = ListBox1->currentRow();
    if (row > 0) {
        SetEntry(row, ListBox1->item(row - 1)->text());
        ListBox1->setCurrentRow(row - 1);
        NewPosition = row - 1;
        SetEntry(NewPosition, Edit1->text());
    }
    UpdateArrows();
}

void TdlghqxCopy::SpeedButton2Click()
{
    const int row = ListBox1->currentRow();
    if (row < ListBox1->count() - 1) {
        SetEntry(row, ListBox1->item(row + 1)->text());
        ListBox1->setCurrentRow(row + 1);
        NewPosition = row + 1;
        SetEntry(NewPosition, Edit1->text());
    }
    UpdateArrows();
}

void TdlghqxCopy::ListBox1Click(int Clicked)
{
    const int p = NewPosition;
    if (Clicked < 0 || Clicked >= ListBox1->count())
        return;
    if (Clicked < p)
        for (int k = p; k > Clicked; --k)
            SetEntry(k, ListBox1->item(k - 1)->text());
    if (Clicked > p)
        for (int k = p; k < Clicked; ++k)
            SetEntry(k, ListBox1->item(k + 1)->text());
    NewPosition = Clicked;
    ListBox1->setCurrentRow(Clicked);
    SetEntry(Clicked, Edit1->text());
    UpdateArrows();
}

void TdlghqxCopy::Button1Click()
{
    if (Edit1->text().isEmpty())
        Edit1->setText(QString::fromStdString(DefaultCopyName()));
    if (FCollection)
        FCollection->CopyStructure(ComboBox1->currentIndex() + 1, ListBox1->currentRow() + 1,
                                   Edit1->text().toStdString());
}

} // namespace veltrik
