#include "analysis/forms/TStatusRekenhartForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/forms/TStatusPanel.h"

namespace veltrik {

TStatusRekenhartForm::TStatusRekenhartForm(TCalculationStatus& Owner, QWidget* parent) : QDialog(parent), FOwner(Owner)
{
    setObjectName("StatusRekenhartForm");
    setWindowTitle(QString::fromUtf8("Status van het rekenhart"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    auto* row = new QHBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(40, 40));
    Image1->setAlignment(Qt::AlignTop);
    row->addWidget(Image1);
    Panel = new TStatusPanel(this);
    Panel->setMinimumWidth(340);
    row->addWidget(Panel, 1);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    SpeedButton1->setIconSize(QSize(28, 28));
    SpeedButton1->setToolTip("Stop");
    auto* stopColumn = new QVBoxLayout();
    stopColumn->addWidget(SpeedButton1);
    stopColumn->addStretch();
    row->addLayout(stopColumn);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { FOwner.Stop(); });
}

void TStatusRekenhartForm::SetText(TStatusItem Item, const std::string& Text)
{
    Panel->SetText(Item, Text);
}

std::string TStatusRekenhartForm::Text(TStatusItem Item) const
{
    return Panel->Text(Item);
}

void TStatusRekenhartForm::SetBarPosition(TStatusBar Bar, int Position)
{
    Panel->SetBarPosition(Bar, Position);
}

int TStatusRekenhartForm::BarPosition(TStatusBar Bar) const
{
    return Panel->BarPosition(Bar);
}

void TStatusRekenhartForm::ShowSecondArea(bool Show)
{
    Panel->ShowSecondArea(Show);
}

void TStatusRekenhartForm::ProcessEvents()
{
    QApplication::processEvents();
}

void TStatusRekenhartForm::SetVisible(bool Visible)
{
    if (Visible) {
        show();
        raise();
    } else {
        hide();
    }
}

std::unique_ptr<IStatusDisplay> TQtStatusWindowMaker::MakeStatusWindow(TCalculationStatus& Owner)
{
    return std::make_unique<TStatusRekenhartForm>(Owner);
}

} // namespace veltrik
