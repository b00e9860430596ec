#include "climate/forms/TWindInternPressureEurocodeForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <string>

#include "base/forms/DialogItemMaker.h"
#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "base/forms/NamedLabel.h"
#include "base/forms/QtWindowTexts.h"
#include "climate/forms/WindFormHelpers.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

namespace {

constexpr char kName[] = "WindInternPressureEurocodeForm";
constexpr QuantityCode kPlainNumber = 10000;

QString Fixed2(double v)
{
    return QString::asprintf("%.2f", v);
}

std::string Key(const char* suffix)
{
    return std::string(kName) + suffix;
}

// A box that paints through the form.
class TCpiChart : public QWidget {
public:
    TCpiChart(const char* name, std::function<void(QPainter&, int, int)> paint, QWidget* parent)
        : QWidget(parent), FPaint(std::move(paint))
    {
        setObjectName(name);
        setMinimumSize(150, 140);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        FPaint(p, height(), width());
    }

private:
    std::function<void(QPainter&, int, int)> FPaint;
};

// The plan of the building with its four faces numbered; wind from the left meets face 1.
class TFacePlan : public QWidget {
public:
    explicit TFacePlan(QWidget* parent) : QWidget(parent)
    {
        setObjectName("Image1");
        setMinimumSize(110, 90);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect().adjusted(25, 18, -25, -18);
        p.fillRect(rect(), palette().window());
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(r);
        p.drawText(QRect(r.left() - 20, r.top(), 16, r.height()), Qt::AlignCenter, "1");
        p.drawText(QRect(r.right() + 4, r.top(), 16, r.height()), Qt::AlignCenter, "2");
        p.drawText(QRect(r.left(), r.top() - 17, r.width(), 16), Qt::AlignCenter, "3");
        p.drawText(QRect(r.left(), r.bottom() + 2, r.width(), 16), Qt::AlignCenter, "4");
    }
};

} // namespace

