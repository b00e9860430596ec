#pragma once
// What every assistant's wizard shares: a preview of the structure on the left, a stack of input pages on
// the right, Help, Cancel, Back, Next and Finish below. Every input change rebuilds the structure and
// redraws the preview; sections are chosen in the section library's dialog; Finish writes the two files
// that hand the structure to the program. A wizard adds its pages and its generator.

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace veltrik {

class TAusgabeDC;
class TQtTaalBox;
struct TKvrQuer;

// One call of the section library's choice dialog: what goes in and, on result 1, what comes back.
struct TSectionChoice {
    int32_t Language = 0; // the program's numbering
    std::string Folder;
    bool Preselect = false;
    std::string Group, Name, LibraryName;
    int32_t MaterialKind = 0, SteelGrade = 0, FabricationKind = 0;
    std::string SteelGradeList, FabricationKindList;
};
// Returns the dialog's result (1: a section chosen). The plug-in binds it to the section library.
using TSectionChooser = std::function<int32_t(TSectionChoice&)>;
void SetSectionChooser(TSectionChooser Chooser);

// The plug-in's language (1 German, 2 Dutch, 3 French, 4 English, 5 Spanish) from the program's (1 Dutch,
// 2 French, 3 German, 4 English, 5 Spanish), and back.
int32_t PluginLanguageOf(int32_t HostLanguage);
int32_t HostLanguageOf(int32_t PluginLanguage);

class TWizardPaintBox;

class TWizardForm : public QDialog {
    Q_OBJECT
public:
    // Creates the common parts, reads the settings file and starts without sections.
    TWizardForm(QWidget* parent, const QString& Name, const QString& Caption);
    // Writes the settings file back (finished or cancelled).
    ~TWizardForm() override;

    QStackedWidget* Notebook;
    QPushButton* BtnHelp;
    QPushButton* BtnCancel;
    QPushButton* BtnZurueck;
    QPushButton* BtnWeiter;
    QPushButton* BtnEnde;
    QComboBox* CBProjekt = nullptr;
    QLineEdit* EdPosition = nullptr;
    QPushButton* BtnBemerk = nullptr;
    TQtTaalBox* TaalBox1;
    TWizardPaintBox* PaintBox;

    void SetLanguage(int32_t Number) { FLanguage = Number; }
    int32_t Language() const { return FLanguage; }
    int32_t GetSectionLibraryLanguage() const { return HostLanguageOf(FLanguage); }
    void SetLengthDecimals(int32_t Number) { FLengthDecimals = Number; }
    int32_t LengthDecimals() const { return FLengthDecimals; }
    // A numbered text of the language file in the form's language; Default when the file has none.
    std::string Text(int Index, const std::string& Default);

    void UpdateButtons();
    // Runs the generator and repaints the preview, only while the form is shown.
    void Changed();
    // Lets the user choose the section of slot K (1-based) into Record; true when one was chosen.
    bool ChooseSection(int K, TKvrQuer& Record, QLabel* Label, int32_t MaterialKind);
    // Slot K takes the section of slot From (record, library values and label) when it has none yet.
    void CopySectionWhenEmpty(int K, TKvrQuer& Record, QLabel* Label, int From, const TKvrQuer& Source);
    // Writes the files and closes; a write that fails is told and the wizard stays open.
    void Finish();
    // Asks text 4; Yes closes without a result.
    void Cancel();
    void Bemerkungen();

protected:
    // The wizard's own part of showing: fill the inputs from the assistant's state.
    virtual void FormShow() = 0;
    virtual void GenerateStructure() = 0;
    // Whether the inputs build a structure that can be handed over; when not, the wizard has told the
    // user which input stands in the way, and stays open with every input.
    virtual bool InputsBuildable() { return true; }
    // The general page's project name with its list, and the position, from the assistant's state.
    void ShowGeneralPage();
    // The page "Allgemeines" with project, position and remarks: every wizard's last.
    QWidget* MakeGeneralPage();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TAusgabeDC> FDevice;
    int32_t FLanguage = 1;
    int32_t FLengthDecimals = 0;
    bool FShown = false;

    friend class TWizardPaintBox;
};

// The preview: the structure fitted into the box, on white.
class TWizardPaintBox : public QWidget {
    Q_OBJECT
public:
    TWizardPaintBox(TWizardForm* form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TWizardForm* FForm;
};

} // namespace veltrik
