#pragma once
// The choice of the axis conventions: "Keuze globaal assenstelsel" (three global conventions) and
// "Keuze lokaal assenstelsel" (two namings of the local bar axes), each as picture buttons of which
// exactly one is down.

#include <QDialog>

class QToolButton;

namespace veltrik {

class TAxisChoiceForm : public QDialog {
    Q_OBJECT
public:
    // The chosen button (1-based), 0 when none is down.
    int SelectedChoice() const;
    // Presses button Choice and draws the button pictures.
    void ShowChoice(int Choice);

protected:
    struct TLetter {
        const char* Text;
        int X, Y;
    };
    TAxisChoiceForm(const char* Caption, int Buttons, QWidget* parent);
    virtual const TLetter* Letters(int Button) const = 0;
    virtual bool AlternateBackground(int Button) const { return false; }

private:
    QToolButton* Button(int n) const;
    int FButtons;
};

class TKeuzeGlobaalAssenstelselForm : public TAxisChoiceForm {
    Q_OBJECT
public:
    explicit TKeuzeGlobaalAssenstelselForm(QWidget* parent = nullptr);

protected:
    const TLetter* Letters(int Button) const override;
    bool AlternateBackground(int Button) const override { return Button == 2; }
};

class TKeuzeAssenstelselForm : public TAxisChoiceForm {
    Q_OBJECT
public:
    explicit TKeuzeAssenstelselForm(QWidget* parent = nullptr);

protected:
    const TLetter* Letters(int Button) const override;
};

// The choice preselected for a stored global convention (0..2; other values: 1) and for a stored local
// variant (0, 1; other values: 1).
int GlobalChoiceOfConvention(int Convention);
int LocalChoiceOfVariant(int Variant);

} // namespace veltrik
