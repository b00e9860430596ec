#include "input/forms/AxisChoiceForms.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltrik {

namespace {

constexpr int kPictureWidth = 110, kPictureHeight = 96;

// The two backgrounds: an axis cross seen from the front, and one with the depth axis drawn upwards.
QPixmap Background(bool Alternate)
{
    QPixmap p(kPictureWidth, kPictureHeight);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 2));
    const QPoint origin(55, 70);
    g.drawLine(origin, QPoint(100, 70));
    g.drawLine(origin, QPoint(55, 12));
    if (Alternate)
        g.drawLine(origin, QPoint(92, 42));
    else
        g.drawLine(origin, QPoint(15, 88));
    return p;
}

} // namespace

TAxisChoiceForm::TAxisChoiceForm(const char* Caption, int Buttons, QWidget* parent)
    : QDialog(parent), FButtons(Buttons)
{
    setWindowTitle(Caption);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    auto* row = new QHBoxLayout;
    for (int n = 1; n <= Buttons; ++n) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
        b->setCheckable(true);
        b->setIconSize(QSize(kPictureWidth, kPictureHeight));
        group->addButton(b, n);
        row->addWidget(b);
    }
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Annuleer", this);
    cancel->setObjectName("AnnuleerButton");
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(row);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

QToolButton* TAxisChoiceForm::Button(int n) const
{
    return findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(n));
}

int TAxisChoiceForm::SelectedChoice() const
{
    for (int n = FButtons; n >= 1; --n)
        if (Button(n)->isChecked())
            return n;
    return 0;
}

void TAxisChoiceForm::ShowChoice(int Choice)
{
    if (Choice >= 1 && Choice <= FButtons)
        Button(Choice)->setChecked(true);
    for (int n = 1; n <= FButtons; ++n) {
        QPixmap glyph = Background(AlternateBackground(n));
        QPainter g(&glyph);
        QFont font = g.font();
        font.setPixelSize(14);
        font.setBold(true);
        g.setFont(font);
        const TLetter* letters = Letters(n);
        for (int i = 0; i < 3; ++i)
            g.drawText(QRect(letters[i].X, letters[i].Y, 14, 18), Qt::AlignLeft | Qt::AlignTop, letters[i].Text);
        g.end();
        Button(n)->setIcon(QIcon(glyph));
    }
}

TKeuzeGlobaalAssenstelselForm::TKeuzeGlobaalAssenstelselForm(QWidget* parent)
    : TAxisChoiceForm("Keuze globaal assenstelsel", 3, parent)
{
    setObjectName("KeuzeGlobaalAssenstelselForm");
}

const TAxisChoiceForm::TLetter* TKeuzeGlobaalAssenstelselForm::Letters(int Button) const
{
    static const TLetter letters[3][3] = {
        {{"x", 97, 74}, {"y", 54, 1}, {"z", 7, 82}},
        {{"x", 97, 74}, {"z", 54, 1}, {"y", 91, 34}},
        {{"y", 97, 74}, {"z", 54, 1}, {"x", 7, 82}},
    };
    return letters[Button - 1];
}

TKeuzeAssenstelselForm::TKeuzeAssenstelselForm(QWidget* parent)
    : TAxisChoiceForm("Keuze lokaal assenstelsel", 2, parent)
{
    setObjectName("KeuzeAssenstelselForm");
}

const TAxisChoiceForm::TLetter* TKeuzeAssenstelselForm::Letters(int Button) const
{
    static const TLetter letters[2][3] = {
        {{"x", 97, 70}, {"y", 91, 31}, {"z", 54, 1}},
        {{"z", 97, 70}, {"x", 91, 31}, {"y", 54, 1}},
    };
    return letters[Button - 1];
}

int GlobalChoiceOfConvention(int Convention)
{
    return Convention >= 0 && Convention <= 2 ? Convention + 1 : 1;
}

int LocalChoiceOfVariant(int Variant)
{
    return Variant == 1 ? 2 : 1;
}

} // namespace veltrik
