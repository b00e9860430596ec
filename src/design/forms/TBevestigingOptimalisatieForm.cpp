#include "design/forms/TBevestigingOptimalisatieForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/LanguageTable.h"
#include "codes/OptimisationProposals.h"

namespace veltrik {

namespace {

constexpr int kTextUnchanged = 21;
constexpr int kTextChecked = 22;

QString Text(int Number)
{
    return QString::fromStdString(GetLanguageText(0, Number, CurrentLanguage));
}

QPushButton* Named(const char* Name, const char* Caption, QWidget* Parent)
{
    auto* b = new QPushButton(QString::fromUtf8(Caption), Parent);
    b->setObjectName(Name);
    return b;
}

} // namespace

TBevestigingOptimalisatieForm::TBevestigingOptimalisatieForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("TBevestigingOptimalisatieForm");
    setWindowTitle("Samenvatting van de optimilisatie ...");
    auto* main = new QVBoxLayout(this);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    main->addWidget(CheckListBox1, 1);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    main->addWidget(Label1);
    main->addWidget(Label2);
    auto* buttons = new QHBoxLayout;
    Button3 = Named("Button3", "Alles uit", this);
    Button4 = Named("Button4", "Alles aan", this);
    Button1 = Named("Button1", "OK", this);
    Button2 = Named("Button2", "Annuleer", this);
    buttons->addWidget(Button3);
    buttons->addWidget(Button4);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    main->addLayout(buttons);
    Button1->setDefault(true);
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { UpdateCheckedCount(); });
    connect(Button3, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(Button4, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(Button1, &QPushButton::clicked, this, [this] { Accept(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    resize(520, 380);
}

void TBevestigingOptimalisatieForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    if (!FActivated)
        Activate();
}

void TBevestigingOptimalisatieForm::Activate()
{
    FActivated = true;
    int32_t unchanged = 0;
    const std::vector<TOptimisationProposal> proposals = CollectOptimisationProposals(FScope, FTypeSettings, unchanged);
    const QSignalBlocker block(CheckListBox1);
    CheckListBox1->clear();
    FBarNumbers.clear();
    for (const TOptimisationProposal& p : proposals) {
        auto* item = new QListWidgetItem(QString::fromStdString(p.Text), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        FBarNumbers.push_back(p.Bar);
    }
    Label2->setText(unchanged > 0 ? Text(kTextUnchanged) + QString::number(unchanged) : QString());
    UpdateCheckedCount();
}

void TBevestigingOptimalisatieForm::UpdateCheckedCount()
{
    int checked = 0;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        checked += CheckListBox1->item(i)->checkState() == Qt::Checked ? 1 : 0;
    Label1->setText(Text(kTextChecked) + QString::number(checked));
}

void TBevestigingOptimalisatieForm::SetAll(bool Checked)
{
    {
        const QSignalBlocker block(CheckListBox1);
        for (int i = 0; i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
    }
    UpdateCheckedCount();
}

void TBevestigingOptimalisatieForm::Accept()
{
    std::vector<int32_t> bars;
    for (int i = 0; i < CheckListBox1->count() && static_cast<size_t>(i) < FBarNumbers.size(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            bars.push_back(FBarNumbers[static_cast<size_t>(i)]);
    ApplyOptimisationProposals(bars);
    accept();
}

} // namespace veltrik
