#include "connections/forms/TMultiChoosesForm.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace veltrik {

namespace {
constexpr int kDesignWidth = 390, kDesignHeight = 313;
constexpr int kRowPitch = 44;
constexpr int kAllRows = 220; // five rows of 44
} // namespace

TMultiChoosesForm::TMultiChoosesForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("MultiChoosesForm");
    setWindowTitle(" ");
    setFixedSize(kDesignWidth, kDesignHeight);
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(8, 8, 369, 234);
    for (int k = 0; k < 5; ++k) {
        RadioButton[k] = new QRadioButton(Panel1);
        RadioButton[k]->setObjectName(QString("RadioButton%1").arg(k + 1));
        RadioButton[k]->setGeometry(8, 22 + kRowPitch * k, 17, 17);
        StaticText[k] = new QLabel(QString("Choose %1").arg(k + 1), Panel1);
        StaticText[k]->setObjectName(QString("StaticText%1").arg(k + 1));
        StaticText[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        StaticText[k]->setWordWrap(true);
        StaticText[k]->setGeometry(32, 8 + kRowPitch * k, 329, 42);
    }
    RadioButton[0]->setChecked(true);
    Button1 = new QPushButton("&OK", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button1->setGeometry(279, 248, 89, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TMultiChoosesForm::SetChoice(int Row, const std::string& Text)
{
    if (Row < 1 || Row > 5 || Text.empty())
        return;
    RowHasText[static_cast<size_t>(Row - 1)] = true;
    StaticText[static_cast<size_t>(Row - 1)]->setText(QString::fromStdString(Text));
}

void TMultiChoosesForm::ArrangeChoices()
{
    int rows = 0;
    for (size_t k = 0; k < 5; ++k) {
        RadioButton[k]->setVisible(RowHasText[k]);
        StaticText[k]->setVisible(RowHasText[k]);
        rows += RowHasText[k] ? 1 : 0;
    }
    // The rows keep their places: an empty choice between two given ones leaves a gap.
    const int d = kAllRows - kRowPitch * rows;
    Panel1->resize(Panel1->width(), 234 - d);
    Button1->move(Button1->x(), 248 - d);
    setFixedSize(kDesignWidth, kDesignHeight - d);
    for (QLabel* t : StaticText)
        t->resize(329, 42);
}

int TMultiChoosesForm::Choice() const
{
    for (size_t k = 0; k < 5; ++k)
        if (RadioButton[k]->isChecked())
            return static_cast<int>(k) + 1;
    return -1;
}

int ExecMultiChoose(const std::vector<std::string>& Choices)
{
    TMultiChoosesForm form;
    for (size_t k = 0; k < Choices.size() && k < 5; ++k)
        form.SetChoice(static_cast<int>(k) + 1, Choices[k]);
    form.ArrangeChoices();
    return form.exec() == QDialog::Accepted ? form.Choice() : -1;
}

} // namespace veltrik
