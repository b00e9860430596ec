#include "input/forms/TDlgID_6002.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/DialogItems.h"
#include "input/GraphDefinitionsCommand.h"
#include "input/PlotOptionsEditing.h"
#include "input/forms/TDlgID_6004.h"

namespace veltrik {

namespace {

constexpr int kNameBox = 4;
constexpr int kFirstCheck = 9;
constexpr int kNew = 6, kDelete = 7, kRename = 8, kPlot = 13, kDisplay = 14;

QPushButton* MakeItem(QWidget* parent, int item, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QStringLiteral("ID_%1").arg(item));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TDlgID_6002::TDlgID_6002(QWidget* parent)
    : TDefinitionTableDialog(parent, {kNameBox, kNew, kDelete, kRename, 6004, 6006})
{
    setObjectName("DlgID_6002");
    setWindowTitle(QStringLiteral("Instellen grafieken"));
    auto* label = new QLabel(QStringLiteral("Grafiekdefinitie :"), this);
    label->setObjectName("ID_5");
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("ID_%1").arg(kNameBox));
    box->setMinimumWidth(240);
    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(box, 1);
    auto* options = new QVBoxLayout;
    const char* const checks[4] = {"Raamwerk", "Lasten", "Plot", "Kritische lastencombinaties staalberekening"};
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(checks[i]), this);
        c->setObjectName(QStringLiteral("ID_%1").arg(kFirstCheck + i));
        options->addWidget(c);
    }
    auto* side = new QVBoxLayout;
    QPushButton* buttons[5] = {MakeItem(this, kNew, "Nieuw..."), MakeItem(this, kDelete, "Wis"),
                               MakeItem(this, kRename, "Wijzig..."), MakeItem(this, kPlot, "Instellen plotgegevens..."),
                               MakeItem(this, kDisplay, "Gegevens algemeen...")};
    const int items[5] = {kNew, kDelete, kRename, kPlot, kDisplay};
    for (int i = 0; i < 5; ++i) {
        side->addWidget(buttons[i]);
        connect(buttons[i], &QPushButton::clicked, this, [this, n = items[i]] { Behandel(n); });
    }
    side->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(options, 1);
    middle->addLayout(side);
    auto* ok = MakeItem(this, 1, "OK");
    ok->setDefault(true);
    auto* cancel = MakeItem(this, 2, "Annuleer");
    connect(ok, &QPushButton::clicked, this, [this] { Behandel(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { Behandel(2); });
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(middle);
    main->addLayout(bottom);

    AskName = [this](int Number) {
        TDlgID_6004 d(this, Number, FTable, Number == 6006 ? FTable.Current : 0);
        return d.exec() == mrOk ? d.Name() : std::string();
    };
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    SetTaalStrings(6002);
    StartTable(LoadGraphDefinitionTable());
}

void TDlgID_6002::StoreChecks()
{
    for (size_t i = 0; i < GraphOptionCount; ++i) {
        int v = 0;
        GetACtl(kFirstCheck + static_cast<int>(i), v);
        FTable.CurrentItem()[GraphOptionOffset + i] = static_cast<uint8_t>(v);
    }
}

void TDlgID_6002::ShowChecks()
{
    for (size_t i = 0; i < GraphOptionCount; ++i)
        SetACtl(kFirstCheck + static_cast<int>(i), FTable.CurrentItem()[GraphOptionOffset + i] != 0 ? 1 : 0);
}

void TDlgID_6002::BehandelOther(int ItemNr)
{
    if (ItemNr == kPlot) {
        TPlotOptions options = GraphPlotOptions(FTable.CurrentItem());
        EditPlotOptions(1, options);
        SetGraphPlotOptions(FTable.CurrentItem(), options);
    } else if (ItemNr == kDisplay) {
        auto flags = GraphDisplayFlags(FTable.CurrentItem());
        if (ShowDataDisplayDialog(1, flags) == mrOk)
            SetGraphDisplayFlags(FTable.CurrentItem(), flags);
    }
}

void TDlgID_6002::StoreTable(const TGraphDefinitionTable& Table)
{
    StoreGraphDefinitionTable(Table);
}

int ShowGraphDefinitionsWindow()
{
    TDlgID_6002 dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
