#include "concrete/forms/TWapeningsDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/forms/DialogItemMaker.h"
#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/DrawingDevice.h"
#include "base/LanguageFile.h"
#include "base/LanguageTable.h"
#include "base/forms/QtWindowTexts.h"
#include "concrete/BarArrangement.h"
#include "concrete/BarReinforcementValidity.h"
#include "concrete/ReinforcementDrawing.h"
#include "model/BarGeometry.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

const char* const kFormName = "WapeningsDlg";
constexpr QuantityCode kArea = 10042;
constexpr QuantityCode kAreaPerLength = 10043;
constexpr QuantityCode kSectionSize = 10030;
constexpr int kTopPage = 0, kBottomPage = 1, kSidePage = 2, kStirrupPage = 3;
constexpr int kSketchWidth = 240, kSketchHeight = 244;

QLabel* AddLabel(QWidget* parent, QGridLayout* grid, int row, int column, const QString& text, int item = 0)
{
    auto* l = new QLabel(text, parent);
    if (item > 0)
        l->setObjectName(QString("ID_%1").arg(item));
    grid->addWidget(l, row, column);
    return l;
}

QLineEdit* AddEdit(QWidget* parent, QGridLayout* grid, int row, int column, int item)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString("ID_%1").arg(item));
    e->setMaximumWidth(50);
    grid->addWidget(e, row, column);
    return e;
}

// A page of one face: items 3..18, plus 100 for the bottom.
QWidget* FacePage(int p)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const char* rows[] = {"1° laag :", "", "2° laag :"};
    for (int g = 0; g < 3; ++g) {
        AddLabel(page, grid, g, 0, rows[g]);
        AddEdit(page, grid, g, 1, p + 3 + 2 * g);
        AddLabel(page, grid, g, 2, "X");
        AddLabel(page, grid, g, 3, "o");
        AddEdit(page, grid, g, 4, p + 4 + 2 * g);
        AddLabel(page, grid, g, 5, "=");
        AddLabel(page, grid, g, 6, "", p + 9 + g)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AddLabel(page, grid, g, 7, "@10042", p + 14 + g);
    }
    AddLabel(page, grid, 3, 0, "Geplaatst =");
    AddLabel(page, grid, 3, 6, "", p + 12)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(page, grid, 3, 7, "@10042", p + 17);
    AddLabel(page, grid, 4, 0, "Nog te voorzien =");
    AddLabel(page, grid, 4, 6, "", p + 13)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(page, grid, 4, 7, "@10042", p + 18);
    grid->setRowStretch(5, 1);
    return page;
}

// What is still to provide: the required area less the placed one, nothing once enough is placed (a surplus
// shows as what is placed beside what is required, never as a negative amount still to provide).
double StillToProvide(double Required, double Placed)
{
    return std::max(0.0, Required - Placed);
}

QWidget* SidePage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel("Linker- en rechterflank samen :", page), 0, 0, 1, 7);
    AddLabel(page, grid, 1, 0, "2 x");
    AddEdit(page, grid, 1, 1, 53);
    AddLabel(page, grid, 1, 2, "X");
    AddLabel(page, grid, 1, 3, "o");
    AddEdit(page, grid, 1, 4, 54);
    AddLabel(page, grid, 1, 5, "=");
    AddLabel(page, grid, 1, 6, "", 59)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(page, grid, 1, 7, "@10042", 64);
    grid->addWidget(new QLabel("Bijdrage van boven- en onderwapening =", page), 2, 0, 1, 6);
    AddLabel(page, grid, 2, 6, "", 60)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(page, grid, 2, 7, "@10042", 65);
    AddLabel(page, grid, 3, 0, "Geplaatst =");
    AddLabel(page, grid, 3, 6, "", 62)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(page, grid, 3, 7, "@10042", 67);
    AddLabel(page, grid, 4, 0, "Nog te voorzien =");
    AddLabel(page, grid, 4, 6, "", 63)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(page, grid, 4, 7, "@10042", 68);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* StirrupPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    AddLabel(page, grid, 0, 0, "beugels per doorsnede :");
    AddEdit(page, grid, 0, 1, 203);
    AddLabel(page, grid, 0, 3, ">=");
    AddLabel(page, grid, 0, 4, "", 206);
    AddLabel(page, grid, 1, 0, "beugeldiameter :");
    AddEdit(page, grid, 1, 1, 204);
    AddLabel(page, grid, 2, 0, "tussenafstand :");
    AddEdit(page, grid, 2, 1, 205);
    AddLabel(page, grid, 2, 2, "@10030", 215);
    AddLabel(page, grid, 2, 3, "<=");
    AddLabel(page, grid, 2, 4, "", 207);
    AddLabel(page, grid, 2, 5, "@10030", 216);
    AddLabel(page, grid, 3, 0, "Geplaatst =");
    AddLabel(page, grid, 3, 1, "", 212)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(page, grid, 3, 2, "@10043", 217);
    AddLabel(page, grid, 4, 0, "Nog te voorzien =");
    AddLabel(page, grid, 4, 1, "", 213)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(page, grid, 4, 2, "@10043", 218);
    grid->setRowStretch(5, 1);
    return page;
}

} // namespace

