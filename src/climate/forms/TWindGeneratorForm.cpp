#include "climate/forms/TWindGeneratorForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "base/forms/DialogItemMaker.h"
#include "base/ContextHelp.h"
#include "base/LanguageFile.h"
#include "base/LanguageTable.h"
#include "base/MathHelpers.h"
#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "base/forms/EnabledWithReason.h"
#include "base/forms/NamedLabel.h"
#include "base/forms/QtWindowTexts.h"
#include "climate/EurocodeWindGeneration.h"
#include "climate/EurocodeWindZones.h"
#include "climate/WindSiteReference.h"
#include "climate/forms/TTerrainEurope.h"
#include "climate/forms/TWindInternPressureEurocodeForm.h"
#include "climate/forms/WindFormHelpers.h"
#include "model/FileState.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"

namespace veltrik {

namespace {

constexpr char kName[] = "WindGeneratorForm";
// The question before adding to groups that already hold loads (its text is the language text's).
constexpr int kLoadsHeldQuestion = 4762;
constexpr QuantityCode kPlainNumber = 10000;
constexpr QuantityCode kLength = 10001;
// The text of the cd label under the EN family.
constexpr int kStructuralFactorText = 1051;
// Why the lists of the wind cases are grey: each case goes to a group of its own.
constexpr int kFixedWindGroupsText = 1192;
constexpr int kDataWindowLoads = 4;

std::string Key(const char* suffix)
{
    return std::string(kName) + suffix;
}

class TFramePicture : public QWidget {
public:
    explicit TFramePicture(TWindGeneratorForm* form) : QWidget(form), FForm(form)
    {
        setObjectName("PaintBox1");
        setMinimumSize(240, 150);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        FForm->DrawFrameElevation(p, width(), height());
    }
    void mousePressEvent(QMouseEvent* e) override { FForm->PickFoot(e->button(), e->position().toPoint()); }

private:
    TWindGeneratorForm* FForm;
};

} // namespace

TWindGeneratorForm::TWindGeneratorForm(TContour& Contour, QWidget* parent, std::string IniFileName)
    : QDialog(parent), Contour(Contour),
      FIniFileName(IniFileName.empty() ? PreferenceFolder + ProgramIniName : std::move(IniFileName))
{
    setObjectName(kName);
    setWindowTitle("Wind generator voor 2D raamwerk");
    TaalBox1 = new TQtTaalBox(this);

    PaintBox1 = new TFramePicture(this);
    const char* cases[] = {"van links naar rechts max.opwaarts", "van links naar rechts max.neerwaarts",
                           "van rechts naar links max. opwaarts", "van rechts naar links max. neerwaarts"};
    auto* casesGrid = new QGridLayout;
    for (int k = 0; k < 4; ++k) {
        CheckBox[k] = new QCheckBox(cases[k], this);
        CheckBox[k]->setObjectName(QString("CheckBox%1").arg(k + 1));
        ComboBox[k] = new QComboBox(this);
        ComboBox[k]->setObjectName(QString("ComboBox%1").arg(k + 1));
        casesGrid->addWidget(CheckBox[k], k, 0);
        casesGrid->addWidget(ComboBox[k], k, 1);
    }
    const auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaximumWidth(100);
        return e;
    };
    ID_5 = edit("ID_5");
    ID_6 = edit("ID_6");
    ID_4 = edit("ID_4");
    Unit5 = new QLabel(this);
    Unit6 = new QLabel(this);
    for (QLabel* u : {Unit5, Unit6})
        KeepDesignText(u);
    Label6 = new QLabel("Spant afstand:", this);
    Label6->setObjectName("Label6");
    LabelCd = new QLabel("Dynamische Coëfficiënt cd:", this);
    LabelCd->setObjectName("Label4");
    ComboBox5 = new QComboBox(this);
    ComboBox5->setObjectName("ComboBox5");
    ComboBox5->addItems({"Bij de randen", "In het midden"});
    auto* building = new QGridLayout;
    building->addWidget(NamedLabel("Label20", "Totale lengte voor de wind:", this), 0, 0);
    building->addWidget(ID_5, 0, 1);
    building->addWidget(Unit5, 0, 2);
    building->addWidget(Label6, 1, 0);
    building->addWidget(ID_6, 1, 1);
    building->addWidget(Unit6, 1, 2);
    building->addWidget(ComboBox5, 2, 0, 1, 3);
    building->addWidget(LabelCd, 3, 0);
    building->addWidget(ID_4, 3, 1);
    auto* ID_7 = new QPushButton("Inwendige drukken", this);
    ID_7->setObjectName("ID_7");
    ID_7->setAutoDefault(false);
    auto* ID_8 = new QPushButton("Terreingegevens", this);
    ID_8->setObjectName("ID_8");
    ID_8->setAutoDefault(false);
    auto* sub = new QHBoxLayout;
    sub->addWidget(ID_7);
    sub->addWidget(ID_8);
    auto* Button1 = new QPushButton("&OK", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    auto* Button2 = new QPushButton("&Annuleer", this);
    Button2->setObjectName("Button2");
    Button2->setAutoDefault(false);
    SBHelp = new QToolButton(this);
    SBHelp->setObjectName("SBHelp");
    SBHelp->setText("?");
    SBHelp->setAutoRaise(true);
    SBHelp->setVisible(HasHelpFor(kName, CurrentLanguage));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SBHelp);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(PaintBox1, 1);
    main->addLayout(casesGrid);
    main->addLayout(building);
    main->addLayout(sub);
    main->addLayout(buttons);

