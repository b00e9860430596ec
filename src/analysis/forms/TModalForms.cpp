#include "analysis/forms/TModalForms.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/forms/DialogItemMaker.h"
#include "analysis/ModalDampingEdit.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "base/LanguageFile.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/NumberFieldText.h"
#include "base/NumberText.h"
#include "base/TypedValueRefusal.h"
#include "base/CellText.h"
#include "base/FormatText.h"
#include "base/forms/QtWindowTexts.h"
#include "base/forms/TAdvStringGrid.h"
#include "base/forms/TRangeSpinBox.h"
#include "base/forms/TStringGrid.h"
#include "files/FileCommandSettings.h"
#include "mainwindow/AnalysisDriver.h"
#include "mainwindow/EigenmodeRuns.h"
#include "model/FreeDegreesOfFreedom.h"
#include "model/LoadGroupFlags.h"
#include "model/LoadMasses.h"
#include "model/ModelBlockSettings.h"
#include "model/MultiModalDesignSpectrum.h"
#include "model/TInstellingen.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

namespace {
// The modal damping a field takes, in percent of critical.
constexpr double kLeastDampingPercent = 0.0, kMostDampingPercent = 100.0;
} // namespace

namespace {

constexpr char Section[] = "Options calculation engine";
// Numbered text: "Masses: %s".
constexpr int kMassesText = 31760;

QString Text(int Number)
{
    return QString::fromStdString(GetLanguageText(0, Number, CurrentLanguage));
}

QString Format(const char* Pattern, double Value)
{
    char text[64];
    std::snprintf(text, sizeof text, Pattern, Value);
    return QString::fromLatin1(text);
}

QLabel* MakeLabel(QWidget* Parent, const char* Name, const char* Caption)
{
    auto* label = new QLabel(QString::fromUtf8(Caption), Parent);
    label->setObjectName(Name);
    return label;
}

QLineEdit* MakeEdit(QWidget* Parent, const char* Name)
{
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(Name);
    return edit;
}

void Translate(TQtTaalBox* Box)
{
    if (FileExists(PreferenceFolder + Box->TranslationFile()))
        Box->Translate(CurrentLanguage, PreferenceFolder);
}

void DrawModalGridCell(TStringGrid* Grid, int Col, int Row, const TRect& Rect, unsigned State, ICanvas& Canvas,
                       bool TotalsBelow)
{
    Canvas.SetBrushStyle(TBrushStyle::Solid);
    Canvas.SetBrushColor(ModalGridCellColour(Row, Grid->RowCount(), (State & gdFixed) != 0, TotalsBelow));
    Canvas.FillRect(Rect);
    Canvas.SetFontColor(clBlack);
    Canvas.SetFontStyle(ModalGridCellBold(Col, Row) ? fsBold : 0);
    DrawCellText(Canvas, Rect, Grid->Cell(Col, Row).toStdString(), 2);
    Canvas.SetFontStyle(0);
}

} // namespace

TColor ModalGridCellColour(int Row, int RowCount, bool Fixed, bool TotalsBelow)
{
    if (Fixed)
        return clBtnFace;
    if (TotalsBelow && Row == RowCount - 1)
        return clBtnFace;
    if (TotalsBelow && Row == RowCount - 2)
        return clWindow;
    return Row % 2 == 1 ? clWindow : clBtnFace;
}

bool ModalGridCellBold(int Col, int Row)
{
    return Row == 0 || Col != 0;
}

// --- Modal masses ----------------------------------------------------------------------------------------

TModalMassaForm::TModalMassaForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("ModalMassaForm");
    setWindowTitle(QString::fromUtf8("Modale Massa's"));
    TaalBox1 = new TQtTaalBox(this);
    auto* layout = new QVBoxLayout(this);
    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->DefaultDrawing = false;
    StringGrid1->OnDrawCell = [](TStringGrid* g, int col, int row, const TRect& r, unsigned state, ICanvas& c) {
        DrawModalGridCell(g, col, row, r, state, c, true);
    };
    layout->addWidget(StringGrid1);
    // The spectrum the masses are taken with, under every seismic code: their spectra differ, and the
    // EN 1998-1 type is not an input.
    auto* note = new QLabel(QString::fromStdString(SpectrumTypeNote()), this);
    note->setObjectName("LabelSpectrumType");
    layout->addWidget(note);
    // What the masses were made of: the periods depend on it as much as on the stiffness.
    LabelMasses = new QLabel(this);
    LabelMasses->setObjectName("LabelMasses");
    LabelMasses->setWordWrap(true);
    LabelMasses->hide();
    layout->addWidget(LabelMasses);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setObjectName("Button2");
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    resize(620, 400);
}

