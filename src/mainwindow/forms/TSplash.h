#pragma once
// The start-up window: the program's name and version, the language choice of a first start and the
// start-up message; the same window serves as the About box.

#include <QDialog>

class QLabel;
class QRadioButton;
class QPushButton;

namespace veltrik {

class TSplash : public QDialog {
    Q_OBJECT
public:
    explicit TSplash(QWidget* Parent = nullptr);
    bool IsReady() const { return FReady; }
    void ClearReady() { FReady = false; }
    void HideChoices();
    // Language 0 waits for a choice; another language is taken at once.
    void SelectLanguage(int Language);
    // A language button (its name "ID_n" gives the language n).
    void behandel(QRadioButton* Button);
    void ShowAsAboutBox();
    // Keeps the program's events going until the language is known or chosen, the window is closed, or
    // LimitMs milliseconds have passed, so that a splash nobody can answer never holds the program.
    void WaitUntilReady(int LimitMs);

    QRadioButton* LanguageButtons[6] = {};
    QPushButton* ID_0 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* ID_7 = nullptr;
    // The contact block: the maker's mail address and web address, each a link that the mouse over it
    // colours blue.
    QWidget* Panel1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label10 = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Choose(int Language);
    // Colours Over blue and the other link black (both black for nullptr).
    void HighlightLink(QLabel* Over);
    bool FReady = false;
};

// The About command: the splash shown modally with its OK button.
void ShowAboutBox(QWidget* Parent);

} // namespace veltrik
