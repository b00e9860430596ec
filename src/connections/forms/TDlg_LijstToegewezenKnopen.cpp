#include "connections/forms/TDlg_LijstToegewezenKnopen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "connections/forms/ConnectionFormSettings.h"
#include "connections/library/AssignedNodes.h"
#include "connections/library/ConnectionLibraryEditor.h"
#include "connections/model/JointPicture.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

class TJointPaintBox : public QWidget {
public:
    TJointPaintBox(TDlg_LijstToegewezenKnopen& Owner, QWidget* Parent) : QWidget(Parent), FOwner(Owner)
    {
        setObjectName("PaintBox1");
        setMinimumWidth(150);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!FOwner.Joint)
            return;
        QPainter painter(this);
        TQtCanvas canvas(painter);
        DrawJointPicture(canvas, 0, 0, width(), height(), *FOwner.Joint, 1.0, false);
    }

private:
    TDlg_LijstToegewezenKnopen& FOwner;
};

} // namespace

TDlg_LijstToegewezenKnopen::TDlg_LijstToegewezenKnopen(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("Dlg_LijstToegewezenKnopen");
    setWindowTitle(QString::fromUtf8("Lijst toegewezen knopen"));
    setMinimumSize(375, 263);
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QHBoxLayout();
    PaintBox1 = new TJointPaintBox(*this, this);
    panel->addWidget(PaintBox1, 1);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setBackgroundRole(QPalette::Button);
    QPalette palette = RichEdit1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    RichEdit1->setPalette(palette);
    panel->addWidget(RichEdit1, 1);
    layout->addLayout(panel, 1);
    auto* buttons = new QHBoxLayout();
    AddClosingButtons(this, buttons, Button1);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    TranslateConnectionWindow(this);
    LoadFormSize(this, 263, 375);
}

TDlg_LijstToegewezenKnopen::~TDlg_LijstToegewezenKnopen()
{
    SaveFormSize(this);
}

bool FillAssignedNodes(TDlg_LijstToegewezenKnopen& Dialog, const std::string& Id)
{
    const std::vector<std::vector<int32_t>> groups = AssignedNodeGroups(Id);
    const TJointLibrary* library = LiveJointLibrary();
    const TNodeInList* entry = nullptr;
    if (!groups.empty() && library) {
        const int32_t node = groups[0][0];
        entry = library->EntryOfHandle(ReferenceAtNode(*BarTable[groups[0][1]], node));
    }
    if (!entry) {
        ShowMessageBox(LibraryText(librarytext::NotAssignedAnywhere), "Veltrik", TMsgDlgType::mtInformation,
                       {TMsgDlgBtn::mbOK}, librarytext::NotAssignedAnywhere);
        return false;
    }
    Dialog.Joint = entry->GetNode();
    if (Dialog.Joint)
        Dialog.Joint->BuildSketches();
    const std::string node = LibraryText(librarytext::NodeLabel), bars = LibraryText(librarytext::BarsLabel);
    Dialog.RichEdit1->clear();
    for (const auto& group : groups)
        Dialog.RichEdit1->append(QString::fromStdString(AssignedNodeLine(group, node, bars)));
    return true;
}

void ShowAssignedNodes(const std::string& Id)
{
    TDlg_LijstToegewezenKnopen dialog(QApplication::activeWindow());
    if (FillAssignedNodes(dialog, Id))
        dialog.exec();
}

} // namespace veltrik