TReinforcementSketch::TReinforcementSketch(TWapeningsDlg* owner) : QWidget(owner), FOwner(owner)
{
    setObjectName("PaintBox1");
    setFixedSize(kSketchWidth, kSketchHeight);
}

void TReinforcementSketch::paintEvent(QPaintEvent*)
{
    FOwner->PaintSketch(*this);
}

TWapeningsDlg::TWapeningsDlg(QWidget* parent) : TMyDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Wapeningskeuze");
    FPages = new QTabWidget(this);
    FPages->setObjectName("PageControl1");
    FPages->addTab(FacePage(0), "Boven");
    FPages->addTab(FacePage(100), "Onder");
    FPages->addTab(SidePage(), "Flankwapening");
    FPages->addTab(StirrupPage(), "Beugels");
    FPages->setCurrentIndex(kStirrupPage);
    // The language file reaches a control by its name: the pages and every fixed text get one.
    for (int p = 0; p < FPages->count(); ++p)
        FPages->widget(p)->setObjectName(QString("TabSheet%1").arg(p + 1));
    int label = 0;
    for (QLabel* l : FPages->findChildren<QLabel*>())
        if (l->objectName().isEmpty())
            l->setObjectName(QString("Label%1").arg(++label));
    FSketch = new TReinforcementSketch(this);

    auto* top = new QHBoxLayout;
    top->addWidget(FPages);
    top->addWidget(FSketch, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton("?", this);
    help->setObjectName("SBHelp");
    help->setVisible(HasHelpFor(kFormName, CurrentLanguage));
    connect(help, &QPushButton::clicked, this, [] { ShowHelpFor(kFormName, CurrentLanguage); });
    InstallHelpKey(this, kFormName);
    buttons->addWidget(help);
    buttons->addStretch(1);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ID_1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    auto* cancel = new QPushButton("Annuleer", this);
    cancel->setObjectName("ID_2");
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(FPages, &QTabWidget::currentChanged, this, [this] { ID_4Change(); });
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textChanged, this, [this] { ID_4Change(); });
    FTaalBox = new TQtTaalBox(this);
    Settings = StationDesignSettingsFromGlobals();
    Cover = Settings.Ctx.ConcreteCover;
    DialogUnitItems = MakeDialogItemSet({14, 15, 16, 17, 18, 64, 65, 67, 68, 114, 115, 116, 117, 118, 215, 216, 217, 218});
    SetEenhedenItems();
}

void TWapeningsDlg::SetRecord(const TReinforcementRecord& Rec)
{
    for (int f = 0; f < 2; ++f)
        for (int g = 0; g < 3; ++g) {
            const int base = (f == 0 ? rebarfield::TopDiam1 : rebarfield::BottomDiam1) + 2 * g;
            Diam[f][g] = Rec.Field(base);
            Count[f][g] = Rec.Field(base + 1);
        }
    SideDiam = Rec.Field(rebarfield::SideDiam);
    SideCount = Rec.Field(rebarfield::SideCount);
    StirrupDiam = Rec.Field(rebarfield::StirrupDiam);
    StirrupCount = Rec.Field(rebarfield::StirrupCount);
    StirrupSpacing = Rec.StirrupSpacing();
}