TWindInternPressureEurocodeForm::TWindInternPressureEurocodeForm(QWidget* parent, std::string IniFileName)
    : QDialog(parent), FIniFileName(IniFileName.empty() ? PreferenceFolder + ProgramIniName : std::move(IniFileName))
{
    setObjectName(kName);
    setWindowTitle("Inwendige drukken.");
    TaalBox1 = new TQtTaalBox(this);
    for (int i = 1; i <= 9; ++i) {
        RadioButton[i] = new QRadioButton(this);
        RadioButton[i]->setObjectName(QString("RadioButton%1").arg(i));
    }
    RadioButton[0] = nullptr;
    RadioButton[1]->setText("Constructie zonder verticale wanden");
    RadioButton[7]->setText("Constructie met gelijkmatig verdeelde openigen (Cpi = -0.25)");
    RadioButton[2]->setText("Constructie met verticale wanden");
    for (int i : {3, 6})
        RadioButton[i]->setText("Cpi (min) =");
    for (int i : {4, 5})
        RadioButton[i]->setText("Cpi (max) =");
    RadioButton[8]->setText("Globale coefficiënt");
    RadioButton[9]->setText("Locale coefficiënt");
    const auto group = [this](std::initializer_list<int> members) {
        auto* g = new QButtonGroup(this);
        for (int i : members)
            g->addButton(RadioButton[i]);
    };
    group({1, 2, 7});
    group({3, 4});
    group({5, 6});
    group({8, 9});
    for (int i : {7, 3, 6, 8})
        RadioButton[i]->setChecked(true);

    const auto edit = [this](const QString& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaximumWidth(90);
        return e;
    };
    for (int i = 0; i < 8; ++i)
        FArea[i] = edit(QString("Edit%1").arg(i + 1));
    Edit9 = edit("Edit9");
    Edit10 = edit("Edit10");
    Edit11 = edit("Edit11");
    const auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    Label8 = label("Label8", "");
    Label10 = label("Label10", "");
    Label19 = label("Label19", "");
    Label17 = label("Label17", "");
    for (QLabel* l : {Label8, Label10, Label19, Label17})
        KeepDesignText(l);

    // Kind of structure.
    auto* kinds = new QVBoxLayout;
    kinds->addWidget(RadioButton[1]);
    Separator = new QWidget(this);
    Separator->setObjectName("Panel1");
    auto* sep = new QVBoxLayout(Separator);
    sep->setContentsMargins(0, 0, 0, 0);
    sep->addWidget(RadioButton[7]);
    kinds->addWidget(Separator);
    kinds->addWidget(RadioButton[2]);

    ClosednessPanel = new QWidget(this);
    auto* cl = new QGridLayout(ClosednessPanel);
    cl->addWidget(label("Label20", "Graad van geslotenheid :"), 0, 0);
    cl->addWidget(Edit10, 0, 1);
    cl->addWidget(label("Label21", "%"), 0, 2);
    cl->addWidget(RadioButton[8], 1, 0);
    cl->addWidget(RadioButton[9], 1, 1, 1, 2);

    OpeningsPanel = new QWidget(this);
    auto* og = new QGridLayout(OpeningsPanel);
    og->addWidget(label("Label1", "Openingen"), 0, 0);
    og->addWidget(label("Label2", "blijvende"), 0, 1);
    og->addWidget(label("Label3", "tijdelijke"), 0, 3);
    for (int k = 0; k < 4; ++k) {
        og->addWidget(NamedLabel(("SideLabel" + std::to_string(k + 1)).c_str(), QString("Zijde %1 :").arg(k + 1), OpeningsPanel), k + 1, 0);
        og->addWidget(FArea[k], k + 1, 1);
        og->addWidget(new QLabel("m²", OpeningsPanel), k + 1, 2);
        og->addWidget(FArea[k + 4], k + 1, 3);
        og->addWidget(new QLabel("m²", OpeningsPanel), k + 1, 4);
    }
    og->addWidget(new TFacePlan(OpeningsPanel), 0, 5, 5, 1);

    WindPanel = new QWidget(this);
    auto* wl = new QHBoxLayout(WindPanel);
    const auto windBox = [&](const char* title, const char* colour, QRadioButton* rbMin, QLabel* lMin,
                             QRadioButton* rbMax, QLabel* lMax, QWidget* chart, QLineEdit* cpi) {
        auto* box = new QGroupBox(title, WindPanel);
        box->setObjectName(QString("WindBox") + colour);
        box->setStyleSheet(QString("QGroupBox { border: 1px solid %1; margin-top: 8px; }"
                                   "QGroupBox::title { subcontrol-origin: margin; left: 6px; }")
                               .arg(colour));
        auto* g = new QGridLayout(box);
        g->addWidget(rbMin, 0, 0);
        g->addWidget(lMin, 0, 1);
        g->addWidget(rbMax, 1, 0);
        g->addWidget(lMax, 1, 1);
        g->addWidget(chart, 2, 0, 1, 2);
        g->addWidget(new QLabel("Cpi :", box), 3, 0);
        g->addWidget(cpi, 3, 1);
        wl->addWidget(box);
    };
    PaintBox1 = new TCpiChart(
        "PaintBox1",
        [this](QPainter& p, int h, int w) {
            DrawCpiChart(p, h, w, OpeningRatioMax(Openings, true), OpeningRatioMin(Openings, true), CpiLeft);
        },
        this);
    PaintBox2 = new TCpiChart(
        "PaintBox2",
        [this](QPainter& p, int h, int w) {
            DrawCpiChart(p, h, w, OpeningRatioMax(Openings, false), OpeningRatioMin(Openings, false), CpiRight);
        },
        this);
    windBox("Links wind", "blue", RadioButton[3], Label8, RadioButton[4], Label10, PaintBox1, Edit9);
    windBox("Rechts wind", "red", RadioButton[6], Label19, RadioButton[5], Label17, PaintBox2, Edit11);

    auto* Button1 = new QPushButton("&OK", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    auto* Button2 = new QPushButton("&Annuleer", this);
    Button2->setObjectName("Button2");
    auto* SBHelp = new QToolButton(this);
    SBHelp->setObjectName("SBHelp");
    SBHelp->setText("?");
    SBHelp->setAutoRaise(true);
    SBHelp->setVisible(HasHelpFor(kName, CurrentLanguage));
    connect(SBHelp, &QToolButton::clicked, this, [] { ShowHelpFor(kName, CurrentLanguage); });
    InstallHelpKey(this, kName);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SBHelp);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto* main = new QVBoxLayout(this);
    main->addLayout(kinds);
    main->addWidget(ClosednessPanel);
    main->addWidget(OpeningsPanel);
    main->addWidget(WindPanel);
    main->addLayout(buttons);

    for (int i = 0; i < 8; ++i)
        connect(FArea[i], &QLineEdit::textChanged, this, [this, i] { OpeningChange(i % 4, i >= 4, FArea[i]); });
    connect(Edit10, &QLineEdit::textChanged, this, [this] { Edit10Change(); });
    connect(Edit9, &QLineEdit::textChanged, this, [this] { CpiChange(Edit9, true); });
    connect(Edit11, &QLineEdit::textChanged, this, [this] { CpiChange(Edit11, false); });
    const auto onChecked = [this](int i, std::function<void()> act) {
        connect(RadioButton[i], &QRadioButton::toggled, this, [act = std::move(act)](bool on) {
            if (on)
                act();
        });
    };
    onChecked(1, [this] {
        DisableOpeningControls();
        CpiLeft = CpiRight = kNoWallsCpi;
    });
    onChecked(7, [this] {
        DisableOpeningControls();
        CpiLeft = CpiRight = kEvenOpeningsCpi;
    });
    onChecked(2, [this] {
        EnableOpeningControls();
        CpiLeft = TickedBound(true);
        CpiRight = TickedBound(false);
        ShowCpi();
    });
    onChecked(3, [this] {
        CpiLeft = CpiLeftMin();
        Edit9->setText(Fixed2(CpiLeft));
        RepaintCharts();
    });
    onChecked(4, [this] {
        CpiLeft = CpiLeftMax();
        Edit9->setText(Fixed2(CpiLeft));
        RepaintCharts();
    });
    onChecked(6, [this] {
        CpiRight = CpiRightMin();
        Edit11->setText(Fixed2(CpiRight));
        RepaintCharts();
    });
    onChecked(5, [this] {
        CpiRight = CpiRightMax();
        Edit11->setText(Fixed2(CpiRight));
        RepaintCharts();
    });
    onChecked(8, [this] { GlobalCoefficient = true; });
    onChecked(9, [this] { GlobalCoefficient = false; });

    LoadPreferences();
    Initialised = false;
}

