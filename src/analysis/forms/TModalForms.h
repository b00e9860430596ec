#pragma once
// The three small forms of the dynamic analyses. "Modale Massa's" lists the frequency and the effective
// modal mass of every mode per seismic direction with the totals; "Parameters multimodale analyse" asks
// the number of eigenvectors, the iteration limit, the accuracy and the modal damping and keeps them in
// the ini file; "Modale demping" lets the user edit the damping ratio of every mode.

#include <QDialog>
#include <memory>
#include <string>

#include "base/forms/TRangeSpinBox.h"
#include "analysis/ModalForms.h"
#include "platform/GraphicsTypes.h"
#include "mainwindow/EigenmodeRuns.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QFrame;

namespace veltrik {


class TAdvStringGrid;
class TQtTaalBox;
class TResultatenDynamischeBerekening;
class TStringGrid;

// The cells of the modal tables: fixed cells in the button-face colour, data rows alternating (odd rows
// in the window colour, even ones in the button-face colour); with TotalsBelow the last row (the totals)
// is button-face and the thin separator row above it keeps the window colour. The text is black and
// centred, bold in the header row and in every column but the first.
TColor ModalGridCellColour(int Row, int RowCount, bool Fixed, bool TotalsBelow);
bool ModalGridCellBold(int Col, int Row);

class TModalMassaForm : public QDialog {
    Q_OBJECT
public:
    explicit TModalMassaForm(QWidget* Parent = nullptr);
    void UseModelResults();
    void SetResults(TResultatenDynamischeBerekening* Results) { FResults = Results; }
    // The flag has no effect.
    void FillGrid(bool Flag = false);

    TStringGrid* StringGrid1;
    // The masses the modes were computed with ("Masses: Self weight + 0.24 x Imposed").
    QLabel* LabelMasses;
    QPushButton* Button2;
    TQtTaalBox* TaalBox1;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TResultatenDynamischeBerekening* FResults = nullptr;
};

class TParametersMultiModaleAnalyseForm : public QDialog {
    Q_OBJECT
public:
    // IniFileName empty: the program's ini file. The limits of the mode count follow from the model's
    // free degrees of freedom (FreeDegrees < 0: counted from the model).
    explicit TParametersMultiModaleAnalyseForm(QWidget* Parent = nullptr, std::string IniFileName = {},
                                               int FreeDegrees = -1);

    int ModeCount() const;
    int MaxIterations() const; // 10 when Edit8 holds no whole number
    double Accuracy() const;   // 0.1 when Edit9 holds no number
    double ModalDamping() const; // Edit2 / 100; 0.4 when it holds no number
    void ShowDampingOnly();
    void ShowWithoutDamping();
    // Writes the four values to the ini file.
    void FormHide();

    QLabel* Label2;
    QFrame* Bevel1;
    QLabel* Label10;
    QLabel* Label1;
    TRangeSpinBox* UpDown1;
    QLabel* Label17;
    QLineEdit* Edit8;
    QLabel* Label16;
    QLineEdit* Edit9;
    QLabel* Label3;
    QLineEdit* Edit2;
    QLabel* Label4;
    QPushButton* Button1;
    TQtTaalBox* TaalBox1;

public slots:
    // Every way out takes the mode count (the form has no Cancel): one outside its range is refused with
    // the range, and the form stays open.
    void done(int Result) override;

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    std::string FIniFileName;
};

// The parameter form as the eigenmode runs ask it (created with Parent, freed with the answer).
std::unique_ptr<IEigenvalueParameterForm> MakeEigenvalueParameterForm(QWidget* Parent);

class TModaleDempingForm : public QDialog {
    Q_OBJECT
public:
    explicit TModaleDempingForm(QWidget* Parent = nullptr);
    void FillGrid();
    // An edited damping percentage: only a real number in column 2 is taken.
    void AcceptEdit(int ACol, QString& Text, int ARow);

    TAdvStringGrid* AdvStringGrid1;
    QPushButton* Button1;
    TQtTaalBox* TaalBox1;

protected:
    void showEvent(QShowEvent* Event) override;
};

// Shows the modal-mass table for the core's response-spectrum run.
class TQtModalForms : public IModalForms {
public:
    void ShowModalMass(TResultatenDynamischeBerekening& Results) override;
};

} // namespace veltrik
