#include "input/forms/TDlgID_1003.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>

#include "base/forms/DialogItemMaker.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/NumberFieldText.h"
#include "base/forms/NamedLabel.h"
#include "platform/Messages.h"
#include "base/forms/ControlTag.h"

namespace veltrik {

namespace {

const char* const kFormName = "DlgID_1003";
const char* const kHeaders[TDlgID_1003::colCount] = {
    "Naam",     "Soort",    "Categorie", "γu−",  "γu+",          "γg−",         "γg+", "ψ0",
    "ψ1",       "ψ2",       "Uit",       "Compatibel met volgende", "Massafactor", "Niet in massa's",
};
constexpr int kCategoryMax = 255;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

QString NumberText(double v)
{
    return QString::number(v, 'g', 12);
}

bool IsFactorColumn(int column)
{
    return (column >= TDlgID_1003::colFirstFactor && column < TDlgID_1003::colSwitchedOff) ||
           column == TDlgID_1003::colMassFactor;
}

bool IsFlagColumn(int column)
{
    return column == TDlgID_1003::colSwitchedOff || column == TDlgID_1003::colCompatible ||
           column == TDlgID_1003::colMassExcluded;
}

bool& FlagOf(TLoadGroupRow& r, int column)
{
    if (column == TDlgID_1003::colSwitchedOff)
        return r.SwitchedOff;
    if (column == TDlgID_1003::colCompatible)
        return r.CompatibleWithNext;
    return r.MassExcluded;
}

double& FactorOf(TLoadGroupRow& r, int column)
{
    return column == TDlgID_1003::colMassFactor ? r.MassFactor : r.Factors[column - TDlgID_1003::colFirstFactor];
}

// The cell is named by its load group and its column's title as the window shows it (in the chosen language).
constexpr int kNotAFactorText = 33850, kNotACategoryText = 33851;

void RefuseInput(const QTableWidgetItem& Cell, int Text, const char* English)
{
    const QString column = Cell.tableWidget()->horizontalHeaderItem(Cell.column())->text();
    std::string text = GetLanguageText(0, Text, CurrentLanguage);
    if (text.empty())
        text = English;
    ShowMessageBox(FormatCheckedArguments(text, {std::to_string(Cell.row()), column.toStdString(),
                                                 Cell.text().toStdString()}),
                   "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, Text);
}

} // namespace

TDlgID_1003::TDlgID_1003(const TLoadGroupDialogData& Data, QWidget* parent) : QDialog(parent), FData(Data)
{
    setObjectName(kFormName);
    InstallHelpKey(this, kFormName);
    setWindowTitle("Lastgroepen");

    Grid = new QTableWidget(LoadGroupTableSize, colCount, this);
    Grid->setObjectName("LoadGroupGrid");
    for (int c = 0; c < colCount; ++c)
        Grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kHeaders[c])));
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Grid->horizontalHeader()->setSectionResizeMode(colName, QHeaderView::Stretch);
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        Grid->setVerticalHeaderItem(g, new QTableWidgetItem(QString::number(g)));
        auto* kind = new QComboBox(Grid);
        kind->setObjectName(QStringLiteral("Kind%1").arg(g));
        SetControlTag(kind, kProgramSetTag); // the kinds' names come from the numbered texts
        for (int16_t k = LoadGroupKindFirst; k <= LoadGroupKindLast; ++k)
            kind->addItem(Q(LoadGroupKindName(k)), k);
        Grid->setCellWidget(g, colKind, kind);
        connect(kind, qOverload<int>(&QComboBox::activated), this, [this, kind, g](int) {
            FData.Rows[g].Kind = static_cast<int16_t>(kind->currentData().toInt());
        });
    }

    SeismicCodeBox = new QComboBox(this);
    SeismicCodeBox->setObjectName("SeismicCodeBox");
    SetControlTag(SeismicCodeBox, kProgramSetTag); // the codes' own names
    for (int32_t k = 0; k < SeismicCodeCount; ++k)
        SeismicCodeBox->addItem(Q(SeismicCodeName(k)));
    CombinationCodeBox = new QComboBox(this);
    CombinationCodeBox->setObjectName("CombinationCodeBox");
    SetControlTag(CombinationCodeBox, kProgramSetTag);
    for (int32_t k = 0; k < CombinationCodeCount; ++k)
        CombinationCodeBox->addItem(Q(CombinationCodeName(k)));
    MassRuleLabel = new QLabel(this);
    MassRuleLabel->setObjectName("MassRuleLabel");
    SetControlTag(MassRuleLabel, kProgramSetTag);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    CancelButton = new QPushButton("Annuleren", this);
    CancelButton->setObjectName("CancelButton");

    auto* codes = new QHBoxLayout;
    codes->addWidget(NamedLabel("Label1", "Standaardfactoren volgens:", this));
    codes->addWidget(CombinationCodeBox);
    codes->addSpacing(16);
    codes->addWidget(NamedLabel("Label2", "Seismische code:", this));
    codes->addWidget(SeismicCodeBox);
    codes->addWidget(MassRuleLabel);
    codes->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Grid, 1);
    main->addLayout(codes);
    main->addLayout(buttons);
    resize(1100, 600);

    TransferDataToWindow();

    connect(Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { CellChanged(item); });
    connect(SeismicCodeBox, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        FData.SeismicCode = index;
        ShowMassRule();
    });
    // The chosen code's default table gives the factors and categories; names and the rest stay.
    connect(CombinationCodeBox, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        TakeCombinationCodeFactors(FData, index);
        TransferDataToWindow();
    });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgID_1003::TransferDataToWindow()
{
    FFilling = true;
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        const TLoadGroupRow& r = FData.Rows[g];
        Grid->setItem(g, colName, new QTableWidgetItem(Q(r.Name)));
        Grid->setItem(g, colCategory, new QTableWidgetItem(QString::number(r.Category)));
        for (int i = 0; i < LoadGroupFactorCount; ++i)
            Grid->setItem(g, colFirstFactor + i, new QTableWidgetItem(NumberText(r.Factors[i])));
        Grid->setItem(g, colMassFactor, new QTableWidgetItem(NumberText(r.MassFactor)));
        for (int c : {int(colSwitchedOff), int(colCompatible), int(colMassExcluded)}) {
            auto* flag = new QTableWidgetItem;
            flag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            flag->setCheckState(FlagOf(FData.Rows[g], c) ? Qt::Checked : Qt::Unchecked);
            Grid->setItem(g, c, flag);
        }
        auto* kind = qobject_cast<QComboBox*>(Grid->cellWidget(g, colKind));
        int index = kind->findData(r.Kind);
        if (index < 0) {
            // A kind this dialog does not offer stays as it is until the engineer chooses another.
            kind->addItem(Q(LoadGroupKindName(r.Kind)), r.Kind);
            index = kind->count() - 1;
        }
        kind->setCurrentIndex(index);
    }
    SeismicCodeBox->setCurrentIndex(FData.SeismicCode);
    CombinationCodeBox->setCurrentIndex(FData.CombinationCode);
    ShowMassRule();
    FFilling = false;
}

