#include "input/forms/TDlgID_600.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "model/DesignTypes.h"
#include "platform/Messages.h"
#include "views/ProgramWindows.h"

namespace veltrik {

namespace {

constexpr int kList = 3, kNameEdit = 7, kFirstColour = 9, kLastColour = 24, kNewType = 25, kDeleteType = 26;
constexpr int kTooManyTypes = 180;
constexpr int kTypeExists = 139;
const char* const kNihil = "<nihil>";

QColor PaletteColour(int index)
{
    const TColor c = ColorTable[static_cast<size_t>(index - 1)];
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// One of the sixteen colour boxes; the box of the current type's colour carries a black frame.
class TColourBox : public QWidget {
public:
    TColourBox(QWidget* parent, int index, std::function<bool(int)> framed, std::function<void(int)> clicked)
        : QWidget(parent), FIndex(index), FFramed(std::move(framed)), FClicked(std::move(clicked))
    {
        setFixedSize(22, 22);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), PaletteColour(FIndex));
        if (FFramed(FIndex)) {
            p.setPen(Qt::black);
            p.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }
    void mouseReleaseEvent(QMouseEvent*) override { FClicked(FIndex); }

private:
    int FIndex;
    std::function<bool(int)> FFramed;
    std::function<void(int)> FClicked;
};

std::vector<TDesignTypeRecord>& Types()
{
    return MemberDesignSettings.DesignTypes;
}

} // namespace

TDlgID_601::TDlgID_601(QWidget* parent) : TMyDialog(parent)
{
    setObjectName("DlgID_601");
    setWindowTitle(QStringLiteral("Nieuw type :"));
    auto* edit = new QLineEdit(this);
    edit->setObjectName("ID_4");
    edit->setMaxLength(static_cast<int>(DesignTypeNameLength));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("ID_1");
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Annuleer"), this);
    cancel->setObjectName("ID_2");
    connect(ok, &QPushButton::clicked, this, [this] { Behandel(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { Behandel(2); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(edit);
    main->addLayout(buttons);
    DialogTextItems = MakeDialogItemSet({0, 1, 2});
    SetTaalStrings(601);
    SelectDialogItemText(4);
}

void TDlgID_601::Behandel(int ItemNr)
{
    if (ItemNr == 2) {
        done(mrCancel);
        return;
    }
    std::string text;
    GetATItem(4, text);
    if (text.empty())
        return;
    // The typed text is compared, before its points become underscores.
    for (const TDesignTypeRecord& t : Types())
        if (DesignTypeNameOf(t) == text) {
            ShowErrorNr(kTypeExists);
            return;
        }
    FName = text;
    done(mrOk);
}

TDlgID_600::TDlgID_600(QWidget* parent) : TMyDialog(parent)
{
    setObjectName("DlgID_600");
    setWindowTitle(QStringLiteral("Kies een design type :"));
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("ID_%1").arg(kList));
    list->setMinimumWidth(180);
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!FBusy)
            ChooseType(row);
    });
    auto* hint = new QLabel(QStringLiteral("Wijzig de gegevens voor het geselekteerde type :"), this);
    hint->setObjectName("ID_5");
    auto* nameLabel = new QLabel(QStringLiteral("naam :"), this);
    nameLabel->setObjectName("ID_6");
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("ID_%1").arg(kNameEdit));
    edit->setMaxLength(static_cast<int>(DesignTypeNameLength));
    connect(edit, &QLineEdit::editingFinished, this, [this] { NameEditLeft(); });
    auto* colourLabel = new QLabel(QStringLiteral("kleur :"), this);
    colourLabel->setObjectName("ID_8");
    auto* colours = new QGridLayout;
    for (int item = kFirstColour; item <= kLastColour; ++item) {
        const int index = item - 8;
        auto* b = new TColourBox(
            this, index,
            [this](int i) { return FCurrent >= 1 && Types()[static_cast<size_t>(FCurrent - 1)].TypeNumber == i; },
            [this](int i) { Behandel(i + 8); });
        b->setObjectName(QStringLiteral("ID_%1").arg(item));
        colours->addWidget(b, (index - 1) / 8, (index - 1) % 8);
    }
    auto* newType = new QPushButton(QStringLiteral("nieuw type"), this);
    newType->setObjectName(QStringLiteral("ID_%1").arg(kNewType));
    newType->setAutoDefault(false);
    auto* deleteType = new QPushButton(QStringLiteral("verwijder type"), this);
    deleteType->setObjectName(QStringLiteral("ID_%1").arg(kDeleteType));
    deleteType->setAutoDefault(false);
    connect(newType, &QPushButton::clicked, this, [this] { Behandel(kNewType); });
    connect(deleteType, &QPushButton::clicked, this, [this] { Behandel(kDeleteType); });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("ID_1");
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Annuleer"), this);
    cancel->setObjectName("ID_2");
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { Behandel(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { Behandel(2); });
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName("SBHelp");
    help->setAutoDefault(false);
    help->setVisible(HasHelpFor("DlgID_600", CurrentLanguage));
    connect(help, &QPushButton::clicked, this, [] { ShowHelpFor("DlgID_600", CurrentLanguage); });

    auto* right = new QVBoxLayout;
    right->addWidget(hint);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(edit, 1);
    right->addLayout(nameRow);
    right->addWidget(colourLabel);
    right->addLayout(colours);
    right->addStretch();
    auto* typeButtons = new QHBoxLayout;
    typeButtons->addWidget(newType);
    typeButtons->addWidget(deleteType);
    right->addLayout(typeButtons);
    auto* body = new QHBoxLayout;
    body->addWidget(list);
    body->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help);
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(body, 1);
    main->addLayout(bottom);

