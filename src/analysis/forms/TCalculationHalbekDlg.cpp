#include "analysis/forms/TCalculationHalbekDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/forms/TStatusPanel.h"
#include "design/WorkflowProgress.h"

namespace veltrik {

namespace {
constexpr const char* kNotGiven = "-1";
} // namespace

TCalculationHalbekDlg::TCalculationHalbekDlg(QWidget* parent) : TCalculationDialogBase(parent)
{
    setObjectName("CalculationHalbekDlg");
    setWindowTitle(QString::fromUtf8("Analyse..."));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QGridLayout();
    Label3 = new QLabel(QString::fromUtf8("Berekening:"), this);
    Label3->setObjectName("Label3");
    // The phase: the design text until the run names its first phase, translated with the window.
    Label4 = new QLabel(QString::fromUtf8("berekening van de kniklengtes:"), this);
    Label4->setObjectName("Label4");
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName("ProgressBar2");
    ProgressBar2->setRange(0, 100);
    ProgressBar2->setValue(0);
    ProgressBar2->setTextVisible(false);
    top->addWidget(Label3, 0, 0);
    top->addWidget(Label4, 0, 1);
    top->addWidget(ProgressBar2, 1, 0, 1, 2);
    top->addWidget(Label2, 2, 0, 1, 2);
    top->addWidget(ProgressBarKnik, 3, 0, 1, 2);
    top->setColumnStretch(1, 1);
    auto* row = new QHBoxLayout();
    row->addLayout(top, 1);
    auto* buttons = new QVBoxLayout();
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    row->addLayout(buttons);
    outer->addLayout(row);

    SpeedButton2 = new QPushButton(QString::fromUtf8("Details Weergeven"), this);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setCheckable(true);
    outer->addWidget(SpeedButton2, 0, Qt::AlignLeft);
    outer->addWidget(Berekening);
    Label5 = new QLabel(this);
    Label5->setObjectName("Label5");
    outer->addWidget(Label5);
    // The dialog opens collapsed; the button shows and hides the details.
    Berekening->hide();
    Label5->hide();
    connect(SpeedButton2, &QPushButton::toggled, this, [this](bool down) {
        Berekening->setVisible(down);
        adjustSize();
    });
    ConnectStop(true);
}

void TCalculationHalbekDlg::SetPhase(int Position, const std::string& Text)
{
    const bool hasText = Text != kNotGiven;
    if (hasText) {
        Label4->setText(QString::fromStdString(Text));
        Label2->clear();
    }
    if (Position != -1)
        ProgressBar2->setValue(Position);
    if (hasText && Position != -1) {
        ProgressBarKnik->setValue(0);
        ResetDetails();
    }
    repaint();
}

void TCalculationHalbekDlg::SetBarProgress(int Position, const std::string& Text)
{
    if (Text != kNotGiven)
        Label2->setText(QString::fromStdString(Text));
    if (Position != -1)
        ProgressBarKnik->setValue(Position);
    repaint();
}

void TCalculationHalbekDlg::ResetDetails()
{
    Panel->ResetDetails();
}

namespace {

class TWorkflowProgressDialog : public IWorkflowProgress {
public:
    ICalculationDialog& Dialog() override { return FDialog; }
    void SetPhase(int Position, const std::string& Text) override { FDialog.SetPhase(Position, Text); }
    void Show() override
    {
        FDialog.show();
        FDialog.ProcessEvents();
    }

private:
    TCalculationHalbekDlg FDialog;
};

} // namespace

void InstallWorkflowProgressDialog()
{
    SetWorkflowProgressFactory([]() -> std::unique_ptr<IWorkflowProgress> {
        return std::make_unique<TWorkflowProgressDialog>();
    });
}

} // namespace veltrik