void TDlgID_1003::CellChanged(QTableWidgetItem* Item)
{
    if (FFilling)
        return;
    const int g = Item->row(), c = Item->column();
    TLoadGroupRow& r = FData.Rows[g];
    FFilling = true;
    if (c == colName) {
        r.Name = Item->text().toStdString();
    } else if (IsFlagColumn(c)) {
        FlagOf(r, c) = Item->checkState() == Qt::Checked;
    } else if (IsFactorColumn(c)) {
        double& value = FactorOf(r, c);
        if (!ParseLoadGroupFactor(Item->text().toStdString(), value)) {
            RefuseInput(*Item, kNotAFactorText,
                        "Load group %s, %s: \"%s\" is not a factor: a number that is not negative is needed. "
                        "The old value is kept.");
            Item->setText(NumberText(value));
        }
    } else if (c == colCategory) {
        const std::string text = Item->text().trimmed().toStdString();
        const int category = TextToInteger(text);
        if (text.empty() || !IsIntegerText(text) || category < 0 || category > kCategoryMax) {
            RefuseInput(*Item, kNotACategoryText,
                        "Load group %s, %s: \"%s\" is not a category: a whole number from 0 to 255 is needed. "
                        "The old value is kept.");
            Item->setText(QString::number(r.Category));
        } else {
            r.Category = static_cast<uint8_t>(category);
        }
    }
    FFilling = false;
}

void TDlgID_1003::ShowMassRule()
{
    // EN 1998-1 and ENV 1998-1 combine the masses with psi2 (EN 1998-1 3.2.4); the others take the factor alone.
    // The rule is put in whenever the code changes, after the window was translated: in the chosen language.
    MassRuleLabel->setText(Q(MessageText(FData.SeismicCode > 1 ? mtxMassRuleFactorOnly : mtxMassRuleWithPsi2)));
}

int ShowLoadGroupDialog()
{
    TDlgID_1003 dialog(LoadGroupDialogDataFromModel(), QApplication::activeWindow());
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        ApplyLoadGroupDialogData(dialog.Data());
    return result;
}

} // namespace veltrik
