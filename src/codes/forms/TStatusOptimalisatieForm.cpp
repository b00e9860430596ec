#include "codes/forms/TStatusOptimalisatieForm.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "analysis/CalculationStatus.h"
#include "base/LanguageTable.h"
#include "base/forms/QtWindowTexts.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {

namespace {

std::unique_ptr<TStatusOptimalisatieForm> gForm;

} // namespace

TStatusOptimalisatieForm::TStatusOptimalisatieForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("StatusOptimalisatieForm");
    setWindowTitle(QString::fromUtf8("Bezig met optimaliseren..."));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText("Stop");
    Label2 = new QLabel("-", this);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignCenter);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(ProgressBar1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignHCenter);
    setMinimumWidth(320);
    TaalBox1 = new TQtTaalBox(this);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { FStopped = true; });
}

void TStatusOptimalisatieForm::AttachToAnalysisDialog(ICalculationDialog* Dlg)
{
    FDialog = Dlg;
    FDialogGuard = dynamic_cast<QObject*>(Dlg);
    FGuarded = !FDialogGuard.isNull();
}

void TStatusOptimalisatieForm::DetachFromAnalysisDialog()
{
    FDialog = nullptr;
    FDialogGuard = nullptr;
    FGuarded = false;
}

bool TStatusOptimalisatieForm::IsAttached() const
{
    // A dialog that was freed reads as detached.
    return FDialog && (!FGuarded || !FDialogGuard.isNull());
}

void TStatusOptimalisatieForm::SetStopped(bool Value)
{
    if (IsAttached())
        FDialog->SetStop(!Value);
    else
        FStopped = Value;
}

bool TStatusOptimalisatieForm::IsStopped()
{
    if (IsAttached())
        return !FDialog->CheckStop();
    return FStopped;
}

void TStatusOptimalisatieForm::SetText(const std::string& Text)
{
    const std::string shown = OptimisationStatusText(Text);
    if (IsAttached())
        FDialog->SetBarProgress(-1, shown);
    else
        Label2->setText(QString::fromStdString(shown));
}

void TStatusOptimalisatieForm::SetProgress(int32_t Value)
{
    if (IsAttached())
        FDialog->SetBarProgress(Value, "-1");
    else
        ProgressBar1->setValue(Value);
}

void TStatusOptimalisatieForm::FormActivate()
{
    TaalBox1->Translate(CurrentLanguage, PreferenceFolder);
    FStopped = false;
}

void TStatusOptimalisatieForm::ShowWindow()
{
    FormActivate();
    show();
    QApplication::processEvents();
}

void TStatusOptimalisatieForm::HideWindow()
{
    hide();
}

void TStatusOptimalisatieForm::ProcessEvents()
{
    QApplication::processEvents();
}

void InstallOptimisationStatusWindow()
{
    if (!gForm)
        gForm = std::make_unique<TStatusOptimalisatieForm>();
    SetOptimisationStatus(gForm.get());
}

void FreeOptimisationStatusWindow()
{
    if (&OptimisationStatus() == gForm.get())
        SetOptimisationStatus(nullptr);
    gForm.reset();
}

TStatusOptimalisatieForm* StatusOptimalisatieForm()
{
    return gForm.get();
}

} // namespace veltrik
