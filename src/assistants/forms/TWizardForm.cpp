#include "assistants/forms/TWizardForm.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "assistants/AssistantFiles.h"
#include "assistants/AssistantSettings.h"
#include "assistants/AssistantText.h"
#include "assistants/TAusgabeDC.h"
#include "assistants/TSystem.h"
#include "assistants/forms/TDlgBemerk.h"
#include "assistants/forms/TZahlEdit.h"
#include "base/LanguageFile.h"
#include "base/forms/DialogItemMaker.h"
#include "base/forms/QtWindowTexts.h"
#include "model/BarSectionRecord.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

TSectionChooser& Chooser()
{
    static TSectionChooser chooser;
    return chooser;
}

constexpr int kCancelQuestion = 4;
constexpr int kZeroLengthInput = 5;
constexpr int kLeastValue = 6, kLargestValue = 7;
constexpr int kYesCaption = 8, kNoCaption = 9;
constexpr size_t kProjectLength = 100;
constexpr size_t kIdLength = 40;

QPushButton* WizardButton(QWidget* owner, const char* name, const QString& caption)
{
    QPushButton* b = WizardPushButton(owner, name, caption);
    b->setFixedSize(86, 25);
    return b;
}

// The unit label in the column right of Edit in its grid (empty when there is none).
QString UnitBeside(const QWidget& Edit)
{
    const QWidget* owner = Edit.parentWidget();
    auto* grid = owner ? qobject_cast<QGridLayout*>(owner->layout()) : nullptr;
    if (!grid)
        return {};
    const int at = grid->indexOf(&Edit);
    if (at < 0)
        return {};
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    QLayoutItem* next = grid->itemAtPosition(row, column + columns);
    auto* label = next ? qobject_cast<QLabel*>(next->widget()) : nullptr;
    return label ? label->text().trimmed() : QString();
}

} // namespace

QPushButton* WizardPushButton(QWidget* Owner, const char* Name, const QString& Caption)
{
    auto* b = WizardControl<QPushButton>(Owner, Name, Caption);
    b->setAutoDefault(false);
    return b;
}

void SplitSectionId(const std::string& Id, std::string& Group, std::string& Name)
{
    const size_t first = Id.find('|');
    const size_t second = first == std::string::npos ? first : Id.find('|', first + 1);
    Group = second == std::string::npos ? std::string() : Id.substr(first + 1, second - first - 1);
    Name = second == std::string::npos ? std::string() : Id.substr(second + 1);
}

void SetSectionChooser(TSectionChooser Chooser_)
{
    Chooser() = std::move(Chooser_);
}

int32_t PluginLanguageOf(int32_t n)
{
    if (n < 3)
        return n + 1;
    return n == 3 ? 1 : n;
}

int32_t HostLanguageOf(int32_t n)
{
    switch (n) {
    case 1:
        return 3;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return n;
    }
}

TWizardPaintBox::TWizardPaintBox(TWizardForm* form, QWidget* parent) : QWidget(parent), FForm(form)
{
    setObjectName(QStringLiteral("PaintBox"));
}

void TWizardPaintBox::paintEvent(QPaintEvent*)
{
    if (!FForm->isVisible())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    TQtCanvas canvas(painter);
    canvas.SetPenColor(clBlack);
    SystemModel().DrawPreview(*FForm->FDevice, canvas, width(), height());
}

