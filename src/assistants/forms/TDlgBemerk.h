#pragma once
// The remarks of a position: a free text with a flag whether it is printed, shown in a font of the user's
// choice. The text and the flag go into the structure file; the font lasts while the assistant runs.

#include <QDialog>

#include <string>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace veltrik {

class TMyScrollBox;

class TDlgBemerk : public QDialog {
    Q_OBJECT
public:
    explicit TDlgBemerk(QWidget* parent);

    QPlainTextEdit* Memo;
    QCheckBox* ChkDruck;
    QPushButton* BtnAusschn;
    QPushButton* BtnKopieren;
    QPushButton* BtnEinf;
    QPushButton* Button1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    TMyScrollBox* MyScrollBox;
    // The program's language the assistant was started in: the help button opens the program's help in it.
    int HelpLanguage = 0;

    // The scroll range: one line height per memo line and one more.
    void SetScrollBar();
    // Whatever the font dialog holds when it closes becomes the remarks font.
    void ApplyFont(const QFont& Font);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BtnAusschnClick();
    void BtnKopierenClick();
    void BtnEinfClick();
    void Button1Click();
    void OKBtnClick();
    void HelpBtnClick();
    void AfterClipboardCopy();
};

// The help of an assistant's window FormName: the program's help at that window's page, in Language (the
// program's language number).
void ShowAssistantHelp(const std::string& FormName, int Language);

} // namespace veltrik
