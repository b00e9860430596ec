#include "base/forms/TProgressForm.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace veltrik {

TProgressForm::TProgressForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("ProgressForm");
    setWindowTitle("ProgressForm");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* outer = new QVBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    outer->addWidget(panel);
    auto* row = new QHBoxLayout(panel);

    auto* messagePanel = new QWidget(panel);
    auto* messageLayout = new QVBoxLayout(messagePanel);
    Label1 = new QLabel("Label1", messagePanel);
    Label1->setObjectName("Label1");
    Label1->setProperty("Tag", -1);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(280);
    messageLayout->addWidget(Label1, 1);
    ProgressBar1 = new QProgressBar(messagePanel);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    messageLayout->addWidget(ProgressBar1);
    row->addWidget(messagePanel, 1);

    FCancelPanel = new QWidget(panel);
    auto* cancelLayout = new QVBoxLayout(FCancelPanel);
    CancelButton = new QToolButton(FCancelPanel);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    CancelButton->setIconSize(QSize(24, 24));
    cancelLayout->addStretch();
    cancelLayout->addWidget(CancelButton);
    cancelLayout->addStretch();
    row->addWidget(FCancelPanel);
    connect(CancelButton, &QToolButton::clicked, this, [this] { Cancelled = true; });
}

void TProgressForm::SetCanCancel(bool value)
{
    FCanCancel = value;
    FCancelPanel->setVisible(value);
}

void TProgressForm::SetTitle(const QString& text)
{
    setWindowTitle(text);
}

void TProgressForm::SetMessage(const QString& text)
{
    Label1->setText(text);
    Label1->repaint();
}

void TProgressForm::SetProgress(double percent)
{
    ProgressBar1->setValue(static_cast<int>(std::nearbyint(percent)));
    ProgressBar1->repaint();
}

} // namespace veltrik
