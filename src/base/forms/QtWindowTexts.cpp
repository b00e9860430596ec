#include "base/forms/QtWindowTexts.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QTabBar>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include "base/forms/TRadioGroup.h"

namespace veltrik {

namespace {

std::string ToStd(const QString& s)
{
    return s.toStdString();
}
QString ToQ(const std::string& s)
{
    return QString::fromStdString(s);
}

QTabWidget* TabWidgetOfPage(const QObject* object)
{
    const auto* page = qobject_cast<const QWidget*>(object);
    if (!page || !qobject_cast<QStackedWidget*>(page->parentWidget()))
        return nullptr;
    return qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
}

class TQtComponent : public ITranslatableComponent {
public:
    explicit TQtComponent(QObject* object) : FObject(object), FClass(ComponentClassOf(object)) {}

    std::string Name() const override { return ToStd(FObject->objectName()); }
    TComponentClass Class() const override { return FClass; }
    int Tag() const override { return FObject->property("Tag").toInt(); }

    std::string Caption() const override
    {
        if (auto* tabs = TabWidgetOfPage(FObject))
            return ToStd(tabs->tabText(tabs->indexOf(static_cast<QWidget*>(FObject))));
        if (auto* l = qobject_cast<QLabel*>(FObject))
            return ToStd(l->text());
        if (auto* g = qobject_cast<QGroupBox*>(FObject))
            return ToStd(g->title());
        if (auto* b = qobject_cast<QAbstractButton*>(FObject))
            return ToStd(b->text());
        if (auto* a = qobject_cast<QAction*>(FObject))
            return ToStd(a->text());
        return {};
    }
    void SetCaption(const std::string& text) override
    {
        if (auto* tabs = TabWidgetOfPage(FObject))
            tabs->setTabText(tabs->indexOf(static_cast<QWidget*>(FObject)), ToQ(text));
        else if (auto* l = qobject_cast<QLabel*>(FObject))
            l->setText(ToQ(text));
        else if (auto* g = qobject_cast<QGroupBox*>(FObject))
            g->setTitle(ToQ(text));
        else if (auto* b = qobject_cast<QAbstractButton*>(FObject))
            b->setText(ToQ(text));
        else if (auto* a = qobject_cast<QAction*>(FObject))
            a->setText(ToQ(text));
    }
    std::string Hint() const override
    {
        if (auto* w = qobject_cast<QWidget*>(FObject))
            return ToStd(w->toolTip());
        return {};
    }
    void SetHint(const std::string& text) override
    {
        if (auto* w = qobject_cast<QWidget*>(FObject))
            w->setToolTip(ToQ(text));
    }
    std::vector<std::string> Items() const override
    {
        std::vector<std::string> items;
        if (auto* c = qobject_cast<QComboBox*>(FObject))
            for (int i = 0; i < c->count(); ++i)
                items.push_back(ToStd(c->itemText(i)));
        else if (auto* l = qobject_cast<QListWidget*>(FObject))
            for (int i = 0; i < l->count(); ++i)
                items.push_back(ToStd(l->item(i)->text()));
        else if (auto* r = qobject_cast<TRadioGroup*>(FObject))
            for (const QString& s : r->Items())
                items.push_back(ToStd(s));
        return items;
    }
    int ItemIndex() const override
    {
        if (auto* c = qobject_cast<QComboBox*>(FObject))
            return c->currentIndex();
        if (auto* l = qobject_cast<QListWidget*>(FObject))
            return l->currentRow();
        if (auto* r = qobject_cast<TRadioGroup*>(FObject))
            return r->ItemIndex();
        return -1;
    }
    void SetItemIndex(int index) override
    {
        if (auto* c = qobject_cast<QComboBox*>(FObject))
            c->setCurrentIndex(index);
        else if (auto* l = qobject_cast<QListWidget*>(FObject))
            l->setCurrentRow(index);
        else if (auto* r = qobject_cast<TRadioGroup*>(FObject))
            r->SetItemIndex(index);
    }
    void DeleteItem(int index) override
    {
        if (auto* c = qobject_cast<QComboBox*>(FObject))
            c->removeItem(index);
        else if (auto* l = qobject_cast<QListWidget*>(FObject))
            delete l->takeItem(index);
        else if (auto* r = qobject_cast<TRadioGroup*>(FObject))
            r->DeleteItem(index);
    }
    void AppendItem(const std::string& text) override
    {
        if (auto* c = qobject_cast<QComboBox*>(FObject))
            c->addItem(ToQ(text));
        else if (auto* l = qobject_cast<QListWidget*>(FObject))
            l->addItem(ToQ(text));
        else if (auto* r = qobject_cast<TRadioGroup*>(FObject))
            r->AddItem(ToQ(text));
    }

private:
    QObject* FObject;
    TComponentClass FClass;
};

} // namespace

TComponentClass ComponentClassOf(const QObject* o)
{
    // The most derived classes first: a radio group is a group box, a check box a button.
    if (TabWidgetOfPage(o))
        return TComponentClass::TabSheet;
    if (qobject_cast<const TRadioGroup*>(o))
        return TComponentClass::RadioGroup;
    if (qobject_cast<const QGroupBox*>(o))
        return TComponentClass::GroupBox;
    if (qobject_cast<const QLabel*>(o))
        return TComponentClass::Label;
    if (qobject_cast<const QRadioButton*>(o))
        return TComponentClass::RadioButton;
    if (qobject_cast<const QCheckBox*>(o))
        return TComponentClass::CheckBox;
    if (qobject_cast<const QToolButton*>(o))
        return TComponentClass::ToolButton;
    if (qobject_cast<const QPushButton*>(o))
        return TComponentClass::Button;
    if (qobject_cast<const QComboBox*>(o))
        return TComponentClass::ComboBox;
    if (qobject_cast<const QListWidget*>(o))
        return TComponentClass::ListBox;
    if (qobject_cast<const QAction*>(o))
        return TComponentClass::MenuItem;
    return TComponentClass::Other;
}

std::string TQtWindowTexts::Name() const
{
    return FWindow ? ToStd(FWindow->objectName()) : std::string();
}

bool TQtWindowTexts::IsForm() const
{
    return FWindow && (FWindow->isWindow() || qobject_cast<QDialog*>(FWindow) || qobject_cast<QMainWindow*>(FWindow));
}

std::string TQtWindowTexts::Caption() const
{
    return FWindow ? ToStd(FWindow->windowTitle()) : std::string();
}

void TQtWindowTexts::SetCaption(const std::string& text)
{
    if (FWindow)
        FWindow->setWindowTitle(ToQ(text));
}

std::vector<std::unique_ptr<ITranslatableComponent>> TQtWindowTexts::Components()
{
    std::vector<std::unique_ptr<ITranslatableComponent>> list;
    if (!FWindow)
        return list;
    // Depth first in creation order. Qt's own inner objects carry no name, a "qt_" one, or sit inside a
    // composite control (the scroll buttons of a tab bar have names of their own).
    auto insideComposite = [this](const QObject* o) {
        for (const QObject* p = o->parent(); p && p != FWindow; p = p->parent())
            if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QComboBox*>(p) ||
                qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QCalendarWidget*>(p))
                return true;
        return false;
    };
    for (QObject* o : FWindow->findChildren<QObject*>()) {
        const QString name = o->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || qobject_cast<TQtTaalBox*>(o) ||
            insideComposite(o))
            continue;
        list.push_back(std::make_unique<TQtComponent>(o));
    }
    return list;
}

void TQtWindowTexts::SetBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

TQtTaalBox::TQtTaalBox(QWidget* window, const QString& name)
    : QObject(window), detail::TQtWindowTextsHolder(window), TTaalBox(&Texts)
{
    setObjectName(name);
}

} // namespace veltrik
