#include "mainwindow/forms/TStructureWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QUrl>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTimer>

#include "base/MainWindowLink.h"
#include "base/forms/WindowForms.h"
#include "mainwindow/forms/TMainform.h"
#include "project/forms/THintMarkerControl.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

TStructureView::TStructureView(QWidget* Parent) : TStructureViewWidget(Parent) { setAcceptDrops(true); }

namespace {

// The first local file of a drop; empty when it carries none.
std::string DroppedFile(const QMimeData* Data)
{
    if (!Data || !Data->hasUrls())
        return {};
    for (const QUrl& url : Data->urls())
        if (url.isLocalFile())
            return url.toLocalFile().toStdString();
    return {};
}

} // namespace

void TStructureView::dragEnterEvent(QDragEnterEvent* Event)
{
    if (!DroppedFile(Event->mimeData()).empty())
        Event->acceptProposedAction();
}

void TStructureView::dropEvent(QDropEvent* Event)
{
    if (OpenDroppedFile(Event->mimeData()))
        Event->acceptProposedAction();
}

bool TStructureView::OpenDroppedFile(const QMimeData* Data)
{
    const std::string file = DroppedFile(Data);
    if (file.empty())
        return false;
    if (auto* form = dynamic_cast<TMainform*>(window()))
        form->OpenFileByName(file);
    return true;
}

void TStructureView::PaintInactive(QPainter& painter)
{
    painter.fillRect(rect(), Qt::white);
    const TGeometry* geometry = GetGeometryCollection().GetGeometry(Number);
    if (!geometry)
        return;
    painter.setPen(Qt::darkGray);
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(geometry->GetName()) +
                         QString("\n%1 nodes, %2 bars").arg(geometry->NodeCount()).arg(geometry->BarCount()));
}

void TStructureView::paintEvent(QPaintEvent* Event)
{
    TStructureViewWidget::paintEvent(Event);
    if (FCheckQueued || !IsActiveView())
        return;
    FCheckQueued = true;
    QTimer::singleShot(0, this, [this] { ShowStructureCheck(); });
}

void TStructureView::ShowStructureCheck()
{
    FCheckQueued = false;
    if (!FindGeometryCollection())
        return; // the program is ending
    TGeometryCollection& project = *FindGeometryCollection();
    TStructureW* window = project.GetWindow(Number);
    if (!window || window != project.ActiveWindow() || !IsActiveView())
        return;
    TControleerStructuur& check = window->GetStructureCheck();
    if (!check.GetGeometry())
        check.SetGeometry(project.ActiveGeometry());
    const uint64_t fingerprint = LiveGeometryFingerprint();
    bool recheck = !FChecked || fingerprint != FCheckedFingerprint;
    if (!check.IsActive()) {
        check.Check();
        recheck = false;
    }
    FChecked = true;
    FCheckedFingerprint = fingerprint;
    if (window->ShowStructureCheck(recheck))
        MainWindowLink().UpdateControls();
}

TStructureWindow::TStructureWindow(QMdiArea* Area, int32_t Number) : FArea(Area)
{
    FView = new TStructureView;
    FView->setObjectName("StructureW");
    FView->Number = Number;
    FSub = Area->addSubWindow(FView);
    FSub->setAttribute(Qt::WA_DeleteOnClose, false);
    FSub->resize(520, 380);
    FSub->show();
    TStructureW::SetStructureNumber(Number);
}

TStructureWindow::~TStructureWindow()
{
    for (int w = 1; w <= 3; ++w)
        if (WindowForms[w] == FView)
            WindowForms[w] = nullptr;
    delete FSub.data();
}

void TStructureWindow::SetStructureNumber(int32_t Number)
{
    TStructureW::SetStructureNumber(Number);
    if (FView)
        FView->Number = Number;
}

void TStructureWindow::SetCaption(const std::string& Caption)
{
    TStructureW::SetCaption(Caption);
    if (FSub)
        FSub->setWindowTitle(QString::fromStdString(Caption));
}

void TStructureWindow::FormActivate()
{
    if (FView)
        FView->Activate();
    if (FArea && FSub && FArea->activeSubWindow() != FSub)
        FArea->setActiveSubWindow(FSub);
}

std::unique_ptr<IHintMarkerImage> TStructureWindow::CreateMarkerImage(THintStructuurControle& Marker, int32_t X,
                                                                     int32_t Y)
{
    return CreateHintMarkerImage(FView, Marker, X, Y);
}

void TStructureWindow::FormPaint()
{
    if (FView)
        FView->Invalidate();
}

} // namespace veltrik
