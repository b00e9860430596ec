#include "report/forms/TDlgID_6001.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/DialogItems.h"
#include "mainwindow/ReportCommands.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"

namespace veltrik {

namespace {

constexpr int kNameBox = 7, kNew = 9, kDelete = 10, kRename = 11;

QPushButton* MakeButton(QWidget* parent, int item, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QStringLiteral("ID_%1").arg(item));
    b->setAutoDefault(false);
    return b;
}

QCheckBox* MakeCheck(QWidget* parent, int item, const char* text)
{
    auto* c = new QCheckBox(QString::fromUtf8(text), parent);
    c->setObjectName(QStringLiteral("ID_%1").arg(item));
    return c;
}

constexpr const char* kRows[9] = {"Knoopverplaatsingen",         "Staafvervorming",
                                  "Reakties globaal",            "Reakties per groep",
                                  "Krachten staafeinden",        "Detail staafkrachten",
                                  "Elast. spann. staafuiteinden", "Detail elast. staafspanning",
                                  "Detail beton"};

} // namespace

const std::vector<std::pair<int, int>>& TDlgID_6001::SwitchItems()
{
    static const std::vector<std::pair<int, int>> items = [] {
        std::vector<std::pair<int, int>> v;
        for (int i = 0; i < 6; ++i)
            v.emplace_back(13 + i, 31 + i); // input data
        for (int i = 0; i < 4; ++i)
            v.emplace_back(20 + i, 39 + i); // calculation parameters
        for (int r = 1; r <= 9; ++r) {
            const int base = 45 + 5 * (r - 1);
            v.emplace_back(24 + r, base);
            for (int c = 0; c < 3; ++c)
                v.emplace_back(40 + 3 * (r - 1) + c, base + 1 + c);
            if (r <= 8)
                v.emplace_back(78 + r, base + 4);
        }
        v.insert(v.end(), {{34, 90}, {35, 95}, {36, 100}, {91, 105}, {87, 110}, {92, 111}, {93, 112}, {94, 113}});
        return v;
    }();
    return items;
}

TDlgID_6001::TDlgID_6001(QWidget* parent)
    : TDefinitionTableDialog(parent, {kNameBox, kNew, kDelete, kRename, 6003, 6005})
{
    setObjectName("DlgID_6001");
    setWindowTitle(QStringLiteral("Instellen lijsten"));
    auto* label = new QLabel(QStringLiteral("Lijstdefinitie :"), this);
    label->setObjectName("ID_8");
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("ID_%1").arg(kNameBox));
    box->setMinimumWidth(240);
    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(box, 1);
    for (int item : {kNew, kDelete, kRename}) {
        const char* text = item == kNew ? "Nieuw..." : item == kDelete ? "Wis" : "Wijzig...";
        auto* b = MakeButton(this, item, text);
        top->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, item] { Behandel(item); });
    }

    auto* input = new QGroupBox(QStringLiteral("Invoergegevens"), this);
    input->setObjectName("ID_12");
    auto* inputLayout = new QVBoxLayout(input);
    const char* const data[6] = {"Knopen", "Staven", "Sekties", "Knooplasten", "Staaflasten", "Eigengewicht"};
    for (int i = 0; i < 6; ++i)
        inputLayout->addWidget(MakeCheck(input, 13 + i, data[i]));
    auto* parameters = new QGroupBox(QStringLiteral("Berekeningsparameters"), this);
    parameters->setObjectName("ID_19");
    auto* parameterLayout = new QVBoxLayout(parameters);
    const char* const params[4] = {"Lastencoëfficiënten", "Gewapend beton", "Staal", "Hout"};
    for (int i = 0; i < 4; ++i)
        parameterLayout->addWidget(MakeCheck(parameters, 20 + i, params[i]));
    parameterLayout->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(input);
    left->addWidget(parameters);

    auto* results = new QGroupBox(QStringLiteral("Resultaten"), this);
    results->setObjectName("ID_24");
    auto* grid = new QGridLayout(results);
    const char* const headers[3] = {"U.G.T.", "Z.C.", "Q.-P."};
    for (int c = 0; c < 3; ++c) {
        auto* h = new QLabel(QString::fromUtf8(headers[c]), results);
        h->setObjectName(QStringLiteral("ID_%1").arg(37 + c));
        grid->addWidget(h, 0, 1 + c, Qt::AlignCenter);
    }
    auto* second = new QLabel(QStringLiteral("2e orde"), results);
    second->setObjectName("ID_76");
    grid->addWidget(second, 0, 4, Qt::AlignCenter);
    for (int r = 1; r <= 9; ++r) {
        grid->addWidget(MakeCheck(results, 24 + r, kRows[r - 1]), r, 0);
        for (int c = 0; c < 3; ++c)
            grid->addWidget(MakeCheck(results, 40 + 3 * (r - 1) + c, ""), r, 1 + c, Qt::AlignCenter);
        if (r <= 8)
            grid->addWidget(MakeCheck(results, 78 + r, ""), r, 4, Qt::AlignCenter);
    }
    grid->addWidget(MakeCheck(results, 87, "Beton algemeen"), 10, 0);
    for (int c = 0; c < 3; ++c)
        grid->addWidget(MakeCheck(results, 92 + c, ""), 10, 1 + c, Qt::AlignCenter);
    const std::pair<int, const char*> checks[4] = {{34, "Kontrole EC3 - EC5 globaal"},
                                                   {35, "Detail kontrole EC3 - EC5"},
                                                   {36, "% weerstand staal en hout"},
                                                   {91, "% knik staal en hout"}};
    for (int i = 0; i < 4; ++i)
        grid->addWidget(MakeCheck(results, checks[i].first, checks[i].second), 11 + i, 0, 1, 5);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(results, 1);
    auto* ok = MakeButton(this, 1, "OK");
    ok->setDefault(true);
    auto* cancel = MakeButton(this, 2, "Annuleer");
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
        TDlgID_6003 d(this, Number, FTable, Number == 6005 ? FTable.Current : 0);
        return d.exec() == mrOk ? d.Name() : std::string();
    };
    SetTaalStrings(6001);
    for (int item : {28, 49, 50, 51, 82, 65, 66, 93, 94})
        DisableDItem(item);
    for (int item : {40, 43})
        HideDialogItem(item);
    StartTable(LoadListDefinitionTable());
}