void TWapeningsDlg::GetRecord(TReinforcementRecord& Rec) const
{
    for (int f = 0; f < 2; ++f)
        for (int g = 0; g < 3; ++g) {
            const int base = (f == 0 ? rebarfield::TopDiam1 : rebarfield::BottomDiam1) + 2 * g;
            Rec.SetField(base, Diam[f][g]);
            Rec.SetField(base + 1, Count[f][g]);
        }
    Rec.SetField(rebarfield::SideDiam, SideDiam);
    Rec.SetField(rebarfield::SideCount, SideCount);
    Rec.SetField(rebarfield::StirrupDiam, StirrupDiam);
    Rec.SetField(rebarfield::StirrupCount, StirrupCount);
    Rec.SetStirrupSpacing(StirrupSpacing);
}

void TWapeningsDlg::showEvent(QShowEvent* event)
{
    TMyDialog::showEvent(event);
    FormActivate();
}

double TWapeningsDlg::SecondLayerFactor() const
{
    return Depth - Cover > 0 ? (Depth - 2 * Cover) / (Depth - Cover) : 0;
}

double TWapeningsDlg::FaceSurplus() const
{
    const double k = SecondLayerFactor();
    double s = 0;
    for (int f = 0; f < 2; ++f) {
        const double placed =
            Count[f][0] * BarArea(Diam[f][0]) + Count[f][1] * BarArea(Diam[f][1]) + k * Count[f][2] * BarArea(Diam[f][2]);
        s += placed - (f == 0 ? AsTop : AsBottom);
    }
    return std::max(s, 0.0);
}

void TWapeningsDlg::FormActivate()
{
    const bool slab = Settings.Ctx.ConcreteSlab;
    FPages->setTabVisible(kSidePage, !slab);
    FPages->setTabVisible(kStirrupPage, !slab);
    // Without a language file the Dutch texts of the layout stay.
    if (FileExists(PreferenceFolder + FTaalBox->TranslationFile()))
        FTaalBox->Translate(CurrentLanguage, PreferenceFolder);
    Activated = false;
    for (int f = 0; f < 2; ++f) {
        if (Count[f][0] * Diam[f][0] + Count[f][1] * Diam[f][1] + Count[f][2] * Diam[f][2] == 0 &&
            !ArrangeLayerBars(Shape, Diam[f][0], Count[f][0], f == 0 ? AsTop : AsBottom, Width, Depth, Cover,
                              Diam[f][1], Count[f][1], Diam[f][2], Count[f][2], slab))
            for (int g = 0; g < 3; ++g)
                Diam[f][g] = Count[f][g] = 0;
        for (int g = 0; g < 3; ++g) {
            SetAnIItem(100 * f + 3 + 2 * g, Count[f][g]);
            SetAnIItem(100 * f + 4 + 2 * g, Diam[f][g]);
        }
    }
    if (SideCount * SideDiam == 0 && AsSide > 0) {
        const double s = FaceSurplus();
        if (2 * AsSide - s > 0 && !ArrangeSideBars(SideDiam, SideCount, Shape, AsSide, Width, Depth, Cover, s / 2))
            SideDiam = SideCount = 0;
    }
    SetAnIItem(53, SideCount);
    SetAnIItem(54, SideDiam);
    if (StirrupCount * StirrupDiam * StirrupSpacing == 0) {
        TReinforcementRecord rec{};
        GetRecord(rec);
        const bool ok = ArrangeStirrups(Settings, rec, AsStirrups, Width, Depth, Cover, VMax, NMin, slab);
        StirrupDiam = ok ? rec.Field(rebarfield::StirrupDiam) : 0;
        StirrupCount = ok ? rec.Field(rebarfield::StirrupCount) : 0;
        StirrupSpacing = ok ? rec.StirrupSpacing() : 0;
    }
    SetAnIItem(203, StirrupCount);
    SetAnIItem(204, StirrupDiam);
    SetARItemE(205, kSectionSize, StirrupSpacing);
    FillResults(FPages->currentIndex());
    Activated = true;
}