TWindInternPressureEurocodeForm::~TWindInternPressureEurocodeForm()
{
    SavePreferences();
}

double TWindInternPressureEurocodeForm::CpiForOpeningRatio(double Mu) const
{
    return veltrik::CpiForOpeningRatio(CodeSEAE, CodeEN, DepthToHeight, Mu);
}

void TWindInternPressureEurocodeForm::LoadPreferences()
{
    const TIniFile ini(FIniFileName);
    std::string s = kName;
    s += "_PREF";
    for (int k = 0; k < 4; ++k) {
        Openings.P[k] = ini.ReadFloat(s, Key(("_OuvertureP" + std::to_string(k + 1)).c_str()), 0);
        Openings.T[k] = ini.ReadFloat(s, Key(("_OuvertureT" + std::to_string(k + 1)).c_str()), 0);
    }
    // Each radio button takes the value read: the last one set of a group wins.
    const std::pair<int, bool> radios[] = {{1, false}, {7, false}, {2, true}, {3, true},
                                           {4, false}, {6, true},  {5, false}};
    for (const auto& [i, def] : radios)
        if (ini.ReadBool(s, Key(("_RadioButton" + std::to_string(i)).c_str()), def))
            RadioButton[i]->setChecked(true);
}

void TWindInternPressureEurocodeForm::SavePreferences() const
{
    TIniFile ini(FIniFileName);
    std::string s = kName;
    s += "_PREF";
    for (int k = 0; k < 4; ++k)
        ini.WriteFloat(s, Key(("_OuvertureP" + std::to_string(k + 1)).c_str()), Openings.P[k]);
    for (int k = 0; k < 4; ++k)
        ini.WriteFloat(s, Key(("_OuvertureT" + std::to_string(k + 1)).c_str()), Openings.T[k]);
    for (int i : {1, 2, 7, 3, 4, 5, 6})
        ini.WriteBool(s, Key(("_RadioButton" + std::to_string(i)).c_str()), RadioButton[i]->isChecked());
}

void TWindInternPressureEurocodeForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    TranslateWindForm(TaalBox1);
    FillControls();
}

void TWindInternPressureEurocodeForm::FillControls()
{
    Initialised = false;
    Edit10->setText(Fixed2(Blockage * 100));
    for (int k = 0; k < 4; ++k) {
        FArea[k]->setText(GeneralText(Openings.P[k]));
        FArea[k + 4]->setText(GeneralText(Openings.T[k]));
    }
    if (CodeSEAE || CodeEN) {
        Separator->hide();
        RadioButton[7]->hide();
        if (RadioButton[7]->isChecked())
            RadioButton[1]->setChecked(true);
    }
    // The caller's coefficients stand unless the kind of structure fixes them.
    const double left = CpiLeft, right = CpiRight;
    if (RadioButton[1]->isChecked()) {
        CpiLeft = CpiRight = kNoWallsCpi;
        DisableOpeningControls();
    } else if (RadioButton[7]->isChecked()) {
        CpiLeft = CpiRight = kEvenOpeningsCpi;
        DisableOpeningControls();
    } else {
        EnableOpeningControls();
        CpiLeft = left;
        CpiRight = right;
    }
    const double keepLeft = CpiLeft, keepRight = CpiRight;
    Edit9->setText(Fixed2(keepLeft));
    Edit11->setText(Fixed2(keepRight));
    Label8->setText(Fixed2(CpiLeftMin()));
    Label10->setText(Fixed2(CpiLeftMax()));
    Label19->setText(Fixed2(CpiRightMin()));
    Label17->setText(Fixed2(CpiRightMax()));
    // The caller's coefficient may be neither bound (a value typed before, or one from another kind of
    // structure): no radio then claims to be the one used.
    ShowBoundChoice(true);
    ShowBoundChoice(false);
    (GlobalCoefficient ? RadioButton[8] : RadioButton[9])->setChecked(true);
    Initialised = true;
}

