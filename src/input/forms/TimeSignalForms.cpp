#include "input/forms/TimeSignalForms.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "base/Errors.h"
#include "base/forms/TRangeSpinBox.h"
#include "base/MessageTexts.h"
#include "base/NumberText.h"
#include "platform/Messages.h"

namespace veltrik {

const char* const InvalidSignalValuesMessage = "Niet alle waarden werden correct ingevoerd.";
const char* const InvalidSignalValuesCaption = "Ongeldige waarden...";

namespace {

// Names each row's caption after its field ("Edit1" gives "LabelEdit1"), so that the window's language
// file finds the caption.
void NameRowCaptions(QFormLayout* Form)
{
    for (int row = 0; row < Form->rowCount(); ++row) {
        QLayoutItem* caption = Form->itemAt(row, QFormLayout::LabelRole);
        QLayoutItem* field = Form->itemAt(row, QFormLayout::FieldRole);
        if (caption && caption->widget() && field && field->widget())
            caption->widget()->setObjectName("Label" + field->widget()->objectName());
    }
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const char* text)
{
    auto* e = new QLineEdit(QString::fromUtf8(text), parent);
    e->setObjectName(name);
    return e;
}

TRangeSpinBox* MakeCount(QWidget* parent, int minimum, int value)
{
    auto* s = new TRangeSpinBox(parent);
    s->setObjectName("Edit3");
    s->SetAllowedRange(minimum, 32767);
    s->setValue(value);
    return s;
}

// The count's row caption names it when a typed count is refused.
void CaptionFromRow(QFormLayout* form, TRangeSpinBox* count)
{
    count->SetCaptionLabel(qobject_cast<QLabel*>(form->labelForField(count)));
}

std::string Text(const QLineEdit* e)
{
    return e->text().toStdString();
}

// The OK and "Annuleer" buttons of a signal dialog; OK runs Check.
void AddButtons(QDialog* d, QVBoxLayout* layout, const std::function<void()>& ok)
{
    auto* okButton = new QPushButton("OK", d);
    okButton->setObjectName("Button2");
    okButton->setDefault(true);
    auto* cancel = new QPushButton("Annuleer", d);
    cancel->setObjectName("Button1");
    QObject::connect(okButton, &QPushButton::clicked, d, ok);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(cancel);
    layout->addLayout(row);
}

// Edit1, Edit2 and Edit5 numbers, Edit4 a number not below 0; else the message and the dialog stays.
bool SignalFieldsValid(const QLineEdit* e1, const QLineEdit* e2, const QLineEdit* e4, const QLineEdit* e5)
{
    if (IsRealText(Text(e1)) && IsRealText(Text(e2)) && IsRealText(Text(e5)) &&
        IsRealTextInRange(Text(e4), true, false, 0.0, 0.0))
        return true;
    ShowMessageBox(InvalidSignalValuesMessage, InvalidSignalValuesCaption, TMsgDlgType::mtError);
    return false;
}

void Colour(QLineEdit* e, bool valid)
{
    QPalette p = QApplication::palette(e);
    if (!valid)
        p.setColor(QPalette::Base, Qt::red);
    e->setPalette(p);
}

// The paint box of the coefficient window. Its name is its own: the load dialogs have a TPaintBox, and two
// classes of one name in the program would share one virtual table.
class TCoefficientPaintBox : public QWidget {
public:
    TCoefficientPaintBox(TDynamischeLastenCoefficientForm* form, QWidget* parent) : QWidget(parent), FForm(form)
    {
        setObjectName("PaintBox1");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QFontMetrics fm(font());
        const auto width = [&fm](const std::string& s) {
            return static_cast<int32_t>(fm.horizontalAdvance(QString::fromStdString(s)));
        };
        const TCoefficientDiagram d = LayOutCoefficientDiagram(*FForm->WorkingCoefficient, this->width(), height(),
                                                               width, fm.height());
        FForm->TimeDecimals = d.TimeDecimals;
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(d.AxisFrom.X, d.AxisFrom.Y, d.AxisTo.X, d.AxisTo.Y);
        for (const auto& [from, to] : d.Strokes)
            painter.drawLine(from.X, from.Y, to.X, to.Y);
        painter.setPen(QPen(Qt::black, 2));
        for (size_t i = 1; i < d.Line.size(); ++i)
            painter.drawLine(d.Line[i - 1].X, d.Line[i - 1].Y, d.Line[i].X, d.Line[i].Y);
        painter.setPen(QPen(Qt::black, 1));
        for (const auto& label : d.Labels)
            painter.drawText(label.Left, label.Top + fm.ascent(), QString::fromStdString(label.Text));
    }

private:
    TDynamischeLastenCoefficientForm* FForm;
};

} // namespace

TWisselendeBelastingForm::TWisselendeBelastingForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("WisselendeBelastingForm");
    setWindowTitle("Wisselend tijdsignaal");
    Edit1 = MakeEdit(this, "Edit1", "1");
    Edit2 = MakeEdit(this, "Edit2", "-1");
    Edit3 = MakeCount(this, 1, 4);
    Edit4 = MakeEdit(this, "Edit4", "1");
    Edit5 = MakeEdit(this, "Edit5", "0");
    auto* main = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow("Maximale amplitude", Edit1);
    form->addRow("Minimale amplitude", Edit2);
    form->addRow("Aantal periodes", Edit3);
    CaptionFromRow(form, Edit3);
    form->addRow("Tijd per periode [s]", Edit4);
    form->addRow(QString::fromUtf8("Start tijdstip 1° periode [s]"), Edit5);
    NameRowCaptions(form);
    main->addLayout(form);
    AddButtons(this, main, [this] { Button2Click(); });
}

