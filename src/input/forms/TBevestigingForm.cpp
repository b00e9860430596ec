#include "input/forms/TBevestigingForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Messages.h"

namespace veltrik {

TBevestigingForm::TBevestigingForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("BevestigingForm");
    FText = new QLabel(this);
    FText->setObjectName("TekstLabel");
    FText->setWordWrap(true);
    FText->setMinimumWidth(320);
    FCheck = new QCheckBox(this);
    FCheck->setObjectName("CheckBox1");
    FYes = new QPushButton("Ja", this);
    FYes->setObjectName("JaButton");
    FNo = new QPushButton("Nee", this);
    FNo->setObjectName("NeeButton");
    connect(FYes, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(FNo, &QPushButton::clicked, this, [this] { done(FNoResult); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FYes);
    buttons->addWidget(FNo);
    buttons->addStretch();
    auto* main = new QVBoxLayout(this);
    main->addWidget(FText);
    main->addWidget(FCheck);
    main->addLayout(buttons);
}

QString TBevestigingForm::Tekst() const
{
    return FText->text();
}

void TBevestigingForm::SetTekst(const QString& text)
{
    FText->setText(text);
}

int TBevestigingForm::Run(const std::string& Caption, const std::string& Text, bool YesNo,
                          const std::string* CheckCaption, bool* Checked)
{
    TBevestigingForm form(QApplication::activeWindow());
    form.setWindowTitle(QString::fromStdString(Caption));
    form.SetTekst(QString::fromStdString(Text));
    form.FCheck->setVisible(CheckCaption != nullptr);
    if (CheckCaption) {
        form.FCheck->setText(QString::fromStdString(*CheckCaption));
        form.FCheck->setChecked(Checked && *Checked);
    }
    if (YesNo) {
        form.FYes->setDefault(true);
    } else {
        form.FYes->hide();
        form.FNo->setText("OK");
        form.FNo->setDefault(true);
        form.FNoResult = mrOk;
    }
    const int result = form.exec();
    if (CheckCaption && Checked)
        *Checked = form.FCheck->isChecked();
    return result == QDialog::Rejected ? mrCancel : result;
}

int TBevestigingForm::Confirm(const std::string& Caption, const std::string& Text, bool YesNo)
{
    return Run(Caption, Text, YesNo, nullptr, nullptr);
}

int TBevestigingForm::ConfirmWithCheckBox(const std::string& Caption, const std::string& Text, bool YesNo,
                                          const std::string& CheckCaption, bool& Checked)
{
    return Run(Caption, Text, YesNo, &CheckCaption, &Checked);
}

} // namespace veltrik