void TModalMassaForm::UseModelResults()
{
    FResults = &InitializeModelResults().DynamicResults();
}

void TModalMassaForm::FillGrid(bool)
{
    if (!FResults)
        return;
    const int n = FResults->ModeCount(), D = FResults->DirectionCount();
    StringGrid1->SetRowCount(0);
    StringGrid1->SetColCount(D + 2);
    StringGrid1->SetRowCount(n + 3);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetColWidth(0, 101);
    StringGrid1->SetColWidth(1, 110);
    for (int d = 1; d <= D; ++d)
        StringGrid1->SetColWidth(1 + d, 150);
    const TGlobaleAs& axes = Instellingen ? Instellingen->GlobaleAs() : TGlobaleAs();
    const std::string names[3] = {axes.XName(), axes.ZName(), axes.YName()};
    StringGrid1->SetCell(0, 0, Text(575));
    StringGrid1->SetCell(1, 0, Text(576));
    for (int d = 1; d <= D; ++d)
        StringGrid1->SetCell(1 + d, 0, Text(577) + QString::fromStdString(names[std::min(d, 3) - 1]) + "'");
    std::vector<double> sums(D, 0.0);
    for (int i = 1; i <= n; ++i) {
        StringGrid1->SetRowHeight(i, 24);
        StringGrid1->SetCell(0, i, QString::number(i));
        StringGrid1->SetCell(1, i, Format("%.2f", FResults->GetFrequency(i)));
        for (int d = 1; d <= D; ++d) {
            const double m = FResults->GetEffectiveModalMass(d, i);
            sums[d - 1] += m;
            StringGrid1->SetCell(1 + d, i, Format("%.2f%%", m * 100));
        }
    }
    StringGrid1->SetRowHeight(n + 1, 2);
    StringGrid1->SetCell(0, n + 2, Text(578));
    for (int d = 1; d <= D; ++d)
        StringGrid1->SetCell(1 + d, n + 2, Format("%.2f%%", sums[d - 1] * 100));
    // Any change of the masses discards the modes, so the live structure's masses are the ones the modes
    // were computed with.
    const std::string masses = MassSourceText(), format = GetLanguageText(0, kMassesText, CurrentLanguage);
    LabelMasses->setText(QString::fromStdString(format.empty() ? masses : FormatCheckedArguments(format, {masses})));
    LabelMasses->setVisible(!masses.empty());
}

void TModalMassaForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    Translate(TaalBox1);
}

void TQtModalForms::ShowModalMass(TResultatenDynamischeBerekening& Results)
{
    TModalMassaForm form;
    form.SetResults(&Results);
    form.FillGrid();
    form.exec();
}

// --- Parameters of the multimodal analysis ---------------------------------------------------------------