void TWisselendeBelastingForm::Button2Click()
{
    if (!SignalFieldsValid(Edit1, Edit2, Edit4, Edit5) || !RefuseValuesOutOfRange(this))
        return;
    PeriodCount = static_cast<int16_t>(Edit3->value());
    MaxAmplitude = TextToReal(Text(Edit1));
    MinAmplitude = TextToReal(Text(Edit2));
    PeriodTime = TextToReal(Text(Edit4));
    StartTime = TextToReal(Text(Edit5));
    accept();
}

TTrapvormigeBelastingForm::TTrapvormigeBelastingForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("TrapvormigeBelastingForm");
    setWindowTitle("Trapvormig tijdsignaal");
    Edit2 = MakeEdit(this, "Edit2", "0");
    Edit1 = MakeEdit(this, "Edit1", "1");
    Edit3 = MakeCount(this, 2, 5);
    Edit4 = MakeEdit(this, "Edit4", "1");
    Edit5 = MakeEdit(this, "Edit5", "0");
    auto* main = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow("Beginamplitude", Edit2);
    form->addRow("Eindamplitude", Edit1);
    form->addRow("Aantal trappen", Edit3);
    CaptionFromRow(form, Edit3);
    form->addRow("Totale duur [s]", Edit4);
    form->addRow("Start tijdstip [s]", Edit5);
    NameRowCaptions(form);
    main->addLayout(form);
    AddButtons(this, main, [this] { Button2Click(); });
}

void TTrapvormigeBelastingForm::Button2Click()
{
    if (!SignalFieldsValid(Edit1, Edit2, Edit4, Edit5) || !RefuseValuesOutOfRange(this))
        return;
    StepCount = Edit3->value();
    EndAmplitude = TextToReal(Text(Edit1));
    BeginAmplitude = TextToReal(Text(Edit2));
    TotalDuration = TextToReal(Text(Edit4));
    StartTime = TextToReal(Text(Edit5));
    accept();
}