void TWindInternPressureEurocodeForm::EnableOpeningControls()
{
    OpeningsPanel->setEnabled(true);
    OpeningsPanel->show();
    WindPanel->setEnabled(true);
    WindPanel->show();
    ClosednessPanel->setEnabled(false);
}

void TWindInternPressureEurocodeForm::DisableOpeningControls()
{
    OpeningsPanel->setEnabled(false);
    OpeningsPanel->hide();
    WindPanel->setEnabled(false);
    WindPanel->hide();
    ClosednessPanel->setEnabled(RadioButton[1]->isChecked());
}

void TWindInternPressureEurocodeForm::ShowCpi()
{
    Edit9->setText(Fixed2(CpiLeft));
    Edit11->setText(Fixed2(CpiRight));
}

void TWindInternPressureEurocodeForm::UpdateCpiFromOpenings()
{
    Label8->setText(Fixed2(CpiLeftMin()));
    Label10->setText(Fixed2(CpiLeftMax()));
    Label19->setText(Fixed2(CpiRightMin()));
    Label17->setText(Fixed2(CpiRightMax()));
    CpiLeft = TickedBound(true);
    CpiRight = TickedBound(false);
    ShowCpi();
}

double TWindInternPressureEurocodeForm::TickedBound(bool Left)
{
    QRadioButton* maximum = RadioButton[Left ? 4 : 5];
    QRadioButton* minimum = RadioButton[Left ? 3 : 6];
    if (maximum->isChecked())
        return Left ? CpiLeftMax() : CpiRightMax();
    if (!minimum->isChecked()) {
        const QSignalBlocker quiet(minimum);
        minimum->setChecked(true);
    }
    return Left ? CpiLeftMin() : CpiRightMin();
}

void TWindInternPressureEurocodeForm::ShowBoundChoice(bool Left)
{
    if (!RadioButton[2]->isChecked())
        return;
    // The bounds as the labels show them: a coefficient within half the last decimal is that bound.
    constexpr double kShownHalfDecimal = 0.005;
    const double used = Left ? CpiLeft : CpiRight;
    QRadioButton* minimum = RadioButton[Left ? 3 : 6];
    QRadioButton* maximum = RadioButton[Left ? 4 : 5];
    const double low = Left ? CpiLeftMin() : CpiRightMin();
    const double high = Left ? CpiLeftMax() : CpiRightMax();
    QRadioButton* tick = nullptr;
    if (std::fabs(used - low) < kShownHalfDecimal)
        tick = minimum;
    else if (std::fabs(used - high) < kShownHalfDecimal)
        tick = maximum;
    if (tick && tick->isChecked())
        return;
    const QSignalBlocker quietMinimum(minimum), quietMaximum(maximum);
    QButtonGroup* group = minimum->group();
    if (group)
        group->setExclusive(false);
    minimum->setChecked(tick == minimum);
    maximum->setChecked(tick == maximum);
    if (group)
        group->setExclusive(true);
}

void TWindInternPressureEurocodeForm::RepaintCharts()
{
    PaintBox1->update();
    PaintBox2->update();
}

void TWindInternPressureEurocodeForm::OpeningChange(int Face, bool Temporary, QLineEdit* Box)
{
    if (!Initialised)
        return;
    Initialised = false;
    const auto v = BoxNumber(Box);
    if (v && *v >= 0) {
        (Temporary ? Openings.T : Openings.P)[Face] = *v;
        SetBoxColour(Box, true);
        UpdateCpiFromOpenings();
        RepaintCharts();
    } else {
        SetBoxColour(Box, false);
    }
    Initialised = true;
}

