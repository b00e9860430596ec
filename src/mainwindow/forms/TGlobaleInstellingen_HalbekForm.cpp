#include "mainwindow/forms/TGlobaleInstellingen_HalbekForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/forms/DialogItemMaker.h"
#include "base/LanguageTable.h"
#include "base/forms/NamedLabel.h"

namespace veltrik {

namespace {

// A group heading: sunken, centred, bold.
QLabel* Heading(const char* Name, const QString& Text, QWidget* Parent)
{
    auto* label = NamedLabel(Name, Text, Parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A label that toggles its check box when clicked.
class TToggleLabel : public QLabel {
public:
    TToggleLabel(const QString& Text, QCheckBox* Box, QWidget* Parent) : QLabel(Text, Parent), FBox(Box) {}

protected:
    void mousePressEvent(QMouseEvent*) override { FBox->toggle(); }

private:
    QCheckBox* FBox;
};

} // namespace

TGlobaleInstellingen_HalbekForm::TGlobaleInstellingen_HalbekForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("GlobaleInstellingen_HalbekForm");
    InstallHelpKey(this, "GlobaleInstellingen_HalbekForm");
    setWindowTitle("Algemene instellingen");
    auto* outer = new QVBoxLayout(this);
    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    outer->addWidget(bevel);
    auto* grid = new QGridLayout(bevel);
    int row = 0;
    auto box = [this](const char* name) {
        auto* b = new QCheckBox(this);
        b->setObjectName(name);
        return b;
    };
    CheckBox4 = box("CheckBox4");
    CheckBox10 = box("CheckBox10");
    CheckBox12 = box("CheckBox12");
    CheckBox1 = box("CheckBox1");
    CheckBox2 = box("CheckBox2");
    CheckBox5 = box("CheckBox5");
    CheckBox3 = box("CheckBox3");
    CheckBox8 = box("CheckBox8");
    auto option = [&](const char* labelName, const QString& text, QCheckBox* b) {
        auto* label = new TToggleLabel(text, b, this);
        label->setObjectName(labelName);
        grid->addWidget(label, row, 0);
        grid->addWidget(b, row, 1);
        ++row;
    };
    grid->addWidget(Heading("Heading1", "Algemeen", this), row++, 0, 1, 2);
    option("Label4", "Zwarte achtergrond", CheckBox4);
    option("Label13", "Knooppunten voorstellen", CheckBox10);
    option("Label15", "Informatie volgens de staafhelling weergeven", CheckBox12);
    grid->addWidget(Heading("Heading2", "Raamwerkvenster", this), row++, 0, 1, 2);
    option("Label1", "Knopen en staven zijn versleepbaar in het raamwerkvenster", CheckBox1);
    option("Label2", "Staven kunnen in 3D enkel worden toegevoegd tussen knopen", CheckBox2);
    option("Label5", "Bij het tekenen de afstanden weergeven naast de cursor", CheckBox5);
    grid->addWidget(Heading("Heading3", "Resultaten", this), row++, 0, 1, 2);
    option("Label3", "Resultaten opslaan", CheckBox3);
    grid->addWidget(Heading("Heading4", "Intelligente cursor (fly-over snap)", this), row++, 0, 1, 2);
    option("Label8", "Snap naar objecten", CheckBox8);
    auto* snap = new QHBoxLayout;
    snap->addWidget(NamedLabel("Label20", "Snapafstand :", this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMaximumWidth(60);
    snap->addWidget(Edit1);
    snap->addWidget(new QLabel("pixels", this));
    snap->addStretch(1);
    grid->addLayout(snap, row++, 0, 1, 2);
    grid->addWidget(Heading("Heading5", "Type Gebouw", this), row++, 0, 1, 2);
    auto* type = new QHBoxLayout;
    type->addWidget(NamedLabel("Label21", "Type gebouw", this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    for (int text = 319; text <= 322; ++text)
        ComboBox1->addItem(QString::fromStdString(GetLanguageText(0, text, CurrentLanguage)));
    type->addWidget(ComboBox1, 1);
    grid->addLayout(type, row++, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button1");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Annuleren", this);
    cancel->setObjectName("Button2");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        StoreSettings();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    LoadSettings();
}

void TGlobaleInstellingen_HalbekForm::LoadSettings()
{
    const TGeneralSettings s = LoadGeneralSettings();
    CheckBox1->setChecked(s.DragEnabled);
    CheckBox2->setChecked(s.BarsOnlyBetweenNodes);
    CheckBox3->setChecked(s.SaveResults);
    CheckBox4->setChecked(s.BlackBackground);
    CheckBox5->setChecked(s.ShowCursorDistances);
    CheckBox12->setChecked(s.InfoAlongBarSlope);
    CheckBox8->setChecked(s.SnapToObjects);
    Edit1->setText(QString::fromStdString(s.SnapDistance));
    CheckBox10->setChecked(s.ShowNodes);
    ComboBox1->setCurrentIndex(s.BuildingType - 1);
}

TGeneralSettings TGlobaleInstellingen_HalbekForm::FromControls() const
{
    TGeneralSettings s;
    s.DragEnabled = CheckBox1->isChecked();
    s.BarsOnlyBetweenNodes = CheckBox2->isChecked();
    s.SaveResults = CheckBox3->isChecked();
    s.BlackBackground = CheckBox4->isChecked();
    s.ShowCursorDistances = CheckBox5->isChecked();
    s.InfoAlongBarSlope = CheckBox12->isChecked();
    s.SnapToObjects = CheckBox8->isChecked();
    s.SnapDistance = Edit1->text().toStdString();
    s.ShowNodes = CheckBox10->isChecked();
    s.BuildingType = ComboBox1->currentIndex() + 1;
    return s;
}

void TGlobaleInstellingen_HalbekForm::StoreSettings()
{
    // A snap distance that is no whole number is refused with its message; the rest is stored and the
    // dialog closes as confirmed.
    StoreGeneralSettings(FromControls());
}

} // namespace veltrik