TAddDynamicPatternForm::TAddDynamicPatternForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("AddDynamicPatternForm");
    setWindowTitle("Toevoegen dynamisch verloop");
    RadioButton1 = new QRadioButton("Manuele vorm", this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("Voorgedefinieerde vormen", this);
    RadioButton2->setObjectName("RadioButton2");
    Edit1 = MakeEdit(this, "Edit1", "0");
    Edit2 = MakeEdit(this, "Edit2", "10");
    Edit3 = MakeEdit(this, "Edit3", "1");
    SpeedButton4 = new QPushButton("Genereer wisselende belasting", this);
    SpeedButton4->setObjectName("SpeedButton4");
    SpeedButton5 = new QPushButton("Genereer trapvormige belasting", this);
    SpeedButton5->setObjectName("SpeedButton5");
    auto* add = new QPushButton("Toevoegen", this);
    add->setObjectName("Button1");
    add->setDefault(true);
    auto* cancel = new QPushButton("Annuleer", this);
    cancel->setObjectName("Button3");

    auto* main = new QVBoxLayout(this);
    main->addWidget(RadioButton1);
    auto* manual = new QFormLayout;
    manual->addRow("Start (sec)", Edit1);
    manual->addRow("Duur (sec)", Edit2);
    manual->addRow("Belastingsfactor", Edit3);
    NameRowCaptions(manual);
    main->addLayout(manual);
    main->addWidget(RadioButton2);
    main->addWidget(SpeedButton4);
    main->addWidget(SpeedButton5);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(add);
    row->addWidget(cancel);
    main->addLayout(row);

    connect(RadioButton1, &QRadioButton::toggled, this, [this] { RadioButton1Click(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QPushButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(add, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    RadioButton1Click();
}

void TAddDynamicPatternForm::RadioButton1Click()
{
    const bool manual = RadioButton1->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit3)})
        w->setEnabled(manual);
    SpeedButton4->setEnabled(!manual);
    SpeedButton5->setEnabled(!manual);
}

void TAddDynamicPatternForm::Edit1Change()
{
    for (QLineEdit* e : {Edit1, Edit2})
        Colour(e, IsRealTextInRange(Text(e), true, false, 0.0, 0.0));
}

void TAddDynamicPatternForm::Edit3Change()
{
    Colour(Edit3, IsRealTextInRange(Text(Edit3), false, false, 0.0, 0.0));
}

void TAddDynamicPatternForm::SpeedButton4Click()
{
    TWisselendeBelastingForm signal(this);
    if (signal.exec() != QDialog::Accepted)
        return;
    Pattern.FirstValue = signal.MinAmplitude;
    Pattern.SecondValue = signal.MaxAmplitude;
    Pattern.PeriodTime = signal.PeriodTime;
    Pattern.PeriodCount = signal.PeriodCount;
    Pattern.StartTime = signal.StartTime;
    Pattern.GeneratedKind = 1;
}

void TAddDynamicPatternForm::SpeedButton5Click()
{
    TTrapvormigeBelastingForm signal(this);
    if (signal.exec() != QDialog::Accepted)
        return;
    Pattern.FirstValue = signal.BeginAmplitude;
    Pattern.SecondValue = signal.EndAmplitude;
    Pattern.Duration = signal.TotalDuration;
    Pattern.StepCount = signal.StepCount;
    Pattern.StartTime = signal.StartTime;
    Pattern.GeneratedKind = 2;
}

void TAddDynamicPatternForm::Button1Click()
{
    if (RadioButton1->isChecked()) {
        try {
            TDynamicPattern manual;
            manual.StartTime = TextToReal(Text(Edit1));
            manual.Duration = TextToReal(Text(Edit2));
            manual.FirstValue = manual.SecondValue = TextToReal(Text(Edit3));
            manual.GeneratedKind = Pattern.GeneratedKind;
            Pattern = manual;
        } catch (const EConvertError& e) {
            // The command ends with the conversion's message; nothing is added.
            ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
            reject();
            return;
        }
        Pattern.ShapeKind = 0;
    } else {
        Pattern.ShapeKind = Pattern.GeneratedKind;
    }
    accept();
}

TDynamischeLastenCoefficientForm::TDynamischeLastenCoefficientForm(QWidget* parent)
    : QDialog(parent), WorkingCoefficient(std::make_unique<TDynamischeLastenCoefficient>())
{
    setObjectName("DynamischeLastenCoefficientForm");
    setWindowTitle(QString::fromUtf8("Verloop dynamische lastencoëfficient"));
    Label4 = new QLabel(this);
    Label4->setObjectName("Label4");
    Label4->setWordWrap(true);
    auto* title = new QLabel("Huidig verloop", this);
    title->setObjectName("Label1");
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    PaintBox1 = new TCoefficientPaintBox(this, nullptr);
    PaintBox1->setMinimumSize(500, 200);
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setMinimumSize(520, 230);
    ScrollBox1->viewport()->installEventFilter(this);

    const auto button = [this](const char* name, const char* text, const char* hint) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(name);
        b->setToolTip(QString::fromUtf8(hint));
        b->setAutoDefault(false);
        return b;
    };
    auto* zoomIn = button("SpeedButton1", "x2", "Vergroot het detail in horizontale ricthing 2 keer");
    auto* zoomOut = button("SpeedButton2", ":2", "Verklein het detail in horizontale ricthing 2 keer");
    auto* clear = button("SpeedButton3", "Verwijder alles", "Verwijder het huidige verloop");
    Button1 = button("Button1", "Aanvullen huidig verloop",
                     "Vul het huidige lastencoëfficient verloop aan met een extra stuk.");
    Button1->setDefault(true);
    SaveButton = button("Button2", "Opslaan", "Bewaar dit verloop in de dynamische combinatie.");
    auto* cancel = button("Button3", "Annuleer", "");
    connect(zoomIn, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(clear, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(SaveButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* main = new QVBoxLayout(this);
    main->addWidget(Label4);
    main->addWidget(title);
    main->addWidget(ScrollBox1);
    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {zoomIn, zoomOut, clear, Button1})
        tools->addWidget(b);
    tools->addStretch();
    main->addLayout(tools);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(SaveButton);
    row->addWidget(cancel);
    main->addLayout(row);
}

std::unique_ptr<TDynamischeLastenCoefficient> TDynamischeLastenCoefficientForm::CopyCoefficient() const
{
    auto copy = std::make_unique<TDynamischeLastenCoefficient>();
    copy->Assign(*WorkingCoefficient);
    return copy;
}

void TDynamischeLastenCoefficientForm::SetCaptionText(const std::string& Text)
{
    CaptionText = Text;
    Label4->setText(QString::fromStdString(Text));
}

void TDynamischeLastenCoefficientForm::FitPaintBox()
{
    const QSize view = ScrollBox1->viewport()->size();
    const int width = std::max(PaintBox1->minimumWidth(), view.width()) << std::min(ZoomLevel - 1, 16);
    PaintBox1->resize(width, std::max(PaintBox1->minimumHeight(), view.height()));
    PaintBox1->update();
}

bool TDynamischeLastenCoefficientForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == ScrollBox1->viewport() && Event->type() == QEvent::Resize)
        FitPaintBox();
    return QDialog::eventFilter(Watched, Event);
}

