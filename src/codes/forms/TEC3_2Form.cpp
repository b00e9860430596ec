#include "codes/forms/TEC3_2Form.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include <cmath>

#include "base/UnitTable.h"
#include "codes/EC3_2Norm.h"
#include "codes/LocalAxisNames.h"
#include "codes/SteelCheckRun.h"
#include "codes/TPrintNorm.h"
#include "model/BarSectionRecord.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr QuantityCode kEC3Stress = 10041;

// The toggle buttons: detail number, the note it draws and the check whose ratio its label shows.
TCheckResultLayout EC3_2Layout()
{
    return {"TEC3_2Form",
            {{"AT", "Axiale trek", 1, 0, 0, 1, 1},
             {"AD", "Axiale druk", 2, 1, 1, 1, 2},
             {"BY", "Buiging %s", 3, 2, 2, 1, 3},
             {"BZ", "Buiging %s", 4, 3, 3, 1, 4},
             {"AZ", "Afschuiving %s", 5, 4, 5, 1, 5},
             {"AY", "Afschuiving %s", 6, 5, 4, 1, 6},
             {"T", "Torsie", 7, 6, 6, 1, 7},
             {"BNDS", "Dubbele buiging + N", 8, 11, 11, 1, 9},
             {"BNDZ", "Dubbele buiging + N + V", 9, 12, 12, 1, 10},
             {"BDS", "Buiging %s + V%s", 11, 7, 7, 1, 11},
             {"BDZ", "Buiging %s + V%s", 12, 8, 8, 1, 12},
             {"KY", "Knik %s", 20, 14, 14, 2, 0},
             {"KZ", "Knik %s", 21, 15, 15, 2, 1},
             {"TS", "Torsieknik", 22, 19, 19, 2, 2},
             {"KSBN", "Knik %s-as M + N", 23, 22, 22, 2, 3},
             {"KSDBN", "Knik %s-as M + N", 25, 23, 23, 2, 4},
             {"KS", "Laterale torsieknik", 24, 21, 21, 2, 5}},
            {{"Label14", "Enkelvoudige krachten en momenten", 0}, {"Label15", "Combinaties van krachten en momenten", 8}},
            {{"Label2", "l               =", "Label3", "y;buc"},
             {"Label5", "l               =", "Label6", "z;buc"},
             {"Label18", "l               =", "Label20", "TB"},
             {"Label8", "l    (M>0)   =", "Label9", "LT"},
             {"Label11", "l    (M<0)   =", "Label12", "LT"}},
            true,
            "y;k",
            true,
            NoteWriterOfCode(steelcode::scEN1993)};
}

} // namespace

TEC3_2Form::TEC3_2Form(QWidget* parent) : TCheckResultForm(EC3_2Layout(), parent)
{
    // The national variants put their own caption on it (SetAxisCaptions).
    setWindowTitle("Staafcontrole EN 1993-1-1");
    ID_k = new QCheckBox("eindpunten scharnierend (k = 1)", Tabsheet2);
    ID_k->setObjectName("ID_k");
    ID_kw = new QCheckBox("eindpunten torsie-vrij (kw = 1)", Tabsheet2);
    ID_kw->setObjectName("ID_kw");
    connect(ID_k, &QCheckBox::clicked, this, [this] { elyChange(); });
    connect(ID_kw, &QCheckBox::clicked, this, [this] { elyChange(); });
    StabilityGrid->addWidget(ID_k, ExtraRow, 0, 1, 4);
    StabilityGrid->addWidget(ID_kw, ExtraRow + 1, 0, 1, 4);
    // Bending with shear: the clause the user looks it up under.
    for (const char* b : {"BDS", "BDZ"})
        Buttons[b]->setToolTip(QString::fromUtf8("\xC2\xA7 11.3.1"));
}

TCheckNorm* TEC3_2Form::CheckObject() const
{
    return Norm;
}

