#pragma once
// "Analyseer...": the modal dialog in which the user chooses the kind of analysis before an interactive
// run: static analysis of first or second order with its iteration settings, or dynamic analysis with its
// eigenvector and time-integration settings. It reads its defaults from the program ini file and writes
// every setting back when it closes, for OK and Annuleer alike.

#include <QDialog>
#include <string>

#include "base/forms/TRangeSpinBox.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QFrame;

namespace veltrik {

struct TAnalysisTypeChoice;
class TQtTaalBox;

// The time-integration defaults for the longest time signal T (s): the step is T / 2000 rounded down to
// one significant digit, the duration twice the signal rounded up in its leading digit. False when T is 0.
bool TimeIntegrationDefaults(double T, double& Duration, double& TimeStep);

class TSoortAnalyseForm : public QDialog {
    Q_OBJECT
public:
    // IniFileName empty: the program's ini file.
    explicit TSoortAnalyseForm(QWidget* Parent = nullptr, std::string IniFileName = {});

    // The driver's path: presets, modal run, and on OK the choices read back.
    static bool Choose(QWidget* Parent, TAnalysisTypeChoice& Choice);
    void Preset(const TAnalysisTypeChoice& Choice);
    void ReadChoice(TAnalysisTypeChoice& Choice) const;

    bool SecondOrder() const;
    int MaxIterations() const;
    double NormalForceAccuracy() const; // percent
    bool Imperfections() const;
    bool QuasiStaticCorrection() const;
    bool ConnectionClassification() const;
    bool QuasiHinges() const;
    int EigenvectorCount() const;
    void SetEigenvectorCount(int Count);
    int EigenIterations() const; // 10 when the text is no whole number
    void SetEigenIterations(int Count);
    double EigenAccuracy() const; // 0.1 when the text is no number
    void SetEigenAccuracy(double Value);
    double Duration() const;
    double TimeStep() const;
    // Whether Edit5 still holds the step the dialog offered from the time functions (the run may then take
    // a shorter one that follows its fastest mode).
    bool TimeStepOffered() const;
    bool HasTimeSignals() const;

    // OK asks that the fields of the page the run takes hold numbers of at least 0 (a text that is no number
    // or a negative one is refused naming its field) and that the iteration and eigenvector counts lie within
    // their ranges; a count outside is refused with its range (the dialog stays open). A dynamic run with
    // time functions also needs a duration and a time step above 0: a 0 is refused naming its field. Cancel
    // always closes.
    bool CanAccept();
    bool RefuseUnreadableFields();
    // Why Edit (the accuracy, duration or time step) cannot be taken, naming it; Number the message's text.
    std::string FieldRefusal(const QLineEdit* Edit, int& Number) const;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QPushButton* Button1;
    QPushButton* Button2;
    QToolButton* SBHelp;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QLabel* EersteOrdeImage;
    QLabel* TweedeOrdeImage;
    QLabel* Label1;
    TRangeSpinBox* UpDown1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Label3;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox6;
    QCheckBox* CheckBox17;
    QLabel* Label4;
    TRangeSpinBox* UpDown2;
    QLabel* Label17;
    QLineEdit* Edit8;
    QLabel* Label16;
    QLineEdit* Edit9;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox7;
    QWidget* TimeGroup; // Label5 to Label9, Edit4, Edit5, Bevel2
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    // The bar-check boxes: kept in the ini file, never shown. Index n is CheckBox n.
    QCheckBox* BarChecks[17] = {};

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

public slots:
    void done(int Result) override;

private:
    // False after saying which of the duration and the time step is 0, when a time integration would take them.
    bool RefuseTimeIntegrationWithoutLength();
    void ReadIni();
    void WriteIni() const;
    void UpdateOrderControls();
    void EditChange(QLineEdit* Edit);
    void Behandel(int Number);
    void ShowHelp();

    std::string FIniFileName;
    TQtTaalBox* TaalBox1 = nullptr;
    bool FIniWritten = false;
    double FOfferedStep = 0.0; // 0: none offered
};

} // namespace veltrik
