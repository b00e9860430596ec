#include "files/forms/TInlezenBestandHqDlg.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace veltrik {

TInlezenBestandHqDlg::TInlezenBestandHqDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("InlezenBestandHqDlg");
    setWindowTitle(QString::fromStdString(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QString::fromStdString(Label), this);
    Label1->setObjectName("Label1");
    Label1->setMinimumWidth(280);
    layout->addWidget(Label1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    layout->addWidget(ProgressBar1);
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName("ProgressBar2");
    ProgressBar2->setRange(0, 100);
    layout->addWidget(ProgressBar2);
}

void TInlezenBestandHqDlg::Repaint()
{
    setWindowTitle(QString::fromStdString(Caption));
    Label1->setText(QString::fromStdString(Label));
    ProgressBar1->setRange(0, std::max(Bar1Max, 0));
    ProgressBar1->setValue(Bar1Position);
    ProgressBar2->setRange(0, std::max(Bar2Max, 0));
    ProgressBar2->setValue(Bar2Position);
    // Events pass only between whole steps of the read: the window paints itself at once.
    repaint();
}

bool TInlezenBestandHqDlg::BlocksInput() const
{
    return isVisible() && windowModality() == Qt::ApplicationModal;
}

void InstallProjectReadProgressWindow()
{
    SetProjectReadProgressFactory([]() -> std::unique_ptr<TProjectReadProgress> {
        auto window = std::make_unique<TInlezenBestandHqDlg>(QApplication::activeWindow());
        window->adjustSize();
        if (const QScreen* screen = window->screen())
            window->move(screen->availableGeometry().center() - window->rect().center());
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        return window;
    });
}

} // namespace veltrik
