#pragma once
// The texts of a Qt window as the translation component sees them. A control is found by its object name
// (the name the layouts give it); controls whose text the program sets at run time carry the dynamic
// property "Tag" with -1. A page of a tab widget counts as a tab sheet (its caption is the tab's text),
// a named action as a menu item.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "base/TTaalBox.h"
#include "base/TranslatableWindow.h"

namespace veltrik {

class TQtWindowTexts : public ITranslatableWindow {
public:
    explicit TQtWindowTexts(QWidget* window) : FWindow(window) {}
    std::string Name() const override;
    bool IsForm() const override;
    std::string Caption() const override;
    void SetCaption(const std::string& text) override;
    std::vector<std::unique_ptr<ITranslatableComponent>> Components() override;
    void SetBusy(bool busy) override;

private:
    QPointer<QWidget> FWindow;
};

// What class of control an object is for the language files.
TComponentClass ComponentClassOf(const QObject* object);

namespace detail {
struct TQtWindowTextsHolder {
    explicit TQtWindowTextsHolder(QWidget* window) : Texts(window) {}
    TQtWindowTexts Texts;
};
} // namespace detail

// The translation component of a Qt window: created with the window as its parent, freed with it.
class TQtTaalBox : public QObject, private detail::TQtWindowTextsHolder, public TTaalBox {
    Q_OBJECT
public:
    explicit TQtTaalBox(QWidget* window, const QString& name = QStringLiteral("TaalBox1"));
};

} // namespace veltrik