TParametersMultiModaleAnalyseForm::TParametersMultiModaleAnalyseForm(QWidget* Parent, std::string IniFileName,
                                                                     int FreeDegrees)
    : QDialog(Parent), FIniFileName(IniFileName.empty() ? ProgramIniFileName() : std::move(IniFileName))
{
    setObjectName("ParametersMultiModaleAnalyseForm");
    InstallHelpKey(this, "ParametersMultiModaleAnalyseForm");
    setWindowTitle(QString::fromUtf8("Parameters multimodale analyse"));
    TaalBox1 = new TQtTaalBox(this);
    auto* layout = new QVBoxLayout(this);
    Label2 = MakeLabel(this, "Label2", "Eerst wordt een multimodale analyse uitgevoerd.");
    layout->addWidget(Label2);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    layout->addWidget(Bevel1);
    Label10 = MakeLabel(this, "Label10", "Eigenvectoren");
    layout->addWidget(Label10);
    auto* grid = new QGridLayout;
    Label1 = MakeLabel(this, "Label1", "Aantal eigen vectoren");
    UpDown1 = new TRangeSpinBox(this);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setValue(6);
    Label17 = MakeLabel(this, "Label17", "Max. iteraties");
    Edit8 = MakeEdit(this, "Edit8");
    Edit8->setText("10");
    Label16 = MakeLabel(this, "Label16", "Nauwkeurigheid");
    Edit9 = MakeEdit(this, "Edit9");
    Edit9->setText("0.1");
    Label3 = MakeLabel(this, "Label3", "Modale demping :");
    Edit2 = MakeEdit(this, "Edit2");
    Label4 = MakeLabel(this, "Label4", "%");
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(UpDown1, 0, 1);
    grid->addWidget(Label17, 1, 0);
    grid->addWidget(Edit8, 1, 1);
    grid->addWidget(Label16, 2, 0);
    grid->addWidget(Edit9, 2, 1);
    grid->addWidget(Label3, 3, 0);
    grid->addWidget(Edit2, 3, 1);
    grid->addWidget(Label4, 3, 2);
    layout->addLayout(grid);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName("Button1");
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // FormCreate: as many modes as the structure has free directions, the same range as the analysis dialog.
    const int a = FreeDegrees >= 0 ? FreeDegrees : CountFreeDegreesOfFreedom();
    UpDown1->SetAllowedRange(LeastEigenvectorCount, std::max(LeastEigenvectorCount, EigenvectorLimit(a)));
    UpDown1->SetCaptionLabel(Label1);
    const TIniFile ini(FIniFileName);
    UpDown1->SetValueWithin(ini.ReadInteger(Section, "Number of eigenvectors", 4));
    Edit8->setText(QString::fromStdString(ini.ReadString(Section, "Number of iterations for eigenvectors", "10")));
    Edit9->setText(QString::fromStdString(ini.ReadString(Section, "Accuracy for eigenvectors", "0.1")));
    Edit2->setText(QString::fromStdString(ini.ReadString(Section, "Modal damping", "2")));
}

int TParametersMultiModaleAnalyseForm::ModeCount() const
{
    return UpDown1->value();
}

int TParametersMultiModaleAnalyseForm::MaxIterations() const
{
    return EigenIterationsFromText(Edit8->text().toStdString());
}

double TParametersMultiModaleAnalyseForm::Accuracy() const
{
    return EigenAccuracyFromText(Edit9->text().toStdString());
}

double TParametersMultiModaleAnalyseForm::ModalDamping() const
{
    return ModalDampingFromText(Edit2->text().toStdString());
}

void TParametersMultiModaleAnalyseForm::ShowDampingOnly()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label10, Label16, Label17, Edit8, Edit9, UpDown1})
        if (w)
            w->setEnabled(false);
    exec();
}

void TParametersMultiModaleAnalyseForm::ShowWithoutDamping()
{
    Label3->setVisible(false);
    Label4->setVisible(false);
    Edit2->setVisible(false);
    exec();
}

void TParametersMultiModaleAnalyseForm::FormHide()
{
    TIniFile ini(FIniFileName);
    // A number the form refused is not its value: the ini keeps the last one it took.
    if (UpDown1->ValueInRange())
        ini.WriteInteger(Section, "Number of eigenvectors", UpDown1->value());
    // A field that holds no whole number is written as the value the form answers for it.
    ini.WriteInteger(Section, "Number of iterations for eigenvectors", MaxIterations());
    ini.WriteFloat(Section, "Accuracy for eigenvectors", Accuracy());
    ini.WriteFloat(Section, "Modal damping", ModalDamping() * 100);
}

void TParametersMultiModaleAnalyseForm::done(int Result)
{
    if (!RefuseValuesOutOfRange(this))
        return;
    // The damping shown is the damping of every new mode: a text that is no number of 0 .. 100 % is refused
    // with its range (not taken as a damping of its own choosing, nor a negative one kept).
    if (Edit2->isVisible()) {
        const std::string typed = Edit2->text().trimmed().toStdString();
        if (!AcceptTypedValue(FieldNameOfCaption(Label3->text().toStdString()) + " (%)", typed, RealOfText(typed),
                              kLeastDampingPercent, kMostDampingPercent)) {
            Edit2->setFocus();
            Edit2->selectAll();
            return;
        }
    }
    QDialog::done(Result);
}

void TParametersMultiModaleAnalyseForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    Translate(TaalBox1);
}

void TParametersMultiModaleAnalyseForm::hideEvent(QHideEvent* Event)
{
    FormHide();
    QDialog::hideEvent(Event);
}

