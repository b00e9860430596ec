#include "input/forms/TDiafragmaForm.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/ResultsState.h"
#include "base/ContextHelp.h"
#include "base/forms/DialogItemMaker.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/forms/NamedLabel.h"
#include "model/StructureModel.h"
#include "model/TAnalyseModel.h"
#include "model/TDiafragma.h"
#include "platform/Messages.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

// Check boxes: translations x, y, z are 1, 3, 4; rotations x, y, z are 2, 5, 6.
constexpr int kTranslationBoxes[3] = {1, 3, 4};
constexpr int kRotationBoxes[3] = {2, 5, 6};
const char* const kFormName = "DiafragmaForm";

QString BoxName(int n)
{
    return QStringLiteral("CheckBox%1").arg(n);
}

bool ColourDialog(TColor& Colour, QWidget* Parent)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(Colour), Parent);
    if (!chosen.isValid())
        return false;
    Colour = static_cast<TColor>(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
    return true;
}

} // namespace

bool (*TDiafragmaForm::ChooseColour)(TColor&, QWidget*) = &ColourDialog;

TDiafragmaForm::TDiafragmaForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Diafragma");
    auto* nodesCaption = NamedLabel("Label1", "Knoopnummers van het diafragma:", this);
    FNodes = new QLabel(this);
    FNodes->setObjectName("NodeLabel");
    FNodes->setWordWrap(true);
    auto* translations = new QGroupBox("Belemmerde translaties", this);
    auto* rotations = new QGroupBox("Belemmerde rotaties", this);
    translations->setObjectName("GroupBox1");
    rotations->setObjectName("GroupBox2");
    auto* tBox = new QVBoxLayout(translations);
    auto* rBox = new QVBoxLayout(rotations);
    const char* axes[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        auto* t = new QCheckBox(axes[i], this);
        t->setObjectName(BoxName(kTranslationBoxes[i]));
        tBox->addWidget(t);
        auto* r = new QCheckBox(axes[i], this);
        r->setObjectName(BoxName(kRotationBoxes[i]));
        rBox->addWidget(r);
    }
    auto* colour = new QPushButton("Kleur", this);
    colour->setObjectName("KleurButton");
    colour->setAutoDefault(false);
    FSwatch = new QLabel(this);
    FSwatch->setObjectName("Swatch");
    FSwatch->setFixedSize(100, 90);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Annuleer", this);
    cancel->setObjectName("AnnuleerButton");
    cancel->setAutoDefault(false);
    auto* help = new QPushButton("?", this);
    help->setObjectName("SBHelp");
    help->setAutoDefault(false);
    help->setVisible(HasHelpFor(kFormName, CurrentLanguage));
    connect(colour, &QPushButton::clicked, this, [this] { ColourClicked(); });
    connect(ok, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(help, &QPushButton::clicked, this, [] { ShowHelpFor(kFormName, CurrentLanguage); });
    InstallHelpKey(this, kFormName);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(translations);
    boxes->addWidget(rotations);
    auto* colourColumn = new QVBoxLayout;
    colourColumn->addWidget(colour);
    colourColumn->addWidget(FSwatch);
    boxes->addLayout(colourColumn);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* main = new QVBoxLayout(this);
    main->addWidget(nodesCaption);
    main->addWidget(FNodes);
    main->addLayout(boxes);
    main->addLayout(buttons);
}

void TDiafragmaForm::LoadDiaphragm(TDiafragma* D)
{
    FDiaphragm = D;
    if (!D)
        return;
    QStringList numbers;
    for (int32_t i = 1; i <= D->NodeCount(); ++i)
        numbers << QString::number(D->Node(i));
    FNodes->setText(numbers.join('/'));
    // The boxes show the diaphragm's own restraints, so that confirming without a change keeps them.
    const bool translations[3] = {D->TranslationX(), D->TranslationY(), D->TranslationZ()};
    const bool rotations[3] = {D->RotationX(), D->RotationY(), D->RotationZ()};
    for (int i = 0; i < 3; ++i) {
        findChild<QCheckBox*>(BoxName(kTranslationBoxes[i]))->setChecked(translations[i]);
        findChild<QCheckBox*>(BoxName(kRotationBoxes[i]))->setChecked(rotations[i]);
    }
    FColour = D->Color();
    PaintColorSwatch(FColour);
}

void TDiafragmaForm::PaintColorSwatch(TColor Colour)
{
    QPixmap picture(FSwatch->size());
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.fillRect(QRect(QPoint(20, 6), QPoint(94, 83)), ToQColor(Colour));
    painter.end();
    FSwatch->setPixmap(picture);
}

void TDiafragmaForm::ColourClicked()
{
    TColor colour = FColour;
    if (!ChooseColour(colour, this))
        return;
    PaintColorSwatch(colour);
    FColour = colour;
}

void TDiafragmaForm::Confirm()
{
    if (FDiaphragm) {
        bool t[3], r[3];
        for (int i = 0; i < 3; ++i) {
            t[i] = findChild<QCheckBox*>(BoxName(kTranslationBoxes[i]))->isChecked();
            r[i] = findChild<QCheckBox*>(BoxName(kRotationBoxes[i]))->isChecked();
        }
        TDiafragma& d = *FDiaphragm;
        const bool changed = t[0] != d.TranslationX() || t[1] != d.TranslationY() || t[2] != d.TranslationZ() ||
                             r[0] != d.RotationX() || r[1] != d.RotationY() || r[2] != d.RotationZ();
        d.SetTranslationX(t[0]);
        d.SetTranslationY(t[1]);
        d.SetTranslationZ(t[2]);
        d.SetRotationX(r[0]);
        d.SetRotationY(r[1]);
        d.SetRotationZ(r[2]);
        d.SetColor(FColour);
        MainWindowLink().RedrawWindow(1);
        // Other restraints make the analysis results stale.
        if (changed)
            DiscardResults(-1, -1);
    }
    done(mrOk);
}

int EditFirstSelectedDiaphragm(QWidget* Parent)
{
    if (!AnalyseModel)
        return 0;
    for (int32_t i = 1; i <= AnalyseModel->DiaphragmCount(); ++i) {
        TDiafragma* d = AnalyseModel->Diaphragm(i);
        if (!d || !d->Selected())
            continue;
        TDiafragmaForm form(Parent);
        form.SetEditFlag(1);
        form.LoadDiaphragm(d);
        return form.exec();
    }
    return 0;
}

} // namespace veltrik