    connect(ID_5, &QLineEdit::textChanged, this, [this] { LengthChange(ID_5, FaceLength); });
    connect(ID_6, &QLineEdit::textChanged, this, [this] { LengthChange(ID_6, FrameSpacing); });
    connect(ID_4, &QLineEdit::textChanged, this, [this] { ID_4Change(); });
    connect(ComboBox5, &QComboBox::activated, this, [this](int i) { Terrain.SetPositionVent(i == 0 ? 1 : 2); });
    connect(ID_7, &QPushButton::clicked, this, [this] { PressureClick(); });
    connect(ID_8, &QPushButton::clicked, this, [this] { TerrainClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(SBHelp, &QToolButton::clicked, this, [] { ShowHelpFor(kName, CurrentLanguage); });
    InstallHelpKey(this, kName);

    // At least 375 × 463 pixels, and never less than the layout needs.
    const QSize least = main->minimumSize().expandedTo(QSize(375, 463));
    setMinimumSize(least);
    LoadFromIni();
    Pressure.LoadFromIni(FIniFileName);
}

TWindGeneratorForm::~TWindGeneratorForm()
{
    Terrain.SaveToIni(CodeSEAE || CodeEN, FIniFileName);
    Pressure.SaveToIni(FIniFileName);
    SaveToIni();
}

void TWindGeneratorForm::SetCodes(bool SeAe, bool En, bool NenEn)
{
    CodeSEAE = SeAe;
    CodeEN = En;
    CodeNENEN = NenEn;
}

void TWindGeneratorForm::LoadFromIni()
{
    const TIniFile ini(FIniFileName);
    std::string s = kName;
    s += "_PREF";
    FaceLength = ini.ReadFloat(s, Key("_LongueurFaceAuVent"), 20);
    FrameSpacing = ini.ReadFloat(s, Key("_DistanceEntrePortique"), 5);
    for (int k = 0; k < 4; ++k)
        CheckBox[k]->setChecked(ini.ReadBool(s, Key(("_CheckBox" + std::to_string(k + 1)).c_str()), k == 0));
    resize(ini.ReadInteger(s, Key("_FormWidth"), 375), ini.ReadInteger(s, Key("_FormHeight"), 463));
}

void TWindGeneratorForm::SaveToIni() const
{
    TIniFile ini(FIniFileName);
    std::string s = kName;
    s += "_PREF";
    ini.WriteFloat(s, Key("_LongueurFaceAuVent"), FaceLength);
    ini.WriteFloat(s, Key("_DistanceEntrePortique"), FrameSpacing);
    for (int k = 0; k < 4; ++k)
        ini.WriteBool(s, Key(("_CheckBox" + std::to_string(k + 1)).c_str()), CheckBox[k]->isChecked());
    ini.WriteInteger(s, Key("_FormHeight"), height());
    ini.WriteInteger(s, Key("_FormWidth"), width());
}

void TWindGeneratorForm::Init()
{
    Terrain.LoadFromIni(CodeSEAE || CodeEN, FIniFileName);
    // The loads come from the pressure; it follows the speed the terrain dialog shows.
    KeepSpeedAndPressureInStep(Terrain, EurocodeWindCodeOf(CodeSEAE, CodeEN, CodeNENEN));
    if (CodeSEAE || CodeEN || CodeNENEN)
        SBHelp->hide();
    ID_4->setText(GeneralText(Terrain.GetCd()));
    ComboBox5->setCurrentIndex(Terrain.GetPositionVent() == 1 ? 0 : 1);
    const QString unit = QString::fromStdString(UnitTable[kLength - kFirstQuantityCode].Label);
    Unit5->setText(unit);
    Unit6->setText(unit);
    // The boxes show the lengths in the unit in force; written from here, they are not read back, so that
    // the values stay as they are and not as rounded to the shown decimals.
    {
        const QSignalBlocker quiet(ID_5);
        ID_5->setText(QString::fromStdString(FormatQuantity(kLength, FaceLength)));
    }
    const TGeometry* active = GetGeometryCollection().ActiveGeometry();
    FPerMetreOfWidth = active && (active->StructureKind == RepeatingStructure || active->StructureKind == ConcreteSlab);
    {
        // Loads per metre of width: the frames' spacing is no entry then, and the one the plain frames
        // keep in the preferences stays for them.
        const QSignalBlocker quiet(ID_6);
        ID_6->setText(QString::fromStdString(FormatQuantity(kLength, GetFrameSpacing())));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ID_6, Label6, Unit6})
        w->setVisible(!FPerMetreOfWidth);
    GroupList = OfferedWindGroups();
    for (int k = 0; k < 4; ++k) {
        ComboBox[k]->clear();
        for (int32_t g : GroupList) {
            const std::string name = LoadGroupTable[g].GetName();
            ComboBox[k]->addItem(QString::fromStdString(name.empty() ? std::to_string(g) : name));
        }
        ComboBox[k]->setCurrentIndex(4 + k); // the fifth to eighth offered groups
        // The list only shows which group receives the case; grey, it says so.
        SetEnabledWithReason(ComboBox[k], false, GetLanguageText(0, kFixedWindGroupsText, CurrentLanguage));
        CheckBox[k]->setChecked(false);
        // With fewer than eight groups offered the case has no group of its own: it is left out.
        if (WindCaseGroup(GroupList, k + 1) == 0) {
            ComboBox[k]->clear();
            CheckBox[k]->setEnabled(false);
        }
    }
    const int current = WindCaseOfLoadGroup(CurrentLoadGroup);
    if (current > 0 && CheckBox[current - 1]->isEnabled())
        CheckBox[current - 1]->setChecked(true);
}

void TWindGeneratorForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    TranslateWindForm(TaalBox1);
    if ((CodeSEAE || CodeEN || CodeNENEN) && FileExists(PreferenceFolder + TaalBox1->TranslationFile())) {
        std::string text;
        TaalBox1->GetString(kStructuralFactorText, text);
        if (!text.empty())
            LabelCd->setText(QString::fromStdString(text));
    }
}

