#include "mainwindow/forms/TRamingDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/LanguageTable.h"
#include "base/forms/DialogItemMaker.h"
#include "mainwindow/MaterialEstimateChoices.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

namespace {

// The four material tabs share the bar's width, less what the structure list covers while it is shown.
class TEstimateTabs : public QTabBar {
public:
    using QTabBar::QTabBar;
    void SetReserved(int Width)
    {
        FReserved = Width;
        setElideMode(elideMode()); // lays the tabs out again
    }

protected:
    QSize tabSizeHint(int Index) const override
    {
        QSize size = QTabBar::tabSizeHint(Index);
        size.setWidth(std::max(1, (width() - FReserved) / 4));
        return size;
    }

private:
    int FReserved = 0;
};

} // namespace

TRamingDlg::TRamingDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("RamingDlg");
    setWindowTitle("Raming van de materialen");
    resize(592, 440);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* group = new QGroupBox("Raming van ...", this);
    group->setObjectName("GroupBox1");
    auto* radios = new QHBoxLayout(group);
    RadioButton1 = new QRadioButton("alle structuren", group);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton3 = new QRadioButton("actieve structuur", group);
    RadioButton3->setObjectName("RadioButton3");
    RadioButton2 = new QRadioButton("geselecteerde structuren", group);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton1->setChecked(true);
    for (QRadioButton* r : {RadioButton1, RadioButton3, RadioButton2}) {
        radios->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    }
    SpeedButton1 = new QPushButton("Selectie", group);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setCheckable(true);
    SpeedButton1->setEnabled(false);
    radios->addWidget(SpeedButton1);
    top->addWidget(group, 1);
    outer->addLayout(top);

    TabControl1 = new TEstimateTabs(this);
    TabControl1->setObjectName("TabControl1");
    TabControl1->setExpanding(false);
    TabControl1->setUsesScrollButtons(false);
    TabControl1->setElideMode(Qt::ElideRight); // a caption wider than its quarter keeps its beginning
    TabControl1->setSizePolicy(QSizePolicy::Ignored, TabControl1->sizePolicy().verticalPolicy());
    for (const char* tab : {"Staal", "Hout", "Beton", "Wapeningsstaal"})
        TabControl1->addTab(tab);
    outer->addWidget(TabControl1);
    auto* middle = new QHBoxLayout;
    AdvStringGrid1 = new QTableWidget(this);
    AdvStringGrid1->setObjectName("AdvStringGrid1");
    AdvStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AdvStringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    AdvStringGrid1->horizontalHeader()->hide();
    AdvStringGrid1->verticalHeader()->hide();
    middle->addWidget(AdvStringGrid1, 1);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setFixedWidth(153);
    CheckListBox1->hide();
    CheckListBox1->setEnabled(false);
    middle->addWidget(CheckListBox1);
    outer->addLayout(middle, 1);
    LeftOutLabel = new QLabel(this);
    LeftOutLabel->setObjectName("LeftOutLabel");
    LeftOutLabel->setWordWrap(true);
    LeftOutLabel->hide();
    outer->addWidget(LeftOutLabel);

    auto* buttons = new QHBoxLayout;
    SBHelp = MakeHelpToolButton(this, objectName().toStdString());
    buttons->addWidget(SBHelp);
    InstallHelpKey(this, objectName().toStdString());
    SpeedButton2 = new QPushButton("Kopieren naar klembord", this);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton8 = new QPushButton("Afdrukvoorbeeld", this);
    SpeedButton8->setObjectName("SpeedButton8");
    ID_1 = new QPushButton("Afdrukken", this);
    ID_1->setObjectName("ID_1");
    Button2 = new QPushButton("OK", this);
    Button2->setObjectName("Button2");
    Button2->setDefault(true);
    for (QPushButton* b : {SpeedButton2, SpeedButton8, ID_1})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    outer->addLayout(buttons);

    // Tab captions in the program's language: steel, timber, concrete, reinforcing steel.
    const int tabTexts[4] = {695, 694, 693, 692};
    for (int t = 0; t < 4; ++t)
        if (const std::string text = GetLanguageText(0, tabTexts[t], CurrentLanguage); !text.empty())
            TabControl1->setTabText(t, QString::fromStdString(text));

    TGeometryCollection& project = GetGeometryCollection();
    for (int32_t i = 1; i <= project.Count(); ++i)
        FNames.push_back(project.GetGeometry(i)->GetName());
    const TEstimateChoices choices = ReadEstimateChoices(FNames);
    for (size_t i = 0; i < FNames.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(FNames[i]), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(choices.Ticks[i] ? Qt::Checked : Qt::Unchecked);
    }
    (choices.Scope == 2 ? RadioButton2 : choices.Scope == 3 ? RadioButton3 : RadioButton1)->setChecked(true);
    SpeedButton1->setEnabled(RadioButton2->isChecked());
    CheckListBox1->setEnabled(RadioButton2->isChecked());

    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { ComputeEstimate(); });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { ComputeEstimate(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { CopyGridToClipboard(); });
    connect(SpeedButton8, &QPushButton::clicked, this, [this] { Print(false); });
    connect(ID_1, &QPushButton::clicked, this, [this] { Print(true); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    ComputeEstimate();
}

TRamingDlg::~TRamingDlg()
{
    WriteEstimateChoices(Scope(), FNames, Ticks());
}

int TRamingDlg::Scope() const
{
    return RadioButton2->isChecked() ? 2 : RadioButton3->isChecked() ? 3 : 1;
}

std::vector<bool> TRamingDlg::Ticks() const
{
    std::vector<bool> ticks;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        ticks.push_back(CheckListBox1->item(i)->checkState() == Qt::Checked);
    return ticks;
}

void TRamingDlg::RadioButton1Click()
{
    SpeedButton1->setEnabled(RadioButton2->isChecked());
    CheckListBox1->setEnabled(RadioButton2->isChecked());
    ComputeEstimate();
}

void TRamingDlg::SpeedButton1Click()
{
    // The list takes its width from the table; the four tabs share what is left.
    CheckListBox1->setVisible(SpeedButton1->isChecked());
    static_cast<TEstimateTabs*>(TabControl1)->SetReserved(SpeedButton1->isChecked() ? CheckListBox1->width() : 0);
    ComputeEstimate();
}

void TRamingDlg::ComputeEstimate()
{
    const int32_t active = GetGeometryCollection().ActiveIndex();
    const int32_t scope = Scope();
    const std::vector<bool> flags = scope == 1 ? std::vector<bool>() : EstimateFlags(scope, Ticks(), active, false);
    TEstimateGrid grid;
    std::vector<std::string> leftOut;
    FillMaterialEstimateGrid(active, TabControl1->currentIndex() + 1, grid, scope == 1 ? 1 : 2, flags, &leftOut);
    std::string note;
    for (const std::string& line : leftOut)
        note += (note.empty() ? "" : "\n") + line;
    LeftOutLabel->setText(QString::fromStdString(note));
    LeftOutLabel->setVisible(!note.empty());
    size_t columns = 0;
    for (const auto& row : grid)
        columns = std::max(columns, row.size());
    AdvStringGrid1->clear();
    AdvStringGrid1->setRowCount(static_cast<int>(grid.size()));
    AdvStringGrid1->setColumnCount(static_cast<int>(columns));
    for (size_t r = 0; r < grid.size(); ++r)
        for (size_t c = 0; c < grid[r].size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(grid[r][c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignBottom);
            AdvStringGrid1->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    AutoSizeColumns();
}

void TRamingDlg::AutoSizeColumns()
{
    const QFontMetrics metrics(AdvStringGrid1->font());
    for (int c = 0; c < AdvStringGrid1->columnCount(); ++c) {
        int width = 0;
        for (int r = 0; r < AdvStringGrid1->rowCount(); ++r)
            if (const QTableWidgetItem* item = AdvStringGrid1->item(r, c))
                width = std::max(width, metrics.horizontalAdvance(item->text()));
        AdvStringGrid1->setColumnWidth(c, width + 20);
    }
}

TEstimateGrid TRamingDlg::Grid() const
{
    TEstimateGrid grid(static_cast<size_t>(AdvStringGrid1->rowCount()));
    for (int r = 0; r < AdvStringGrid1->rowCount(); ++r)
        for (int c = 0; c < AdvStringGrid1->columnCount(); ++c) {
            const QTableWidgetItem* item = AdvStringGrid1->item(r, c);
            grid[static_cast<size_t>(r)].push_back(item ? item->text().toStdString() : std::string());
        }
    return grid;
}

void TRamingDlg::CopyGridToClipboard()
{
    QApplication::clipboard()->setText(QString::fromStdString(EstimateClipboardText(Grid())));
}

void TRamingDlg::Print(bool DirectToPrinter)
{
    const std::vector<bool> flags = EstimateFlags(Scope(), Ticks(), GetGeometryCollection().ActiveIndex(), true);
    PrintMaterialEstimate(TabControl1->currentIndex() + 1, flags, DirectToPrinter);
}

} // namespace veltrik
