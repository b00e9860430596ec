#include "seclib/forms/TDLLKeuzeSectieForm.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

#include "base/forms/QtWindowTexts.h"
#include "library/SectionLibraryFiles.h"
#include "model/TSectie.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kSteel = 1;
// The numbered texts of the language file's "Strings" section.
constexpr int kBadKindText = 0;
constexpr int kOneLibraryText = 1;
constexpr int kLibrariesText = 2;

// The client area at design size; the dialog shows its upper part while collapsed.
constexpr int kClientWidth = 335;
constexpr int kListWidth = 121;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string S(const QString& s)
{
    return s.toStdString();
}

// The hourglass while the libraries are read, and the normal cursor again however the reading ends.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

QListWidget* NamedList(const QString& name, int height, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFixedSize(kListWidth, height);
    return list;
}

QLabel* Heading(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setFixedSize(265, 17);
    return label;
}

// Text 2 is a format text with one integer placeholder.
std::string FormatCount(std::string format, int count)
{
    const size_t at = format.find("%d");
    if (at != std::string::npos)
        format.replace(at, 2, std::to_string(count));
    return format;
}

} // namespace

TDLLKeuzeSectieForm::TDLLKeuzeSectieForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("DLLKeuzeSectieForm");
    setWindowTitle("Sectiebibliotheek");
    TaalBox1 = new TQtTaalBox(this);
    TaalBox1->SetTranslationFile("TaalStrDLL.Txt");

    // The controls sit in a client area of design size; the dialog's height shows its upper part
    // (collapsed) or all of it (expanded), so that nothing moves when the library list opens.
    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    auto* root = new QVBoxLayout(client);
    root->setContentsMargins(8, 8, 7, 12);
    root->setSpacing(0);

    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setFixedSize(320, 226);
    root->addWidget(PageControl1);

    const std::array<const char*, kSectionChoiceKinds> tabNames{"StaalTab", "BetonTab", "HoutTab", "AndereTab"};
    const std::array<const char*, kSectionChoiceKinds> captions{"Staal", "Beton", "Hout", "Andere"};
    const std::array<const char*, kSectionChoiceKinds> boxNames{"StaalBox", "BetonBox", "HoutBox", "AndereBox"};
    const std::array<const char*, kSectionChoiceKinds> headingNames{"StaticText2", "StaticText1", "StaticText3",
                                                                    "StaticText4"};
    const std::array<const char*, kSectionChoiceKinds> headings{"Secties in staal", "Secties in beton",
                                                                "Secties in hout", "Secties in andere materialen"};
    for (int k = 0; k < kSectionChoiceKinds; ++k) {
        const bool steel = k == kSteel - 1;
        auto* tab = new QWidget;
        tab->setObjectName(tabNames[k]);
        Tabs[k] = tab;
        auto* sheet = new QVBoxLayout(tab);
        sheet->setContentsMargins(24, 16, 0, 0);
        sheet->setSpacing(0);
        // On the steel sheet "Geen secties gevonden" stands at the place of the heading.
        auto* heading = Heading(headingNames[k], headings[k], tab);
        if (steel) {
            StaticText2 = heading;
            StaticText5 = Heading("StaticText5", "Geen secties gevonden", tab);
            auto* stack = new QHBoxLayout;
            stack->setSpacing(0);
            stack->addWidget(StaticText2);
            stack->addWidget(StaticText5);
            StaticText5->hide();
            stack->addStretch();
            sheet->addLayout(stack);
        } else {
            sheet->addWidget(heading);
        }
        sheet->addSpacing(15);
        const int listHeight = steel ? 113 : 121;
        GroupLists[k] = NamedList(boxNames[k], listHeight, tab);
        NameLists[k] = NamedList(QString(boxNames[k]) + "2", listHeight, tab);
        auto* lists = new QHBoxLayout;
        lists->setSpacing(23);
        lists->addWidget(GroupLists[k]);
        lists->addWidget(NameLists[k]);
        lists->addStretch();
        sheet->addLayout(lists);
        if (steel) {
            ComboBox1 = new QComboBox(tab);
            ComboBox1->setObjectName("ComboBox1");
            ComboBox1->setFixedSize(kListWidth, 21);
            ComboBox2 = new QComboBox(tab);
            ComboBox2->setObjectName("ComboBox2");
            ComboBox2->setFixedSize(kListWidth, 21);
            auto* boxes = new QHBoxLayout;
            boxes->setSpacing(23);
            boxes->addWidget(ComboBox1);
            boxes->addWidget(ComboBox2);
            boxes->addStretch();
            sheet->addSpacing(7);
            sheet->addLayout(boxes);
        }
        sheet->addStretch();
        PageControl1->addTab(tab, captions[k]);
        PageControl1->setTabVisible(k, steel);
        // A click on the item that is already current (the first one, once the list had the focus) changes
        // only the selection: both changes count as a choice.
        connect(GroupLists[k], &QListWidget::currentRowChanged, this, [this, k] { GroepClick(k + 1); });
        connect(GroupLists[k], &QListWidget::itemSelectionChanged, this, [this, k] { GroepClick(k + 1); });
        connect(NameLists[k], &QListWidget::currentRowChanged, this, [this] { NaamClick(); });
        connect(NameLists[k], &QListWidget::itemSelectionChanged, this, [this] { NaamClick(); });
    }
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    root->addSpacing(30);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    SpeedButton1 = new QToolButton(client);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setCheckable(true);
    SpeedButton1->setFixedSize(13, 13);
    SpeedButton1->setToolTip("Selecteer bibliotheken in detail.");
    Label1 = new QLabel(client);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setFixedSize(126, 25);
    Label1->setProperty("Tag", -1); // receives numbered texts, not the translation of its caption
    Label1->installEventFilter(this);
    BitBtn2 = new QPushButton("Annuleer", client);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setFixedSize(75, 25);
    BitBtn1 = new QPushButton("OK", client);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setFixedSize(75, 25);
    BitBtn1->setDefault(true);
    buttons->addWidget(SpeedButton1, 0, Qt::AlignVCenter);
    buttons->addSpacing(6);
    buttons->addWidget(Label1);
    buttons->addSpacing(19);
    buttons->addWidget(BitBtn2);
    buttons->addSpacing(6);
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    root->addLayout(buttons);
    root->addSpacing(15);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    Panel1 = new QFrame(client);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedSize(320, 83);
    auto* panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(8, 16, 0, 0);
    panel->setSpacing(0);
    Label2 = new QLabel("Beschikbare bibliotheken :", Panel1);
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    Label2->setFixedSize(137, 38);
    CheckListBox1 = new QListWidget(Panel1);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setFixedSize(kListWidth, 49);
    panel->addWidget(Label2, 0, Qt::AlignTop);
    panel->addSpacing(27);
    panel->addWidget(CheckListBox1, 0, Qt::AlignTop);
    panel->addStretch();
    root->addWidget(Panel1);
    root->addStretch(); // the controls keep their places whether the panel shows or not
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { CheckListBox1Click(); });
    connect(CheckListBox1, &QListWidget::itemClicked, this, [this] { CheckListBox1Click(); });

    client->setFixedSize(kClientWidth, client->sizeHint().height());
    client->layout()->activate();
    Panel1->hide(); // below the collapsed dialog's edge until the library list is asked for
    ApplyHeight();
}