void TWindGeneratorForm::LengthChange(QLineEdit* Box, double& Field)
{
    const std::string t = Box->text().toStdString();
    if (!IsRealText(t)) {
        SetBoxColour(Box, false);
        return;
    }
    const double v = TextToQuantity(kLength, t);
    if (v > 0)
        Field = v;
    SetBoxColour(Box, v > 0);
}

void TWindGeneratorForm::ID_4Change()
{
    const std::string t = ID_4->text().toStdString();
    if (!IsRealText(t)) {
        SetBoxColour(ID_4, false);
        return;
    }
    const double v = TextToQuantity(kPlainNumber, t);
    if (v >= 0)
        Terrain.SetCd(v);
    SetBoxColour(ID_4, v >= 0);
}

void TWindGeneratorForm::TerrainClick()
{
    TTerrainEurope dialog(this);
    dialog.SetTerrain(Terrain);
    dialog.SetCodeSEAE(CodeSEAE);
    dialog.SetCodeEN(CodeEN);
    dialog.SetCodeNENEN(CodeNENEN);
    if (dialog.exec() == QDialog::Accepted)
        dialog.GetTerrain(Terrain);
}

void TWindGeneratorForm::PressureClick()
{
    TWindInternPressureEurocodeForm dialog(this, FIniFileName);
    dialog.SetCpiLeft(Pressure.GetCpiLeft());
    dialog.SetCpiRight(Pressure.GetCpiRight());
    dialog.SetBlockage(Pressure.GetPhi());
    dialog.SetGlobalCoefficient(Terrain.GetGlobalCoefficient());
    dialog.SetCodeSEAE(CodeSEAE);
    dialog.SetCodeEN(CodeEN || CodeNENEN);
    const double h = Contour.Height();
    dialog.SetDepthToHeight(SameWithin(h, 0, 0.0001) ? 4.0 : Contour.Width() / h);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Pressure.SetCpiLeft(dialog.GetCpi(true));
    Pressure.SetCpiRight(dialog.GetCpi(false));
    Pressure.SetPhi(dialog.GetBlockage());
    Terrain.SetGlobalCoefficient(dialog.GetGlobalCoefficient());
}