void TWapeningsDlg::ID_4Change()
{
    if (Activated)
        FillResults(FPages->currentIndex());
}

void TWapeningsDlg::ReadFaces()
{
    for (int f = 0; f < 2; ++f)
        for (int g = 0; g < 3; ++g) {
            int c = 0, d = 0;
            GetAnIItem(100 * f + 3 + 2 * g, c);
            GetAnIItem(100 * f + 4 + 2 * g, d);
            Count[f][g] = c;
            Diam[f][g] = d;
        }
}

void TWapeningsDlg::FillResults(int Page)
{
    if (Page == kTopPage || Page == kBottomPage) {
        const int p = 100 * Page;
        const int f = Page;
        double sum = 0;
        for (int g = 0; g < 3; ++g) {
            int c = 0, d = 0;
            GetAnIItem(p + 3 + 2 * g, c);
            GetAnIItem(p + 4 + 2 * g, d);
            Count[f][g] = c;
            Diam[f][g] = d;
            double area = c * BarArea(d);
            if (g == 2)
                area *= SecondLayerFactor();
            SetARItemE(p + 9 + g, kArea, area);
            sum += area;
        }
        SetARItemE(p + 12, kArea, sum);
        SetARItemE(p + 13, kArea, StillToProvide(Page == kTopPage ? AsTop : AsBottom, sum));
    } else if (Page == kSidePage) {
        ReadFaces();
        const double s = FaceSurplus();
        SetARItemE(60, kArea, s);
        int c = 0, d = 0;
        GetAnIItem(53, c);
        GetAnIItem(54, d);
        SideCount = c;
        SideDiam = d;
        const double a = 2.0 * c * BarArea(d);
        SetARItemE(59, kArea, a);
        SetARItemE(62, kArea, s + a);
        SetARItemE(63, kArea, StillToProvide(2 * AsSide, s + a));
    } else if (Page == kStirrupPage) {
        int c = 0, d = 0;
        GetAnIItem(203, c);
        GetAnIItem(204, d);
        StirrupCount = c;
        StirrupDiam = d;
        double spacing = 0;
        GetARItemE(205, kSectionSize, spacing);
        StirrupSpacing = spacing;
        const double provided = spacing > 1 ? c * 1000.0 * 2 * BarArea(d) / spacing : 0;
        SetARItemE(212, kAreaPerLength, provided);
        SetARItemE(213, kAreaPerLength, StillToProvide(std::fabs(AsStirrups), provided));
        if (d < 1) {
            SetATItem(206, "?");
            SetATItem(207, "?");
        } else {
            int32_t least = 0;
            double sMax =
                MaximumStirrupSpacing(Settings, d, AsStirrups < 0, least, VMax, NMin, Width, Depth, Cover);
            if (std::fabs(AsStirrups) < 0.001) {
                // Without a requirement the minimum rules: at most 12 times the thinnest bar.
                ReadFaces();
                int32_t smallest = 25;
                for (int f = 0; f < 2; ++f)
                    for (int g = 0; g < 3; ++g)
                        if (Count[f][g] * Diam[f][g] > 0)
                            smallest = std::min(smallest, Diam[f][g]);
                if (SideCount * SideDiam > 0)
                    smallest = std::min(smallest, SideDiam);
                sMax = std::min({12.0 * smallest, Depth, Width});
            }
            if (least < 1)
                SetATItem(206, "?");
            else
                SetAnIItem(206, least);
            SetARItemE(207, kSectionSize, sMax);
        }
    }
    FSketch->update();
}

