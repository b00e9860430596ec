#include "mainwindow/forms/TVoortgangpreview.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QVBoxLayout>

#include "base/LanguageTable.h"
#include "base/forms/QtWindowTexts.h"
#include "mainwindow/MainWindowServices.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {

TVoortgangpreview::TVoortgangpreview(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("Voortgangpreview");
    setWindowTitle("Even geduld");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* top = new QHBoxLayout;
    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    image->setFixedSize(32, 32);
    auto* texts = new QVBoxLayout;
    Label1 = new QLabel("Veltrik is bezig met het maken van de printpreview.", this);
    Label1->setObjectName("Label1");
    auto* label2 = new QLabel("Gelieve even te wachten.", this);
    label2->setObjectName("Label2");
    texts->addWidget(Label1);
    texts->addWidget(label2);
    top->addWidget(image, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* counts = new QGridLayout;
    auto* label3 = new QLabel("Voortgang :", this);
    label3->setObjectName("Label3");
    auto* label5 = new QLabel("Grafieken :", this);
    label5->setObjectName("Label5");
    auto* label6 = new QLabel("Lijsten :", this);
    label6->setObjectName("Label6");
    Label4 = new QLabel(this);
    Label4->setObjectName("Label4");
    Label4->setProperty("Tag", -1); // a counter, not translated
    Label7 = new QLabel(this);
    Label7->setObjectName("Label7");
    Label7->setProperty("Tag", -1);
    counts->addWidget(label3, 0, 0);
    counts->addWidget(label5, 0, 1);
    counts->addWidget(Label4, 0, 2);
    counts->addWidget(label6, 1, 1);
    counts->addWidget(Label7, 1, 2);
    counts->setColumnStretch(3, 1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(counts);
    layout->addWidget(ProgressBar1);
    setMinimumWidth(379);
    TaalBox1 = new TQtTaalBox(this);
}

void TVoortgangpreview::showEvent(QShowEvent* Event)
{
    TaalBox1->Translate(CurrentLanguage, PreferenceFolder);
    Label1->setText(QString::fromStdString(ApplyEditionName(Label1->text().toStdString())));
    QDialog::showEvent(Event);
}

void TVoortgangpreview::ShowProgress()
{
    show();
    QApplication::processEvents();
}

void TVoortgangpreview::HideProgress()
{
    hide();
}

void TVoortgangpreview::SetProgress(int32_t GraphicsDone, int32_t ListsDone, int32_t GraphicsTotal,
                                    int32_t ListsTotal)
{
    Label4->setText(QString::fromStdString(ReportProgressCount(GraphicsDone, GraphicsTotal)));
    Label4->repaint();
    Label7->setText(QString::fromStdString(ReportProgressCount(ListsDone, ListsTotal)));
    Label7->repaint();
    ProgressBar1->setValue(ReportProgressPosition(GraphicsDone, ListsDone, GraphicsTotal, ListsTotal));
}

} // namespace veltrik