void TWindGeneratorForm::DrawFrameElevation(QPainter& p, int Width, int Height)
{
    FNodeRects.clear();
    p.fillRect(0, 0, Width, Height, Qt::black);
    const double th = Contour.GetPlaneAngle();
    const auto u = [&](int32_t n) {
        return (NodeTable[n]->X - Contour.GetOriginX()) * std::cos(th) +
               (NodeTable[n]->Z - Contour.GetOriginZ()) * std::sin(th);
    };
    const auto v = [&](int32_t n) { return NodeTable[n]->Y - Contour.GetOriginY(); };
    double umin = 1e99, umax = -1e99, vmin = 1e99, vmax = -1e99;
    std::vector<int32_t> selected;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b] || !BarTable[b]->Selected[1])
            continue;
        selected.push_back(b);
        for (int32_t n : {BarTable[b]->StartNode, BarTable[b]->EndNode}) {
            umin = std::min(umin, u(n));
            umax = std::max(umax, u(n));
            vmin = std::min(vmin, v(n));
            vmax = std::max(vmax, v(n));
        }
    }
    if (selected.empty())
        return;
    const double du = umax - umin, dv = vmax - vmin;
    double scale = 1;
    const bool noU = SameWithin(du, 0, 0.001), noV = SameWithin(dv, 0, 0.001);
    if (noU && noV)
        scale = 1;
    else if (noU)
        scale = (Height - 20) / dv;
    else if (noV)
        scale = (Width - 20) / du;
    else
        scale = std::min((Width - 20) / du, (Height - 20) / dv);
    const double um = (umin + umax) / 2, vm = (vmin + vmax) / 2;
    const auto R = [](double x) { return static_cast<int>(std::nearbyint(x)); };
    const auto sx = [&](int32_t n) { return R(Width / 2.0) + R((u(n) - um) * scale); };
    const auto sy = [&](int32_t n) { return R(Height / 2.0) - R((v(n) - vm) * scale); };
    const auto bar = [&](int32_t b) {
        p.drawLine(sx(BarTable[b]->StartNode), sy(BarTable[b]->StartNode), sx(BarTable[b]->EndNode),
                   sy(BarTable[b]->EndNode));
    };
    p.setPen(QPen(QColor(192, 192, 192), 1));
    for (int32_t b : selected)
        bar(b);
    p.setPen(QPen(Qt::white, 2));
    for (int32_t i = 0; i < Contour.BarCount(); ++i)
        bar(Contour.GetBarNumber(i));
    const auto clickSquare = [&](int32_t n) { FNodeRects.push_back({sx(n) - 5, sy(n) - 5, sx(n) + 5, sy(n) + 5, n}); };
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    for (int32_t i = 0; i < Contour.EndNodeCount(); ++i) {
        const int32_t n = Contour.GetEndNodeCandidate(i);
        if (n == Contour.GetStartNode() || n == Contour.GetEndNode())
            continue;
        p.drawRect(sx(n) - 2, sy(n) - 2, 4, 4);
        clickSquare(n);
    }
    QFont bold = p.font();
    bold.setBold(true);
    bold.setPointSize(12);
    p.setFont(bold);
    const int32_t s = Contour.GetStartNode(), e = Contour.GetEndNode();
    p.fillRect(sx(s) - 4, sy(s) - 4, 8, 8, Qt::blue);
    p.setPen(Qt::blue);
    p.drawText(sx(s) - 16, sy(s) - 6, "1");
    clickSquare(s);
    p.fillRect(sx(e) - 4, sy(e) - 4, 8, 8, Qt::red);
    p.setPen(Qt::red);
    p.drawText(sx(e) + 6, sy(e) - 6, "2");
    clickSquare(e);
}

