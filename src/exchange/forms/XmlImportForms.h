#pragma once
// The progress window and the log window of the XML model import.

#include <QDialog>

#include <string>
#include <vector>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace veltrik {

class TQtTaalBox;

// "XMLProgress": a borderless window with three pictures and a progress bar, shown (not modal) while
// the file is read.
class TXMLProgress : public QDialog {
    Q_OBJECT
public:
    explicit TXMLProgress(QWidget* Parent = nullptr);

    // Sets the bar and repaints at once: the import runs on this thread.
    void SetPosition(int Value);
    // Exchanges the horizontal places of the two outer pictures.
    void SwapPictures();

    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QFrame* Bevel1;
    QProgressBar* ProgressBar1;
};

// "Import Ilvarobestand": the sections that could not be reproduced, with a button that saves the list
// as a text file.
class TImportIlvaroLog : public QDialog {
    Q_OBJECT
public:
    explicit TImportIlvaroLog(QWidget* Parent = nullptr);

    void AddLine(const std::string& Text);
    std::vector<std::string> Lines() const;
    void Button2Click();

    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Place();
    TQtTaalBox* FTaalBox;
};

// Installs the two windows as the import's windows.
void InstallXmlImportWindows();

} // namespace veltrik