std::unique_ptr<IEigenvalueParameterForm> MakeEigenvalueParameterForm(QWidget* Parent)
{
    class TForm : public IEigenvalueParameterForm {
    public:
        explicit TForm(QWidget* Parent) : FForm(Parent) {}
        int32_t ModeCount() const override { return FForm.ModeCount(); }
        int32_t MaxIterations() const override { return FForm.MaxIterations(); }
        double Accuracy() const override { return FForm.Accuracy(); }
        double ModalDamping() const override { return FForm.ModalDamping(); }
        void ShowFull() override { FForm.exec(); }
        void ShowDampingOnly() override { FForm.ShowDampingOnly(); }
        void ShowWithoutDamping() override { FForm.ShowWithoutDamping(); }

    private:
        TParametersMultiModaleAnalyseForm FForm;
    };
    return std::make_unique<TForm>(Parent);
}

// --- Modal damping ---------------------------------------------------------------------------------------

TModaleDempingForm::TModaleDempingForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("ModaleDempingForm");
    setWindowTitle(QString::fromUtf8("Modale demping"));
    TaalBox1 = new TQtTaalBox(this);
    auto* layout = new QVBoxLayout(this);
    AdvStringGrid1 = new TAdvStringGrid(this);
    AdvStringGrid1->setObjectName("AdvStringGrid1");
    AdvStringGrid1->DefaultDrawing = false;
    AdvStringGrid1->OnDrawCell = [](TStringGrid* g, int col, int row, const TRect& r, unsigned state, ICanvas& c) {
        DrawModalGridCell(g, col, row, r, state, c, false);
    };
    layout->addWidget(AdvStringGrid1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName("Button1");
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    AdvStringGrid1->OnAcceptEdit = [this](QObject*, int col, int row, QString& text) { AcceptEdit(col, text, row); };
    resize(380, 360);
}

void TModaleDempingForm::FillGrid()
{
    const TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    const int n = static_cast<int>(ModalDampingRatios.size());
    AdvStringGrid1->SetColCount(3);
    AdvStringGrid1->SetRowCount(n + 1);
    AdvStringGrid1->SetFixedRows(1);
    AdvStringGrid1->SetColWidth(0, 101);
    AdvStringGrid1->SetColWidth(1, 110);
    AdvStringGrid1->SetColWidth(2, 110);
    AdvStringGrid1->SetCell(0, 0, Text(575));
    AdvStringGrid1->SetCell(1, 0, Text(576));
    AdvStringGrid1->SetCell(2, 0, Text(787));
    for (int i = 1; i <= n; ++i) {
        AdvStringGrid1->SetRowHeight(i, 24);
        AdvStringGrid1->SetCell(0, i, QString::number(i));
        AdvStringGrid1->SetCell(1, i, Format("%.2f", i <= dynamic.ModeCount() ? dynamic.GetFrequency(i) : 0.0));
        AdvStringGrid1->SetCell(2, i, Format("%.2f", ModalDampingRatios[i - 1] * 100));
        AdvStringGrid1->SetCellEditKind(0, i, 2);
        AdvStringGrid1->SetCellEditKind(1, i, 2);
    }
}

void TModaleDempingForm::AcceptEdit(int ACol, QString& Text, int ARow)
{
    const std::string text = Text.trimmed().toStdString();
    if (ACol != 2 || ARow < 1 || ARow > static_cast<int>(ModalDampingRatios.size())) {
        Text = AdvStringGrid1->Cell(ACol, ARow); // refused: the cell keeps its text
        return;
    }
    // A damping that cannot be read or lies outside 0 .. 100 % is refused with its range: a negative
    // damping would feed energy into the response.
    const std::string field =
        (AdvStringGrid1->Cell(2, 0) + " (" + AdvStringGrid1->Cell(0, 0) + " " + AdvStringGrid1->Cell(0, ARow) + ")")
            .toStdString();
    const std::optional<double> percent =
        AcceptTypedValue(field, text, RealOfText(text), kLeastDampingPercent, kMostDampingPercent);
    if (!percent) {
        Text = AdvStringGrid1->Cell(ACol, ARow);
        return;
    }
    const double v = *percent * 0.01;
    // A new damping is one undo step of the main window, which gives back the results made with the old.
    if (std::fabs(v - ModalDampingRatios[ARow - 1]) > 1e-6)
        SetModalDampingRatio(ARow, v);
}

void TModaleDempingForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    Translate(TaalBox1);
}

} // namespace veltrik
