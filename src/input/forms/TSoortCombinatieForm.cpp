#include "input/forms/TSoortCombinatieForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/LanguageTable.h"
#include "base/NumberText.h"
#include "files/FileCommandSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/LoadGroupFlags.h"
#include "model/ResultCaptions.h"
#include "model/TCombinaties.h"

namespace veltrik {

namespace {

constexpr uint8_t kCodeNEN6702 = 1;
constexpr uint8_t kCodeASCE = 5;
constexpr uint8_t kCodeCTE = 12;
constexpr uint8_t kCodeNSR = 14;
constexpr int kShortFormHeight = 230;

QString FromStd(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string NumberText(double v)
{
    QString t = QString::number(v, 'g', 10);
    return t.toStdString();
}

bool HasMultimodal()
{
    return CurrentCombinaties && CurrentCombinaties->MultimodalCount() >= 1;
}

} // namespace

TSoortCombinatieForm::TSoortCombinatieForm(QWidget* parent, std::string IniFileName)
    : QDialog(parent), FIniFileName(std::move(IniFileName))
{
    setObjectName("SoortCombinatieForm");
    setWindowTitle("Welke combinaties genereren ?");
    if (FIniFileName.empty())
        FIniFileName = ProgramIniFileName();

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({"Eurocode 1", "NEN 6702"});
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->hide();
    Label9 = new QLabel(this);
    Label9->setObjectName("Label9");

    const auto box = [this](const char* name) {
        auto* b = new QCheckBox(this);
        b->setObjectName(name);
        return b;
    };
    LastenGroepenBox = box("LastenGroepenBox");
    LastenGroepenBox->setText("Lastengroepen");
    UGTBox = box("UGTBox");
    GGTZCBox = box("GGTZCBox");
    GGTFCBox = box("GGTFCBox");
    GGTQPBox = box("GGTQPBox");
    UGTACBox = box("UGTACBox");
    UGTFIBox = box("UGTFIBox");
    UGTFIBox->hide();

    Panel1 = new QGroupBox(this);
    Panel1->setObjectName("Panel1");
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(Panel1);
    Edit2->setObjectName("Edit2");
    auto* panel1Layout = new QFormLayout(Panel1);
    panel1Layout->addRow(new QLabel("\xCF\x88 = \xCF\x88k \xC2\xB7 \xCF\x88""0 :", Panel1), Edit1);
    panel1Layout->addRow(new QLabel("t =", Panel1), Edit2);

    Panel2 = new QGroupBox(this);
    Panel2->setObjectName("Panel2");
    RadioButton1 = new QRadioButton("Vgl. 6.10", Panel2);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton("Vgl. 6.10.a && 6.10.b :", Panel2);
    RadioButton2->setObjectName("RadioButton2");
    Edit3 = new QLineEdit(Panel2);
    Edit3->setObjectName("Edit3");
    auto* panel2Layout = new QFormLayout(Panel2);
    panel2Layout->addRow(RadioButton1);
    panel2Layout->addRow(RadioButton2, Edit3);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("BitBtn2");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Annuleer", this);
    cancel->setObjectName("BitBtn1");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });

    auto* main = new QVBoxLayout(this);
    main->addWidget(Label9);
    main->addWidget(ComboBox1);
    main->addWidget(ComboBox2);
    for (QCheckBox* b : {LastenGroepenBox, UGTBox, GGTZCBox, GGTFCBox, GGTQPBox, UGTACBox, UGTFIBox})
        main->addWidget(b);
    main->addWidget(Panel1);
    main->addWidget(Panel2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    main->addLayout(buttons);

    FormShow();
    FormActivate();
}

bool TSoortCombinatieForm::EquationPanelShown() const
{
    return GenerationEquationsOffered();
}

void TSoortCombinatieForm::TransferToWindow(const TGenerationDialogSettings& s)
{
    LastenGroepenBox->setChecked(s.LoadCases);
    UGTBox->setChecked(s.UGT);
    GGTZCBox->setChecked(s.GGTZC);
    GGTFCBox->setChecked(s.GGTFC);
    GGTQPBox->setChecked(s.GGTQP);
    UGTACBox->setChecked(s.UGTAC);
    Edit1->setText(FromStd(NumberText(s.PsiK)));
    Edit2->setText(QString::number(s.Tref));
    Edit3->setText(FromStd(NumberText(s.Ksi)));
    RadioButton2->setChecked(s.Eq == 1);
    RadioButton1->setChecked(s.Eq != 1);
}

TGenerationDialogSettings TSoortCombinatieForm::TransferFromWindow() const
{
    TGenerationDialogSettings s;
    s.Code = ComboBox1->currentIndex();
    s.LoadCases = LastenGroepenBox->isChecked();
    s.UGT = UGTBox->isChecked();
    s.GGTZC = GGTZCBox->isChecked();
    s.GGTFC = GGTFCBox->isChecked();
    s.GGTQP = GGTQPBox->isChecked();
    s.UGTAC = UGTACBox->isChecked();
    // A field that holds no number keeps the value the form started with.
    const auto real = [](const QLineEdit* e, double kept) {
        const std::string t = e->text().toStdString();
        return IsRealTextInRange(t, false, false, 0.0, 0.0) ? TextToReal(t) : kept;
    };
    s.PsiK = real(Edit1, FLoaded.PsiK);
    bool whole = false;
    const int tref = Edit2->text().toInt(&whole);
    s.Tref = whole ? tref : FLoaded.Tref;
    s.Ksi = real(Edit3, FLoaded.Ksi);
    s.Eq = RadioButton2->isChecked() ? 1 : 0;
    return s;
}

void TSoortCombinatieForm::FormShow()
{
    FLoaded = LoadGenerationSettings(FIniFileName);
    TransferToWindow(FLoaded);
    Panel1->setVisible(SteelCodeId == kCodeNEN6702);
    Panel2->setVisible(EquationPanelShown());
    if (!HasMultimodal()) {
        UGTACBox->setChecked(false);
        UGTACBox->setEnabled(false);
    }
}

void TSoortCombinatieForm::FormActivate()
{
    ComboBox1->setCurrentIndex(SteelCodeId == kCodeNEN6702 ? 1 : 0);
    QString code = ComboBox1->currentText();
    if (SteelCodeId == kCodeCTE)
        code = "CTE";
    else if (SteelCodeId == kCodeASCE)
        code = "ASCE 7-10";
    else if (SteelCodeId == kCodeNSR)
        code = "NSR-10";
    if (HasMultimodal()) {
        static const char* const kSeismic[] = {" - EN 1998-1", " - ENV 1998-1", " - PS92",
                                               " - NSCE-02",   " - ASCE 7-10",   " - NSR-10"};
        const bool same = (SeismicCode == scASCE710 && SteelCodeId == kCodeASCE) ||
                          (SeismicCode == scNSR10 && SteelCodeId == kCodeNSR);
        if (SeismicCode >= 0 && SeismicCode <= 5 && !same)
            code += kSeismic[SeismicCode];
    }
    Label9->setText(code);
    const struct {
        QCheckBox* box;
        int kind;
    } captions[] = {{UGTBox, 1}, {GGTZCBox, 2}, {GGTFCBox, 5}, {GGTQPBox, 3}, {UGTACBox, 4}};
    for (const auto& c : captions)
        c.box->setText(FromStd(ResultCaption(c.kind, SteelCodeId, false) + " - " +
                               ResultCaption(c.kind, SteelCodeId, true)));
    if (SteelCodeId == kCodeASCE || SteelCodeId == kCodeNSR) {
        GGTFCBox->hide();
        GGTQPBox->hide();
        UGTACBox->hide();
        setFixedHeight(kShortFormHeight);
    }
}

void TSoortCombinatieForm::ComboBox1Change()
{
    Panel1->setVisible(ComboBox1->currentIndex() == 1);
}

void TSoortCombinatieForm::accept()
{
    const TGenerationInputError error =
        CheckGenerationInput(Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString(),
                             !Panel2->isHidden());
    if (error.Field != TGenerationField::None) {
        ShowErrorNr(error.Message);
        QLineEdit* field = error.Field == TGenerationField::PsiK ? Edit1
                           : error.Field == TGenerationField::Tref ? Edit2 : Edit3;
        field->setFocus();
        field->selectAll();
        return;
    }
    FOptions = GenerationOptionsFrom(TransferFromWindow(), !Panel2->isHidden());
    QDialog::accept();
}

void TSoortCombinatieForm::done(int result)
{
    // Hiding the form keeps its choices, whichever button closed it.
    const TGenerationDialogSettings s = TransferFromWindow();
    SaveGenerationSettings(FIniFileName, s, !Panel2->isHidden());
    QDialog::done(result);
}

} // namespace veltrik