TWizardForm::TWizardForm(QWidget* parent, const QString& Name, const QString& Caption)
    : QDialog(parent), FDevice(std::make_unique<TAusgabeDC>(1, 1.0f, 1.0f, 1.0f, 1.0f, 0))
{
    setObjectName(Name);
    setWindowTitle(Caption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setFixedSize(246, 290);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    PaintBox = new TWizardPaintBox(this, panel);
    panelLayout->addWidget(PaintBox);
    top->addWidget(panel, 0, Qt::AlignTop);
    Notebook = new QStackedWidget(this);
    Notebook->setObjectName(QStringLiteral("Notebook"));
    Notebook->setMinimumSize(286, 311);
    top->addWidget(Notebook, 1);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    BtnHelp = WizardButton(this, "BtnHelp", QStringLiteral("&Help"));
    BtnCancel = WizardButton(this, "BtnCancel", QStringLiteral("&Abbruch"));
    BtnZurueck = WizardButton(this, "BtnZurueck", QStringLiteral("< &Zurück"));
    BtnWeiter = WizardButton(this, "BtnWeiter", QStringLiteral("&Weiter >"));
    BtnEnde = WizardButton(this, "BtnEnde", QStringLiteral("&Beenden"));
    buttons->addWidget(BtnHelp);
    buttons->addStretch();
    for (QPushButton* b : {BtnCancel, BtnZurueck, BtnWeiter, BtnEnde})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    BtnWeiter->setDefault(true);

    TaalBox1 = new TQtTaalBox(this);
    TaalBox1->SetTranslationFile("TaalStrAss.Txt");

    connect(BtnCancel, &QPushButton::clicked, this, &TWizardForm::Cancel);
    connect(BtnHelp, &QPushButton::clicked, this,
            [this] { ShowAssistantHelp(objectName().toStdString(), GetSectionLibraryLanguage()); });
    // F1 opens the assistant's page as "Help" does, also in an assistant that offers no "Help".
    InstallHelpKey(this, [this] { ShowAssistantHelp(objectName().toStdString(), GetSectionLibraryLanguage()); });
    connect(BtnZurueck, &QPushButton::clicked, this, [this] {
        if (Notebook->currentIndex() > 0)
            Notebook->setCurrentIndex(Notebook->currentIndex() - 1);
        UpdateButtons();
    });
    connect(BtnWeiter, &QPushButton::clicked, this, [this] {
        if (Notebook->currentIndex() + 1 < Notebook->count())
            Notebook->setCurrentIndex(Notebook->currentIndex() + 1);
        UpdateButtons();
    });
    connect(BtnEnde, &QPushButton::clicked, this, &TWizardForm::Finish);

    TAssistantState& s = AssistantState();
    SystemModel() = TSystem();
    s.ProjectNames.clear();
    try {
        LoadAssistantSettings(AssistantSettingsFile(), s);
    } catch (const std::exception& e) {
        ShowErrorBox(e.what());
    }
    s.SteelGradeList.clear();
    s.FabricationKindList.clear();
}

TWizardForm::~TWizardForm()
{
    try {
        SaveAssistantSettings(AssistantSettingsFile(), AssistantState());
    } catch (const std::exception& e) {
        ShowErrorBox(e.what());
    }
}

QWidget* TWizardForm::NewPage(const char* Name)
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QString::fromLatin1(Name));
    return page;
}

QWidget* TWizardForm::MakeGeneralPage()
{
    QWidget* page = NewPage("Allgemeines");
    auto* grid = new QGridLayout(page);
    auto* project = new QLabel(QStringLiteral("Projekt:"), page);
    project->setObjectName(QStringLiteral("LabelProjekt"));
    CBProjekt = new QComboBox(page);
    CBProjekt->setObjectName(QStringLiteral("CBProjekt"));
    CBProjekt->setEditable(true);
    CBProjekt->setInsertPolicy(QComboBox::NoInsert);
    auto* position = new QLabel(QStringLiteral("Position:"), page);
    position->setObjectName(QStringLiteral("LabelPosition"));
    EdPosition = new QLineEdit(page);
    EdPosition->setObjectName(QStringLiteral("EdPosition"));
    EdPosition->setMaxLength(static_cast<int>(kProjectLength));
    BtnBemerk = WizardPushButton(page, "BtnBemerk", QStringLiteral("&Bemerkungen -->"));
    grid->addWidget(project, 0, 0);
    grid->addWidget(CBProjekt, 0, 1);
    grid->addWidget(position, 1, 0);
    grid->addWidget(EdPosition, 1, 1);
    grid->addWidget(BtnBemerk, 2, 1, Qt::AlignLeft);
    grid->setRowStretch(3, 1);
    connect(BtnBemerk, &QPushButton::clicked, this, &TWizardForm::Bemerkungen);
    return page;
}

std::string TWizardForm::Text(int Index, const std::string& Default)
{
    // Without the language file the design texts stand, and nobody is told again and again.
    if (!FileExists(TaalBox1->LanguageFileName()))
        return Default;
    std::string text;
    TaalBox1->GetString(Index, text);
    return text.empty() ? Default : text;
}

void TWizardForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    // Ctrl+Backspace reaches the form before the input that has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // A typed value outside an input's limits is brought within them when the input is left: the user is
    // told, not left to find the input changed (a roof pitch of 0 becomes the least pitch there is).
    for (TMySpinEdit* edit : findChildren<TMySpinEdit*>())
        connect(edit, &TMySpinEdit::LimitApplied, this, [this, edit](bool Below) {
            const std::string text =
                Below ? Text(kLeastValue, "Der kleinste Wert ist %s: die Eingabe ist jetzt dieser Wert.")
                      : Text(kLargestValue, "Der größte Wert ist %s: die Eingabe ist jetzt dieser Wert.");
            const size_t at = text.find("%s");
            std::string value = edit->text().trimmed().toStdString();
            // The value with the unit the input shows beside it (a pitch in degrees, a length in metres).
            if (const QString unit = UnitBeside(*edit); !unit.isEmpty())
                value += (unit == QStringLiteral("\u00B0") ? "" : " ") + unit.toStdString();
            ShowErrorBox(at == std::string::npos ? text : text.substr(0, at) + value + text.substr(at + 2));
        });
    TaalBox1->Translate(FLanguage, std::string());
    FormShow();
}

void TWizardForm::Changed()
{
    if (!isVisible())
        return;
    GenerateStructure();
    PaintBox->update();
}

void TWizardForm::Rebuild()
{
    GenerateStructure();
    PaintBox->update();
}

void TWizardForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (TranslateOnActivation && event->type() == QEvent::ActivationChange && isActiveWindow())
        TaalBox1->Translate(FLanguage, std::string());
}

void TWizardForm::BindInput(TMySpinEdit* Edit, float& Value, bool OnlyWhileShown)
{
    connect(Edit, &QLineEdit::textChanged, this, [this, Edit, &Value, OnlyWhileShown] {
        if (OnlyWhileShown && !isVisible())
            return;
        Value = Edit->ZahlReal();
        Rebuild();
    });
}

void TWizardForm::BindInput(TMySpinEdit* Edit, int32_t& Value, bool OnlyWhileShown)
{
    connect(Edit, &QLineEdit::textChanged, this, [this, Edit, &Value, OnlyWhileShown] {
        if (OnlyWhileShown && !isVisible())
            return;
        Value = Edit->ZahlInt();
        Rebuild();
    });
}

void TWizardForm::FillGeneralPage()
{
    const TAssistantState& s = AssistantState();
    CBProjekt->clear();
    for (const std::string& name : s.ProjectNames)
        CBProjekt->addItem(QString::fromStdString(name));
    CBProjekt->setEditText(QString::fromStdString(s.ProjectName));
    EdPosition->setText(QString::fromStdString(s.Position));
}

void TWizardForm::UpdateButtons()
{
    const int page = Notebook->currentIndex();
    BtnZurueck->setEnabled(page > 0);
    // With the section page open the forward button goes on to the last page (project and remarks);
    // without, it stops before the section page.
    const int limit = AssistantState().SectionPageFlag != 0 ? Notebook->count() - 1 : Notebook->count() - 3;
    if (page == limit) {
        BtnWeiter->setEnabled(false);
        BtnWeiter->setDefault(false);
        BtnEnde->setDefault(true);
        return;
    }
    BtnWeiter->setEnabled(true);
    BtnWeiter->setDefault(true);
    BtnEnde->setDefault(false);
}

void TWizardForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        for (QPushButton* b : {BtnWeiter, BtnEnde}) {
            if (b->isDefault() && b->isEnabled()) {
                b->click();
                return;
            }
        }
        if (Notebook->currentIndex() < Notebook->count() - 1)
            BtnWeiter->click();
        else
            BtnEnde->click();
        return;
    }
    case Qt::Key_Escape:
        BtnCancel->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TWizardForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace && (key->modifiers() & Qt::ControlModifier)) {
            if (Notebook->currentIndex() > 0)
                BtnZurueck->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TWizardForm::ChooseSection(int K, TKvrQuer& Record, QLabel* Label, int32_t MaterialKind)
{
    TAssistantState& s = AssistantState();
    TSectionSlot& slot = s.Slots[static_cast<size_t>(K - 1)];
    TSectionChoice choice;
    choice.Language = GetSectionLibraryLanguage();
    choice.Folder = ProgramFolder();
    choice.SteelGradeList = s.SteelGradeList;
    choice.FabricationKindList = s.FabricationKindList;
    if (!Record.Id.empty()) {
        const size_t first = Record.Id.find('|');
        choice.Preselect = first != std::string::npos && Record.Id.find('|', first + 1) != std::string::npos;
        if (choice.Preselect)
            SplitSectionId(Record.Id, choice.Group, choice.Name);
        choice.MaterialKind = MaterialKind;
        choice.SteelGrade = slot.SteelGrade;
        choice.FabricationKind = static_cast<int32_t>(std::nearbyint(slot.FabricationKind));
    }
    if (!Chooser() || Chooser()(choice) != 1)
        return false;
    Record.Id = (std::to_string(K) + "|" + choice.Group + "|" + choice.Name).substr(0, kIdLength);
    slot.LibraryName = choice.LibraryName;
    slot.SteelGrade = choice.SteelGrade;
    slot.FabricationKind = choice.FabricationKind;
    slot.MaterialKind = choice.MaterialKind;
    if (Label)
        Label->setText(QString::fromStdString(SectionDisplayName(choice.Group, choice.Name, " ")));
    return true;
}

void TWizardForm::CopySection(int From, const TKvrQuer& Source, int To, TKvrQuer& Target, QLabel* Label)
{
    TAssistantState& s = AssistantState();
    std::string group, name;
    SplitSectionId(Source.Id, group, name);
    Target.Assign(Source);
    Target.Id = (std::to_string(To) + "|" + group + "|" + name).substr(0, kIdLength);
    s.Slots[static_cast<size_t>(To - 1)] = s.Slots[static_cast<size_t>(From - 1)];
    if (Label)
        Label->setText(QString::fromStdString(SectionDisplayName(group, name, " ")));
}

void TWizardForm::ShareSectionChoice(int From, const TKvrQuer& Source, int To, TKvrQuer& Target, QLabel* Label)
{
    if (Target.Id.empty())
        CopySection(From, Source, To, Target, Label);
}

void TWizardForm::ShowSection(QLabel* Label, const TKvrQuer& Record)
{
    std::string group, name;
    SplitSectionId(Record.Id, group, name);
    Label->setText(Record.Id.empty() ? QString() : QString::fromStdString(SectionDisplayName(group, name, " ")));
}

void TWizardForm::Finish()
{
    if (!InputsBuildable())
        return;
    if (const int32_t bar = SystemModel().FirstZeroLengthBar()) {
        const QString input = InputOfZeroLengthBar(bar);
        if (!input.isEmpty()) {
            // Nodes at one place make a structure the program cannot analyse: the user corrects the input.
            ShowErrorBox(input.toStdString() + ": " +
                         Text(kZeroLengthInput, "Dieser Wert ergibt Stäbe ohne Länge, bitte einen größeren eingeben."));
            return;
        }
    }
    TAssistantState& s = AssistantState();
    if (EdPosition)
        s.Position = EdPosition->text().left(static_cast<int>(kProjectLength)).toStdString();
    if (CBProjekt) {
        std::string project = CBProjekt->currentText().left(static_cast<int>(kProjectLength)).toStdString();
        TrimShortString(project);
        s.ProjectName = project;
        AddProjectName(s.ProjectNames, project);
    }
    try {
        WriteAssistantFiles(s.RunFolder, SystemModel(), s);
    } catch (const std::exception& e) {
        // Nothing was handed over: the wizard stays open with every input.
        ShowErrorBox(e.what());
        s.AssistantResult = 0;
        return;
    }
    s.AssistantResult = 1;
    accept();
}

void TWizardForm::Cancel()
{
    const std::string question = Text(kCancelQuestion, "Assistent abbrechen?");
    // The answers in the assistant's language, as the question.
    TMessageRequest request;
    request.Number = kCancelQuestion;
    request.Text = question;
    request.Caption = windowTitle().toStdString();
    request.Type = TMsgDlgType::mtConfirmation;
    request.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    request.ButtonCaptions = {Text(kYesCaption, "&Ja"), Text(kNoCaption, "&Nein")};
    if (MessageUi().Show(request) != mrYes)
        return;
    AssistantState().AssistantResult = 0;
    reject();
}

void TWizardForm::Bemerkungen()
{
    TDlgBemerk dialog(this);
    dialog.HelpLanguage = GetSectionLibraryLanguage();
    dialog.exec();
}

} // namespace veltrik