int TEC3_2Form::NoteOfDetail(int32_t N)
{
    for (const TCheckButton& b : EC3_2Layout().Buttons)
        if (b.Detail == N)
            return b.Note;
    return -1;
}

void TEC3_2Form::SetAxisCaptions()
{
    const int choice = Norm->NationalChoice;
    if (SteelCheckCode == 10)
        setWindowTitle(QString::fromStdString(NoteText(943)));
    else if (SteelCheckCode == 11)
        setWindowTitle(QString::fromStdString(NoteText(1055)));
    else if (SteelCheckCode == 9 && SteelCheckCountry == 1)
        setWindowTitle(QString::fromStdString(NoteText(1049)));
    else if (SteelCheckCode == 9 && SteelCheckCountry == 5)
        setWindowTitle(QString::fromStdString(NoteText(1050)));
    const int shape = RecordShape(Norm->Section);
    if (choice == 5 && (shape == 4 || shape == 9 || shape == 11 || shape == 13)) {
        findChild<QLabel*>("Label9")->setText("st");
        findChild<QLabel*>("Label12")->setText("st");
        findChild<QLabel*>("Label20")->setText("g");
        ID_k->hide();
        ID_kw->hide();
    }
    const std::string y = UpperCase(LocalAxisName(1));
    const std::string z = UpperCase(LocalAxisName(2));
    // Each caption as the window's language gave it, with the axis names put in.
    for (const char* b : {"BY", "AY", "KY", "KSBN"})
        Buttons[b]->setText(Buttons[b]->text().replace("%s", QString::fromStdString(y)));
    for (const char* b : {"BZ", "AZ", "KZ", "KSDBN"})
        Buttons[b]->setText(Buttons[b]->text().replace("%s", QString::fromStdString(z)));
    // Bending about one axis with the shear along the other.
    Buttons["BDS"]->setText(FormatButtonCaption(Buttons["BDS"]->text(), {y, z}));
    Buttons["BDZ"]->setText(FormatButtonCaption(Buttons["BDZ"]->text(), {z, y}));
    findChild<QLabel*>("Label3")->setText(QString::fromStdString(LocalAxisName(1) + ";buc"));
    findChild<QLabel*>("Label6")->setText(QString::fromStdString(UpperCase(LocalAxisName(2)) + ";buc"));
}

void TEC3_2Form::FillOwnValues()
{
    if (const TBarRecord* bar = BarOfTable(Norm->BarNo)) {
        ID_k->setChecked(std::nearbyint(bar->LateralFactorK - 0.1) == 1);
        ID_kw->setChecked(std::nearbyint(bar->LateralFactorKw - 0.1) == 1);
    }
    lfy->setText(QString::fromStdString(FormatQuantity(kEC3Stress, Norm->Fy)));
}

void TEC3_2Form::BeforeLengthsApplied()
{
    if (!BarOfTable(Norm->BarNo))
        return;
    TBarRecord& bar = *BarTable[Norm->BarNo];
    bar.LateralFactorK = ID_k->isChecked() ? 1.0 : 0.5;
    bar.LateralFactorKw = ID_kw->isChecked() ? 1.0 : 0.5;
}

void TEC3_2Form::ResetResults(TCheckNorm& Check)
{
    static_cast<TEC3_2Norm&>(Check).ResetCheckResults();
}

bool TEC3_2Form::IsOwnCheck(const TCheckNorm* Check) const
{
    return dynamic_cast<const TEC3_2Norm*>(Check) != nullptr;
}

int32_t TEC3_2Form::HandOverKey(const TBarRecord& Bar) const
{
    return Bar.MemberNumber;
}

namespace {
void ShowEC3_2ResultDialog(TEC3_2Norm& Norm, int Kind)
{
    TEC3_2Form form(QApplication::activeWindow());
    form.Norm = &Norm;
    form.SelectPage(Kind);
    form.exec();
}
} // namespace

void InstallEC3_2ResultDialog()
{
    SetEC3_2ResultDialogHook(&ShowEC3_2ResultDialog);
}

} // namespace veltrik