void TWindGeneratorForm::PickFoot(Qt::MouseButton Button, QPoint At)
{
    if (Button != Qt::LeftButton && Button != Qt::RightButton)
        return;
    const bool left = Button == Qt::LeftButton;
    int32_t picked = -1;
    for (const TNodeRect& r : FNodeRects)
        if (At.x() >= r.Left && At.x() < r.Right && At.y() >= r.Top && At.y() < r.Bottom &&
            r.Node != (left ? Contour.GetEndNode() : Contour.GetStartNode())) {
            picked = r.Node;
            break;
        }
    if (picked < 0)
        return;
    TContour trial;
    trial.AssignBars(Contour);
    trial.SetStartNode(left ? picked : Contour.GetStartNode());
    trial.SetEndNode(left ? Contour.GetEndNode() : picked);
    trial.SetUserEndNodes(true);
    if (!trial.CalculContour(true))
        return; // the old contour stays, silently
    Contour.Assign(trial);
    PaintBox1->update();
}

void TWindGeneratorForm::Button1Click()
{
    TEurocodeWindZones zones(Contour, Terrain);
    zones.FaceLength = FaceLength;
    zones.FrameSpacing = GetFrameSpacing();
    zones.CodeSEAE = CodeSEAE;
    zones.CodeEN = CodeEN;
    zones.CodeNENEN = CodeNENEN;
    TWindCaseChoice choice;
    for (int k = 0; k < 4; ++k) {
        choice.Checked[k] = CheckBox[k]->isEnabled() && CheckBox[k]->isChecked();
        choice.Groups[k] = WindCaseGroup(GroupList, k + 1);
    }
    // The wind loads go beside what the groups hold: the engineer hears what is there before anything is
    // added, and No leaves the dialog open with nothing written.
    const std::string held = LoadsAlreadyHeldQuestion(LoadsAlreadyInWindGroups(choice));
    if (!held.empty()) {
        TMessageRequest question;
        question.Number = kLoadsHeldQuestion;
        question.Text = held;
        question.Caption = windowTitle().toStdString();
        question.Type = TMsgDlgType::mtConfirmation;
        question.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
        question.ButtonCaptions = {GetLanguageText(0, MsgAnswerYes, CurrentLanguage),
                                   GetLanguageText(0, MsgAnswerNo, CurrentLanguage)};
        if (MessageUi().Show(question) != mrYes)
            return;
    }
    if (GenerateWindCases(zones, choice, Pressure)) {
        RedrawWindow(2);
        if (ModelViewState.DataWindowKind == kDataWindowLoads)
            FileMenuLink().RefreshDataWindow();
    }
    accept();
}

void OpenWindGenerator(TContour& Contour, bool CodeSEAE, bool CodeEN, bool CodeNENEN)
{
    TWindGeneratorForm dialog(Contour);
    dialog.SetCodes(CodeSEAE, CodeEN, CodeNENEN);
    dialog.Init();
    dialog.exec();
}

} // namespace veltrik
