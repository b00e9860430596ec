#include "analysis/forms/TBendingLengthForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "design/TBendingLength.h"

namespace veltrik {

TBendingLengthForm::TBendingLengthForm(QWidget* parent) : TCalculationDialogBase(parent)
{
    setObjectName("BendingLengthForm");
    setWindowTitle(QString::fromUtf8("Berekening kniklengtes..."));
    auto* outer = new QVBoxLayout(this);
    LabelKnik = new QLabel(QString::fromUtf8("Veltrik berekent de kniklengtes:"), this);
    LabelKnik->setObjectName("LabelKnik");
    QFont bold = LabelKnik->font();
    bold.setBold(true);
    LabelKnik->setFont(bold);
    auto* row = new QHBoxLayout();
    auto* counter = new QVBoxLayout();
    counter->addWidget(LabelKnik);
    counter->addWidget(Label2);
    counter->addWidget(ProgressBarKnik);
    row->addLayout(counter, 1);
    row->addWidget(SpeedButton1, 0, Qt::AlignTop);
    outer->addLayout(row);
    outer->addWidget(Berekening);
    ConnectStop(false);
}

void InstallBendingLengthForm()
{
    TBucklingAnalysisServices services = BucklingAnalysisServices();
    services.CreateProgressForm = []() -> std::unique_ptr<ICalculationDialog> {
        auto form = std::make_unique<TBendingLengthForm>();
        form->show();
        return form;
    };
    SetBucklingAnalysisServices(std::move(services));
}

} // namespace veltrik