void TDlgID_6001::showEvent(QShowEvent* event)
{
    const int captions[3] = {1, 12, 13};
    for (int c = 0; c < 3; ++c) {
        const std::string caption = ResultCaption(captions[c], SteelCodeId, false);
        if (!caption.empty())
            findChild<QLabel*>(QStringLiteral("ID_%1").arg(37 + c))->setText(QString::fromStdString(caption));
    }
    TDefinitionTableDialog<TListDefinitionTable>::showEvent(event);
}

void TDlgID_6001::StoreChecks()
{
    for (const auto& [item, byte] : SwitchItems()) {
        int v = 0;
        GetACtl(item, v);
        FTable.CurrentItem()[static_cast<size_t>(byte)] = static_cast<uint8_t>(v);
    }
}

void TDlgID_6001::ShowChecks()
{
    for (const auto& [item, byte] : SwitchItems())
        SetACtl(item, FTable.CurrentItem()[static_cast<size_t>(byte)] != 0 ? 1 : 0);
}

void TDlgID_6001::StoreTable(const TListDefinitionTable& Table)
{
    StoreListDefinitionTable(Table);
}

namespace {

std::optional<std::string> CurrentName(int Number, const TListDefinitionTable& Table, int32_t Skip)
{
    if (Number == 6005 && Skip >= 1 && Skip <= Table.Count())
        return ListDefinitionName(Table.Items[static_cast<size_t>(Skip - 1)]);
    return std::nullopt;
}

} // namespace

TDlgID_6003::TDlgID_6003(QWidget* parent, int Number, const TListDefinitionTable& Table, int32_t Skip)
    : TDefinitionNameDialog(parent, Number,
                            Number == 6005 ? QStringLiteral("Nieuwe naam voor de lijsten ^0 :")
                                           : QStringLiteral("Nieuwe lijstdefinitie :"),
                            static_cast<int>(ListNameLength),
                            [&Table, Skip](const std::string& Name) { return Table.NameExists(Name, Skip); },
                            CurrentName(Number, Table, Skip))
{
}

int ShowListDefinitionsWindow()
{
    TDlgID_6001 dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