void TWapeningsDlg::PaintSketch(QWidget& Box)
{
    if (Width <= 0 || Depth <= 0)
        return;
    QPainter painter(&Box);
    TQtCanvas canvas(painter);
    // The sketch is drawn in the box's own pixels, whatever the drawing device was last set up for (a
    // printed page leaves its scale and origin behind); they come back afterwards.
    struct TScreenPixels {
        TScreenPixels() : Scale(DeviceScale), Origin(DeviceOrigin), Clip(GlobalClipRect), Region(GlobalClipRegion)
        {
            DeviceScale = 1;
            DeviceOrigin = {};
            GlobalClipRect = NoClipRect;
            GlobalClipRegion = {};
        }
        ~TScreenPixels()
        {
            DeviceScale = Scale;
            DeviceOrigin = Origin;
            GlobalClipRect = Clip;
            GlobalClipRegion = Region;
        }
        double Scale;
        TPoint Origin;
        TRect Clip;
        TRegion Region;
    } pixels;
    const double x = std::min(200 / Depth, 100 / Width);
    TReinforcementSectionInput in;
    in.FillBackground = true;
    in.Background = {0, 0, Box.width(), Box.height()};
    in.ActivePage = FPages->currentIndex();
    in.R.Left = 20;
    in.R.Top = Box.height() / 2 - static_cast<int32_t>(std::nearbyint(Depth / 2 * x));
    in.R.Right = 20 + static_cast<int32_t>(std::nearbyint(Width * x));
    in.R.Bottom = in.R.Top + static_cast<int32_t>(std::nearbyint(Depth * x));
    in.Length = Length;
    in.Width = Width;
    in.Depth = Depth;
    in.Cover = Cover;
    GetRecord(in.Rec);
    in.AsTop = AsTop;
    in.AsBottom = AsBottom;
    in.AsSide = AsSide;
    in.AsStirrups = AsStirrups;
    in.VMax = VMax;
    in.NMin = NMin;
    in.OriginX = in.R.Left;
    in.OriginY = in.R.Top;
    in.ShapeCode = Shape;
    in.TextHeight = Box.fontMetrics().height();
    canvas.SetFontName(Box.font().family().toStdString());
    canvas.SetFontSize(Box.font().pointSize() > 0 ? Box.font().pointSize() : 8);
    canvas.SetBackgroundMode(TBackgroundMode::Transparent);
    DrawReinforcementSection(canvas, Settings, in);
}

bool ShowReinforcementDialog(int32_t Bar, TReinforcementRecord& Rec, double AsTop, double AsBottom, double AsSide,
                             double AsStirrups, double VMax, double NMin, double Width, double Depth, double Cover,
                             double Length)
{
    auto dialog = std::make_unique<TWapeningsDlg>(QApplication::activeWindow());
    int shape = 1;
    TConcreteBarDesignData unused;
    GetBarReinforcementDesignData(Bar, shape, unused);
    dialog->Shape = shape;
    // The bar's own concrete: its stirrups and anchorages follow its class.
    if (Bar >= 1 && Bar <= BarCount && BarTable[Bar]) {
        const bool slab = dialog->Settings.Ctx.ConcreteSlab;
        dialog->Settings = StationDesignSettingsForSection(BarTable[Bar]->Section);
        dialog->Settings.Ctx.ConcreteSlab = slab;
    }
    dialog->SetRecord(Rec);
    dialog->AsTop = AsTop;
    dialog->AsBottom = AsBottom;
    dialog->AsSide = AsSide;
    dialog->AsStirrups = AsStirrups;
    dialog->VMax = VMax;
    dialog->NMin = NMin;
    dialog->Width = Width;
    dialog->Depth = Depth;
    dialog->Cover = Cover;
    dialog->Length = Length;
    if (dialog->exec() != mrOk)
        return false;
    dialog->GetRecord(Rec);
    return true;
}

bool EditBarReinforcement(int32_t Bar, TReinforcementRecord& Rec)
{
    int shape = 0;
    TConcreteBarDesignData d;
    if (!IsConcreteBar(Bar) || !BarReinforcementResults().IsBarReinforcementValid(Bar) ||
        !GetBarReinforcementDesignData(Bar, shape, d))
        return false;
    const TStationDesignSettings settings = StationDesignSettingsFromGlobals();
    return ShowReinforcementDialog(Bar, Rec, d.AsTop, d.AsBottom, d.AsSide, d.AsStirrups, d.VMax, d.NMin, d.Width,
                                   d.Depth, settings.Ctx.ConcreteCover, BarLength(Bar));
}

} // namespace veltrik
