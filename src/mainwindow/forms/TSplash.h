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

    QRadioButton* LanguageButtons[6] = {};
    QPushButton* ID_0 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* ID_7 = nullptr;

private:
    void Choose(int Language);
    bool FReady = false;
};

// The About command: the splash shown modally with its OK button.
void ShowAboutBox(QWidget* Parent);

} // namespace veltrik
