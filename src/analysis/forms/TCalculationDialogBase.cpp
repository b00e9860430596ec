#include "analysis/forms/TCalculationDialogBase.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/ResultTexts.h"
#include "analysis/forms/TStatusPanel.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"

namespace veltrik {

namespace {

// Text with its two "%d" replaced by A and B in turn.
QString WithTwoNumbers(const std::string& text, int a, int b)
{
    QString result = QString::fromStdString(text);
    for (int value : {a, b}) {
        const qsizetype at = result.indexOf(QLatin1String("%d"));
        if (at < 0)
            break;
        result.replace(at, 2, QString::number(value));
    }
    return result;
}

} // namespace

TCalculationDialogBase::TCalculationDialogBase(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    // The design text until the first bar is counted: translated with the window, so that it shows in the
    // chosen language (the counter then writes language text 540 over it).
    Label2 = new QLabel(QString::fromUtf8("Staaf %d van %d"), this);
    Label2->setObjectName("Label2");
    ProgressBarKnik = new QProgressBar(this);
    ProgressBarKnik->setObjectName("ProgressBarKnik");
    ProgressBarKnik->setRange(0, 100);
    ProgressBarKnik->setValue(0);
    ProgressBarKnik->setTextVisible(false);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    SpeedButton1->setIconSize(QSize(24, 24));
    SpeedButton1->setToolTip("Stop");
    Berekening = new QGroupBox(QString::fromUtf8("Berekening"), this);
    Berekening->setObjectName("Berekening");
    auto* groupLayout = new QVBoxLayout(Berekening);
    Panel = new TStatusPanel(Berekening);
    groupLayout->addWidget(Panel);
}

void TCalculationDialogBase::ConnectStop(bool MainWindowOnly)
{
    connect(SpeedButton1, &QToolButton::clicked, this, [this, MainWindowOnly] {
        FContinue = false;
        MainWindowLink().SetTopLevelWindowsEnabled(true, MainWindowOnly);
    });
}

void TCalculationDialogBase::SetText(TStatusItem Item, const std::string& Text)
{
    Panel->SetText(Item, Text);
}

std::string TCalculationDialogBase::Text(TStatusItem Item) const
{
    return Panel->Text(Item);
}

void TCalculationDialogBase::SetBarPosition(TStatusBar Bar, int Position)
{
    Panel->SetBarPosition(Bar, Position);
}

int TCalculationDialogBase::BarPosition(TStatusBar Bar) const
{
    return Panel->BarPosition(Bar);
}

void TCalculationDialogBase::ShowSecondArea(bool Show)
{
    Panel->ShowSecondArea(Show);
}

void TCalculationDialogBase::ProcessEvents()
{
    QApplication::processEvents();
}

bool TCalculationDialogBase::CheckStop()
{
    QApplication::processEvents();
    return FContinue;
}

void TCalculationDialogBase::SetBarCounter(int Current, int Total, int Position)
{
    std::string text = GetLanguageText(0, MsgBarCounter, CurrentLanguage);
    if (text.empty())
        text = "Staaf %d van %d";
    Label2->setText(Current == -1 ? QString() : WithTwoNumbers(text, Current, Total));
    ProgressBarKnik->setValue(Position);
    repaint();
}

} // namespace veltrik