TDLLKeuzeSectieForm::~TDLLKeuzeSectieForm() = default;

void TDLLKeuzeSectieForm::ApplyHeight()
{
    const int height = SpeedButton1->isChecked()
                           ? Panel1->y() + static_cast<int>(std::lround(Panel1->height() * 116.0 / 83.0))
                           : BitBtn2->y() + static_cast<int>(std::lround(BitBtn2->height() * 62.0 / 25.0));
    setFixedSize(kClientWidth, height);
}

void TDLLKeuzeSectieForm::setVisible(bool visible)
{
    if (visible && !FFilled && !isVisible())
        FormActivate();
    QDialog::setVisible(visible);
}

void TDLLKeuzeSectieForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!FFilled)
        FormActivate();
}

void TDLLKeuzeSectieForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Coming back from another window only translates: a refill would throw away the user's choices, and
    // would show a library's error again each time its message box closes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && FFilled)
        Translate();
}

bool TDLLKeuzeSectieForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1 && event->type() == QEvent::MouseButtonDblClick) {
        Label1DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TDLLKeuzeSectieForm::reject()
{
    done(mrCancel);
}

void TDLLKeuzeSectieForm::Translate()
{
    TaalBox1->Translate(FLanguage, FLanguageFolder);
}

std::string TDLLKeuzeSectieForm::NumberedText(int Index)
{
    std::string text;
    TaalBox1->GetString(Index, text);
    return text;
}

void TDLLKeuzeSectieForm::FormActivate()
{
    Translate();
    if (FFilled || Filling)
        return;
    FFilled = true;
    FillChoiceBoxes();
    Filling = true;
    std::string error;
    try {
        FillLibraryList();
        if (FFixedLibrary) {
            SpeedButton1->hide();
            Label1->hide();
        }
        FillLists();
        if (!FGroupName.empty() && !FSectionName.empty())
            ApplyPreselection();
        UpdateOkButton();
    } catch (const std::exception& e) {
        error = e.what();
    }
    Filling = false;
    if (!error.empty())
        ShowMessageBox(error, "Sectiebibliotheek", TMsgDlgType::mtError);
}

void TDLLKeuzeSectieForm::FillChoiceBoxes()
{
    const std::array<std::pair<QComboBox*, const std::string*>, 2> boxes{
        {{ComboBox1, &FSteelGradeList}, {ComboBox2, &FFabricationKindList}}};
    for (const auto& [box, list] : boxes) {
        box->clear();
        for (const std::string& entry : SplitChoiceList(*list))
            box->addItem(Q(entry));
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
        box->setHidden(list->empty());
    }
}

void TDLLKeuzeSectieForm::FillLibraryList()
{
    CheckListBox1->clear();
    auto add = [this](const std::string& name) {
        auto* item = new QListWidgetItem(Q(name), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    };
    if (FFixedLibrary) {
        add(SectionLibraryFileOf(FFolder, FFixedLibraryName));
        return;
    }
    for (const std::string& file : SectionLibraryFiles(FFolder))
        add(file);
}

void TDLLKeuzeSectieForm::FillLists()
{
    TWaitCursor wait;
    FLists.Clear();
    FShownGroup.fill(-1);
    for (int k = 0; k < kSectionChoiceKinds; ++k) {
        GroupLists[k]->clear();
        NameLists[k]->clear();
    }
    FSectionsFound = false;

    int checked = 0;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            ++checked;
    const int language = FLanguage == 0 ? 1 : FLanguage;
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        if (CheckListBox1->item(i)->checkState() != Qt::Checked)
            continue;
        // The text for a section of unknown material is read only when one turns up.
        FLists.LoadLibraryFile(FFolder + S(CheckListBox1->item(i)->text()), language, FixedMaterialKind,
                               [this] { return NumberedText(kBadKindText); });
    }
    Label1->setText(Q(checked == 1 ? NumberedText(kOneLibraryText) : FormatCount(NumberedText(kLibrariesText), checked)));

    FLists.BuildGroups();
    for (int k = 0; k < kSectionChoiceKinds; ++k) {
        const bool any = !FLists.Sections[static_cast<size_t>(k)].empty();
        PageControl1->setTabVisible(k, any);
        if (!any)
            continue;
        FSectionsFound = true;
        for (const TSectionChoiceGroup& group : FLists.Groups[static_cast<size_t>(k)])
            GroupLists[k]->addItem(Q(group.Name));
    }
    StaticText2->setVisible(FSectionsFound);
    StaticText5->setVisible(!FSectionsFound);
    if (FSectionsFound) {
        for (int k = 0; k < kSectionChoiceKinds; ++k)
            if (PageControl1->isTabVisible(k)) {
                PageControl1->setCurrentIndex(k);
                break;
            }
    } else {
        // The steel sheet carries the "nothing found" text, so it shows even without sections.
        PageControl1->setTabVisible(kSteel - 1, true);
        PageControl1->setCurrentIndex(kSteel - 1);
    }
    UpdateOkButton();
}

void TDLLKeuzeSectieForm::ShowGroupSections(int Kind)
{
    const size_t k = static_cast<size_t>(Kind - 1);
    QListWidget* groups = GroupLists[k];
    if (!HasSelection(groups))
        return;
    const int g = groups->currentRow();
    QListWidget* names = NameLists[k];
    const QSignalBlocker block(names);
    names->clear();
    FShownGroup[k] = g;
    for (const auto& entry : FLists.Groups[k][static_cast<size_t>(g)].Sections)
        names->addItem(Q(entry.first));
    names->setCurrentRow(-1);
}

void TDLLKeuzeSectieForm::GroepClick(int Kind)
{
    if (Filling)
        return;
    ShowGroupSections(Kind);
    UpdateOkButton();
}

void TDLLKeuzeSectieForm::NaamClick()
{
    if (Filling)
        return;
    UpdateOkButton();
}

void TDLLKeuzeSectieForm::PageControl1Change()
{
    UpdateOkButton();
}

void TDLLKeuzeSectieForm::CheckListBox1Click()
{
    if (Filling)
        return;
    Filling = true;
    std::string error;
    try {
        FillLists();
    } catch (const std::exception& e) {
        error = e.what();
    }
    Filling = false;
    if (!error.empty())
        ShowMessageBox(error, "Sectiebibliotheek", TMsgDlgType::mtError);
}

void TDLLKeuzeSectieForm::SpeedButton1Click()
{
    Panel1->setVisible(SpeedButton1->isChecked());
    ApplyHeight();
}

void TDLLKeuzeSectieForm::Label1DblClick()
{
    SpeedButton1->setChecked(!SpeedButton1->isChecked());
    SpeedButton1Click();
}

bool TDLLKeuzeSectieForm::PreselectOnTab(int Kind)
{
    const size_t k = static_cast<size_t>(Kind - 1);
    const int g = TSectionChoiceLists::FindGroup(FLists.Groups[k], FGroupName);
    if (g < 0)
        return false;
    GroupLists[k]->setCurrentRow(g);
    ShowGroupSections(Kind);
    const int s = TSectionChoiceLists::FindSection(FLists.Groups[k][static_cast<size_t>(g)], FSectionName);
    if (s < 0)
        return false;
    NameLists[k]->setCurrentRow(s);
    return true;
}

void TDLLKeuzeSectieForm::ApplyPreselection()
{
    auto steel = [this] {
        if (!PreselectOnTab(kSteel))
            return false;
        PageControl1->setCurrentIndex(kSteel - 1);
        // A position past the list leaves the box without a selection.
        auto preselect = [](QComboBox* box, int position) {
            if (!box->isHidden())
                box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
        };
        preselect(ComboBox1, FSteelGrade - 1);
        preselect(ComboBox2, FFabricationKind);
        return true;
    };
    auto other = [this](int Kind) {
        if (!PreselectOnTab(Kind))
            return false;
        PageControl1->setCurrentIndex(Kind - 1);
        return true;
    };
    switch (FMaterialKind) {
    case 0:
        steel() || other(2) || other(3) || other(4);
        break;
    case 1:
        steel();
        break;
    case 2:
    case 3:
    case 4:
        other(FMaterialKind);
        break;
    default:
        break; // an unknown kind preselects nothing
    }
}

int TDLLKeuzeSectieForm::ActiveKind() const
{
    return PageControl1->currentIndex() + 1;
}

bool TDLLKeuzeSectieForm::HasSelection(const QListWidget* List)
{
    return List->currentRow() >= 0 && List->currentItem() && List->currentItem()->isSelected();
}

void TDLLKeuzeSectieForm::UpdateOkButton()
{
    if (!FSectionsFound) {
        BitBtn1->setEnabled(true); // OK then closes as cancelled
        return;
    }
    const int k = ActiveKind() - 1;
    BitBtn1->setEnabled(k >= 0 && k < kSectionChoiceKinds && HasSelection(GroupLists[k]) && HasSelection(NameLists[k]));
}

std::string TDLLKeuzeSectieForm::GetGroupName() const
{
    const int k = ActiveKind() - 1;
    if (k < 0 || k >= kSectionChoiceKinds || !HasSelection(GroupLists[k]))
        return {};
    return S(GroupLists[k]->currentItem()->text());
}

std::string TDLLKeuzeSectieForm::GetSectionName() const
{
    const int k = ActiveKind() - 1;
    if (k < 0 || k >= kSectionChoiceKinds || !HasSelection(NameLists[k]))
        return {};
    return S(NameLists[k]->currentItem()->text());
}

void TDLLKeuzeSectieForm::BitBtn1Click()
{
    if (!FSectionsFound) {
        SelectedSection = nullptr;
        done(mrCancel);
        return;
    }
    const size_t k = static_cast<size_t>(ActiveKind() - 1);
    if (k >= GroupLists.size() || FShownGroup[k] < 0 || !HasSelection(NameLists[k]))
        return; // OK is disabled without a choice
    const auto& group = FLists.Groups[k][static_cast<size_t>(FShownGroup[k])];
    SelectedSection = group.Sections[static_cast<size_t>(NameLists[k]->currentRow())].second;
    if (k == kSteel - 1) {
        if (!ComboBox1->isHidden())
            SelectedSection->SetSteelGrade(static_cast<int16_t>(ComboBox1->currentIndex() + 1));
        // The fabrication kind sits in the SS slot of the properties.
        if (!ComboBox2->isHidden())
            SelectedSection->SetSS(ComboBox2->currentIndex());
    } else {
        SelectedSection->SetSteelGrade(0);
        SelectedSection->SetSS(0);
    }
    done(mrOk);
}

} // namespace veltrik
