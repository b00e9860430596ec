#include "mainwindow/forms/TSplash.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "platform/Desktop.h"
#include "mainwindow/StartupState.h"

namespace veltrik {

TSplash::TSplash(QWidget* Parent) : QDialog(Parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("Splash");
    setFixedSize(520, 340);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setStyleSheet("#Splash { border: 1px solid #808080; }");

    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel("Halbek", this);
    name->setObjectName("Label9");
    QFont big = name->font();
    big.setPixelSize(32);
    big.setBold(true);
    name->setFont(big);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    ID_7 = new QLabel(QString::fromStdString(SplashVersionText()), this);
    ID_7->setObjectName("ID_7");
    ID_7->setAlignment(Qt::AlignCenter);
    layout->addWidget(ID_7);
    auto* subtitle = new QLabel("Veltrik", this);
    subtitle->setObjectName("Label2");
    subtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(subtitle);
    layout->addStretch();

    static const char* captions[6] = {"&Nederlands", "&Français", "&Deutsch", "&English", "E&spañol", "&Polska"};
    static const int order[6] = {1, 2, 3, 4, 5, 6};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(captions[i]), this);
        button->setObjectName(QString("ID_%1").arg(order[i]));
        LanguageButtons[i] = button;
        grid->addWidget(button, i / 3, i % 3);
        connect(button, &QRadioButton::clicked, this, [this, button] { behandel(button); });
    }
    // German, Spanish and Polish cannot be chosen at a first start.
    LanguageButtons[2]->setEnabled(false);
    LanguageButtons[4]->setEnabled(false);
    LanguageButtons[5]->setEnabled(false);
    layout->addLayout(grid);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->hide();
    layout->addWidget(Label1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* contact = new QHBoxLayout(Panel1);
    Label7 = new QLabel(QString::fromLatin1(SupportMailAddress), Panel1);
    Label7->setObjectName("Label7");
    Label10 = new QLabel(QString::fromLatin1(MakerWebAddress), Panel1);
    Label10->setObjectName("Label10");
    contact->addStretch();
    for (QLabel* link : {Label7, Label10}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
        contact->addWidget(link);
        contact->addSpacing(12);
    }
    contact->addStretch();
    HighlightLink(nullptr);
    layout->addWidget(Panel1);

    ID_0 = new QPushButton("OK", this);
    ID_0->setObjectName("ID_0");
    ID_0->setDefault(true);
    layout->addWidget(ID_0, 0, Qt::AlignRight);
    connect(ID_0, &QPushButton::clicked, this, [this] {
        FReady = true;
        accept();
    });
}

void TSplash::HighlightLink(QLabel* Over)
{
    for (QLabel* link : {Label7, Label10})
        link->setStyleSheet(link == Over ? "color: blue;" : "color: black;");
}

bool TSplash::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* link = qobject_cast<QLabel*>(Watched);
    if (!link || (link != Label7 && link != Label10))
        return QDialog::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::Enter:
        HighlightLink(link);
        break;
    case QEvent::Leave:
        HighlightLink(nullptr);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            // A desktop that cannot open the link says so (ExploreWeb's message).
            ExploreWeb(link == Label7 ? std::string("mailto:") + SupportMailAddress : std::string(MakerWebAddress));
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(Watched, Event);
}

void TSplash::HideChoices()
{
    for (QRadioButton* button : LanguageButtons)
        button->hide();
    ID_0->hide();
    Label1->hide();
}

void TSplash::Choose(int Language)
{
    CurrentLanguage = Language;
    FReady = true;
    HideChoices();
    Label1->setText(QString::fromUtf8(StartupText(Language).c_str()));
    Label1->show();
}

void TSplash::SelectLanguage(int Language)
{
    if (Language == 0)
        return;
    Choose(Language);
}

void TSplash::behandel(QRadioButton* Button)
{
    const int language = Button->objectName().mid(3).toInt();
    if (language >= 1 && language <= 6)
        Choose(language);
}

void TSplash::WaitUntilReady(int LimitMs)
{
    QApplication::processEvents();
    if (IsReady() || !isVisible())
        return;
    // The loop sleeps between events; a check a few times a second ends it once the choice is made.
    QEventLoop loop;
    QTimer limit, check;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&check, &QTimer::timeout, &loop, [this, &loop] {
        if (IsReady() || !isVisible())
            loop.quit();
    });
    limit.start(LimitMs);
    check.start(50);
    loop.exec();
}

void TSplash::ShowAsAboutBox()
{
    for (QRadioButton* button : LanguageButtons)
        button->hide();
    ID_0->show();
    exec();
}

void ShowAboutBox(QWidget* Parent)
{
    TSplash splash(Parent);
    splash.ShowAsAboutBox();
}

} // namespace veltrik
