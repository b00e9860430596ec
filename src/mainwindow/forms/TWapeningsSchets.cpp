#include "mainwindow/forms/TWapeningsSchets.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "base/ContextHelp.h"
#include "base/DrawingDevice.h"
#include "base/forms/DialogItemMaker.h"
#include "base/LanguageTable.h"
#include "design/DesignCommands.h"
#include "mainwindow/MaterialEstimateChoices.h"
#include "platform/Messages.h"
#include "platform/forms/QtCanvas.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

namespace {

constexpr char kSection[] = "wapeningschets";
constexpr int kSheetWidth = 776;
constexpr int kSheetHeight = 712;
constexpr int kRedrawHeight = 719;
constexpr int kFormWidth = 823;

class TSheetWidget : public QWidget {
public:
    TSheetWidget(TWapeningsSchets& Owner, QWidget* Parent) : QWidget(Parent), FOwner(Owner)
    {
        setObjectName("PaintBox1");
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FOwner.PaintSheet(painter);
    }

private:
    TWapeningsSchets& FOwner;
};

} // namespace

TWapeningsSchets::TWapeningsSchets(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("WapeningsSchets");
    setWindowTitle(QString::fromUtf8("Wapeningsschets"));
    setFixedWidth(kFormWidth);
    setMinimumHeight(400);
    int height = 859;
    if (const QScreen* screen = QApplication::primaryScreen(); screen && screen->availableGeometry().height() < height)
        height = screen->availableGeometry().height() - 10;
    resize(kFormWidth, height);

    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QString::fromUtf8("Wapeningsschets van"), this);
    group->setObjectName("GroupBox1");
    auto* radios = new QHBoxLayout(group);
    RadioButton1 = new QRadioButton(QString::fromUtf8("alle structuren"), group);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton4 = new QRadioButton(QString::fromUtf8("actieve structuur"), group);
    RadioButton4->setObjectName("RadioButton4");
    RadioButton3 = new QRadioButton(QString::fromUtf8("geselecteerde staven"), group);
    RadioButton3->setObjectName("RadioButton3");
    RadioButton2 = new QRadioButton(QString::fromUtf8("geselecteerde structuren"), group);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton4->setChecked(true);
    for (QRadioButton* r : {RadioButton1, RadioButton4, RadioButton3, RadioButton2}) {
        radios->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    }
    SpeedButton1 = new QPushButton(QString::fromUtf8("Selectie"), group);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setCheckable(true);
    radios->addWidget(SpeedButton1);
    outer->addWidget(group);

    auto* middle = new QHBoxLayout();
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    PaintBox1 = new TSheetWidget(*this, ScrollBox1);
    PaintBox1->setFixedSize(kSheetWidth, kSheetHeight);
    ScrollBox1->setWidget(PaintBox1);
    middle->addWidget(ScrollBox1, 1);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setFixedWidth(153);
    CheckListBox1->hide();
    middle->addWidget(CheckListBox1);
    outer->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout();
    SBHelp = new QToolButton(this);
    SBHelp->setObjectName("SBHelp");
    SBHelp->setText("?");
    SBHelp->setAutoRaise(true);
    SpeedButton8 = new QToolButton(this);
    SpeedButton8->setObjectName("SpeedButton8");
    SpeedButton8->setText(QString::fromUtf8("Afdrukvoorbeeld"));
    ID_1 = new QToolButton(this);
    ID_1->setObjectName("ID_1");
    ID_1->setText(QString::fromUtf8("Afdrukken"));
    Button1 = new QPushButton(QString::fromUtf8("Ok"), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    buttons->addWidget(SpeedButton8);
    buttons->addWidget(ID_1);
    buttons->addStretch();
    buttons->addWidget(SBHelp);
    buttons->addWidget(Button1);
    outer->addLayout(buttons);

    if (const std::string title = GetLanguageText(0, 953, CurrentLanguage); !title.empty())
        setWindowTitle(QString::fromStdString(title));
    TGeometryCollection& project = GetGeometryCollection();
    for (int32_t i = 1; i <= project.Count(); ++i)
        FNames.push_back(project.GetGeometry(i)->GetName());
    const TEstimateChoices stored = ReadEstimateChoices(FNames, kSection);
    for (size_t i = 0; i < FNames.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(FNames[i]), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(stored.Ticks[i] ? Qt::Checked : Qt::Unchecked);
    }
    (stored.Scope == 2 ? RadioButton2 : stored.Scope == 3 ? RadioButton3 : RadioButton1)->setChecked(true);
    SpeedButton1->setEnabled(RadioButton2->isChecked());
    CheckListBox1->setEnabled(RadioButton2->isChecked());
    SBHelp->setVisible(HasHelpFor(objectName().toStdString(), CurrentLanguage));

    connect(SpeedButton1, &QPushButton::clicked, this, [this] { CheckListBox1->setVisible(SpeedButton1->isChecked()); });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { RadioButton1Click(); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { Print(false); });
    connect(ID_1, &QToolButton::clicked, this, [this] { Print(true); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(SBHelp, &QToolButton::clicked, this, [this] { ShowHelpFor(objectName().toStdString(), CurrentLanguage); });
    // F1 asks for the help the help button gives.
    InstallHelpKey(this, objectName().toStdString());
    FDrawing = true;
}

void TWapeningsSchets::wheelEvent(QWheelEvent* Event)
{
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    const int steps = Event->angleDelta().y() / 120;
    if (!bar || !bar->isVisible() || steps == 0) {
        QDialog::wheelEvent(Event);
        return;
    }
    bar->setValue(bar->value() - steps * bar->singleStep());
    Event->accept();
}

TWapeningsSchets::~TWapeningsSchets()
{
    std::vector<bool> ticks;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        ticks.push_back(CheckListBox1->item(i)->checkState() == Qt::Checked);
    const int scope = RadioButton2->isChecked() ? 2 : RadioButton3->isChecked() ? 3 : 1;
    WriteEstimateChoices(scope, FNames, ticks, kSection);
}

TSketchSheetChoice TWapeningsSchets::Choice() const
{
    TSketchSheetChoice c;
    c.Scope = RadioButton1->isChecked()   ? TSketchScope::AllStructures
              : RadioButton2->isChecked() ? TSketchScope::CheckedStructures
              : RadioButton3->isChecked() ? TSketchScope::SelectedBars
                                          : TSketchScope::ActiveStructure;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        c.Checked.push_back(CheckListBox1->item(i)->checkState() == Qt::Checked);
    return c;
}

void TWapeningsSchets::RadioButton1Click()
{
    SpeedButton1->setEnabled(RadioButton2->isChecked());
    CheckListBox1->setEnabled(RadioButton2->isChecked());
    if (PaintBox1->height() == kRedrawHeight)
        PaintBox1->update();
    else
        PaintBox1->setFixedHeight(kRedrawHeight);
}

void TWapeningsSchets::PaintSheet(QPainter& Painter)
{
    if (!FDrawing)
        return;
    Painter.fillRect(PaintBox1->rect(), Qt::white);
    TQtCanvas canvas(Painter);
    const double scale = DeviceScale;
    const TPoint origin = DeviceOrigin;
    DeviceScale = 1;
    DeviceOrigin = {0, 0};
    int32_t extent = PaintBox1->height();
    try {
        DrawReinforcementSheet(Choice(), canvas, extent);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
    DeviceScale = scale;
    DeviceOrigin = origin;
    if (extent != PaintBox1->height())
        PaintBox1->setFixedHeight(extent);
    ScrollBox1->setVerticalScrollBarPolicy(ScrollBox1->viewport()->height() < PaintBox1->height()
                                               ? Qt::ScrollBarAsNeeded
                                               : Qt::ScrollBarAlwaysOff);
}

void TWapeningsSchets::Print(bool DirectToPrinter)
{
    try {
        PrintReinforcementSheet(Choice(), DirectToPrinter);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
}

void InstallReinforcementSketchWindow()
{
    SetReinforcementSketchHook([] {
        TWapeningsSchets window(QApplication::activeWindow());
        window.exec();
    });
}

} // namespace veltrik