void TDynamischeLastenCoefficientForm::SpeedButton1Click()
{
    ++ZoomLevel;
    FitPaintBox();
}

void TDynamischeLastenCoefficientForm::SpeedButton2Click()
{
    if (ZoomLevel < 2)
        return;
    --ZoomLevel;
    FitPaintBox();
}

void TDynamischeLastenCoefficientForm::SpeedButton3Click()
{
    TMessageRequest request;
    request.Text = MessageText(mtxAskDeleteDynamicFactors);
    request.Caption = MessageText(mtxDeleteDynamicFactorsCaption);
    request.Type = TMsgDlgType::mtConfirmation;
    request.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    request.ButtonCaptions = {MessageText(mtxYesKey), MessageText(mtxNoKey)};
    if (MessageUi().Show(request) != mrYes)
        return;
    WorkingCoefficient->Clear();
    PaintBox1->update();
}

void TDynamischeLastenCoefficientForm::AddPattern(const TDynamicPattern& Pattern)
{
    AddDynamicPattern(*WorkingCoefficient, Pattern);
    if (Pattern.ShapeKind == 0) {
        // After a manual piece saving is the likely next step.
        Button1->setDefault(false);
        SaveButton->setDefault(true);
    }
    PaintBox1->update();
}

void TDynamischeLastenCoefficientForm::Button1Click()
{
    TAddDynamicPatternForm dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    AddPattern(dialog.Pattern);
}

} // namespace veltrik