    AskName = [this] {
        TDlgID_601 d(this);
        return d.exec() == mrOk ? d.Name() : std::string();
    };
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 5, 6, 8, 25, 26});
    SetTaalStrings(600);
    FSaved = Types();
    FCurrent = FirstSelectedDesignType();
    if (FCurrent > static_cast<int32_t>(Types().size()))
        FCurrent = 0;
    FillList();
    SelectCurrent();
}

void TDlgID_600::FillList()
{
    auto* list = qobject_cast<QListWidget*>(DialogItem(kList));
    FBusy = true;
    list->clear();
    list->addItem(QString::fromLatin1(kNihil));
    for (const TDesignTypeRecord& t : Types())
        list->addItem(QString::fromStdString(DesignTypeNameOf(t)));
    list->setCurrentRow(FCurrent);
    FBusy = false;
}

void TDlgID_600::ShowTypeItems(bool Shown)
{
    for (int item = 5; item <= kLastColour; ++item)
        if (QWidget* w = DialogItem(item))
            w->setVisible(Shown);
    if (QWidget* w = DialogItem(kDeleteType))
        w->setVisible(Shown);
}

void TDlgID_600::SelectCurrent()
{
    ShowTypeItems(FCurrent != 0);
    SetATItem(kNameEdit, FCurrent ? DesignTypeNameOf(Types()[static_cast<size_t>(FCurrent - 1)]) : std::string());
    if (FCurrent)
        SelectDialogItemText(kNameEdit);
    auto* list = qobject_cast<QListWidget*>(DialogItem(kList));
    FBusy = true;
    list->setCurrentRow(FCurrent);
    FBusy = false;
    update();
    for (int item = kFirstColour; item <= kLastColour; ++item)
        if (QWidget* w = DialogItem(item))
            w->update();
}

void TDlgID_600::ChooseType(int Row)
{
    FCurrent = Row >= 1 && Row <= static_cast<int>(Types().size()) ? Row : 0;
    SelectCurrent();
}

void TDlgID_600::NameEditLeft()
{
    if (FCurrent < 1)
        return;
    std::string text;
    GetATItem(kNameEdit, text);
    SetDesignTypeNameOf(Types()[static_cast<size_t>(FCurrent - 1)], ReplacePointsByUnderscores(text));
    FillList();
}

void TDlgID_600::Behandel(int ItemNr)
{
    if (FBusy)
        return;
    if (ItemNr >= kFirstColour && ItemNr <= kLastColour) {
        if (FCurrent >= 1)
            Types()[static_cast<size_t>(FCurrent - 1)].TypeNumber = static_cast<int16_t>(ItemNr - 8);
        SelectCurrent();
        return;
    }
    switch (ItemNr) {
    case kNewType: {
        if (static_cast<int32_t>(Types().size()) >= MaxDesignTypes) {
            ShowErrorNr(kTooManyTypes);
            return;
        }
        const std::string name = AskName();
        if (name.empty())
            return;
        TDesignTypeRecord t{};
        SetDesignTypeNameOf(t, ReplacePointsByUnderscores(name));
        t.TypeNumber = 1;
        t.Colour = static_cast<int32_t>(ColorTable[0]);
        Types().push_back(t);
        FCurrent = static_cast<int32_t>(Types().size());
        FillList();
        SelectCurrent();
        return;
    }
    case kDeleteType:
        if (FCurrent < 1) {
            MessageUi().Beep();
            return;
        }
        FDeleted.push_back(FCurrent);
        Types().erase(Types().begin() + (FCurrent - 1));
        FCurrent = 0;
        FillList();
        SelectCurrent();
        return;
    case 1:
        NameEditLeft();
        FAccepted = true;
        done(mrOk);
        return;
    case 2:
        done(mrCancel);
        return;
    default:
        return;
    }
}

void TDlgID_600::done(int result)
{
    const bool accepted = FAccepted && result == mrOk;
    FAccepted = false;
    if (accepted) {
        ApplyDesignTypeEdits(FDeleted, FCurrent, &FSaved);
        RedrawWindow(1);
    } else {
        Types() = FSaved;
    }
    TMyDialog::done(accepted ? mrOk : mrCancel);
}

int ShowDesignTypeWindow()
{
    TDlgID_600 dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