void TWindInternPressureEurocodeForm::Edit10Change()
{
    if (!Initialised)
        return;
    Initialised = false;
    const auto v = BoxNumber(Edit10);
    const bool ok = v && *v >= 0 && *v <= 100;
    if (ok)
        Blockage = *v / 100;
    SetBoxColour(Edit10, ok);
    Initialised = true;
}

void TWindInternPressureEurocodeForm::CpiChange(QLineEdit* Box, bool Left)
{
    const auto v = BoxNumberQuiet(Box);
    const bool ok = v && *v >= -0.5001 && *v <= 0.8001;
    if (ok) {
        (Left ? CpiLeft : CpiRight) = *v;
        ShowBoundChoice(Left);
        RepaintCharts();
    }
    SetBoxColour(Box, ok);
}

void TWindInternPressureEurocodeForm::DrawCpiChart(QPainter& p, int H, int W, double MuMax, double MuMin,
                                                   double Cpi) const
{
    const auto R = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    const auto x = [&](double mu) { return R((10 * mu + 2) * W / 14.0); };
    const auto y = [&](double v) { return R((10 * (0.8 - v) + 2) * H / 17.0); };
    p.setPen(QColor(Qt::lightGray));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(0, 0, W, H);
    p.setPen(Qt::white);
    p.setBrush(Qt::white);
    p.drawRect(QRect(QPoint(x(MuMax), y(CpiForOpeningRatio(MuMax))), QPoint(x(MuMin), y(CpiForOpeningRatio(MuMin))))
                   .normalized());
    p.setPen(Qt::black);
    p.setBrush(QColor(192, 192, 192));
    const int ax = R(2.0 * W / 14);
    p.drawLine(ax, R(H / 17.0), ax, R(16.0 * H / 17));
    for (int k = 2; k <= 14; ++k)
        p.drawLine(ax - 2, R(k * H / 17.0), ax, R(k * H / 17.0));
    const QFontMetrics fm = p.fontMetrics();
    p.drawText(ax + 1, fm.ascent(), "Cpi");
    const double top = CodeSEAE ? 0.7 : CodeEN ? 0.35 : 0.8;
    for (double v : {top, 0.0, -0.5}) {
        const QString t = v == top ? QString::number(top) : v == 0 ? QString("0.0") : QString("-0.5");
        p.drawText(ax - 1 - fm.horizontalAdvance(t), y(v), t);
    }
    const int ay = R(15.0 * H / 17);
    p.drawLine(R(W / 14.0), ay, R(13.0 * W / 14), ay);
    for (int k = 3; k <= 12; ++k)
        p.drawLine(R(k * W / 14.0), ay, R(k * W / 14.0), ay + 2);
    p.drawText(W - 8, ay - fm.height() + fm.ascent(), QString::fromUtf8("\xc2\xb5"));
    for (const auto& [mu, t] : {std::pair{0.0, "0"}, std::pair{0.5, "0.5"}, std::pair{1.0, "1"}})
        p.drawText(x(mu) - fm.horizontalAdvance(t) / 2, ay + 1 + fm.ascent(), t);
    p.setPen(Qt::gray);
    for (int k = 3; k <= 12; ++k)
        p.drawLine(R(k * W / 14.0), R(2.0 * H / 17), R(k * W / 14.0), ay);
    for (double v : {0.0, 0.8})
        p.drawLine(ax, y(v), R(12.0 * W / 14), y(v));
    p.setPen(Qt::red);
    using TCurve = std::vector<std::pair<double, double>>;
    std::vector<TCurve> curves;
    if (CodeSEAE) {
        curves = {
            {{0, 0.7}, {0.1, 0.7}, {0.2, 0.6}, {0.3, 0.4}, {0.4, 0.3}, {0.5, 0.1}, {0.7, -0.1}, {0.8, -0.3}, {1, -0.5}},
            {{0, 0.5}, {0.1, 0.5}, {0.9, -0.3}, {1, -0.3}}};
    } else if (CodeEN) {
        curves = {{{0.33, 0.35}, {0.9, -0.3}, {1, -0.3}}, {{0.33, 0.35}, {0.95, -0.5}, {1, -0.5}}};
    } else {
        curves = {{{0, 0.8}, {0.1, 0.8}, {0.9, -0.5}, {1, -0.5}}};
    }
    for (const TCurve& c : curves)
        for (size_t i = 1; i < c.size(); ++i)
            p.drawLine(x(c[i - 1].first), y(c[i - 1].second), x(c[i].first), y(c[i].second));
    p.setPen(QPen(QColor(0, 128, 128), 2));
    p.drawLine(x(0), y(Cpi), x(1), y(Cpi));
}

} // namespace veltrik
