#pragma once
// "Raming van de materialen": the quantities of steel, timber, concrete and reinforcing steel that the
// structures of the project need, for all structures, the active one or a ticked choice; copied to the
// clipboard as tab-separated text or printed.

#include <QDialog>

#include <string>
#include <vector>

#include "mainwindow/ProjectReport.h"
#include "report/MaterialEstimate.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTableWidget;
class QToolButton;

namespace veltrik {

class TRamingDlg : public QDialog {
    Q_OBJECT
public:
    explicit TRamingDlg(QWidget* Parent = nullptr);
    ~TRamingDlg() override;

    // Recomputes the table for the current tab and scope.
    void ComputeEstimate();
    void AutoSizeColumns();
    void CopyGridToClipboard();
    // The scope of the radio buttons: 1 all, 2 ticked, 3 active.
    int Scope() const;
    std::vector<bool> Ticks() const;
    // The table as it stands.
    TEstimateGrid Grid() const;

    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton8, *ID_1, *Button2;
    QListWidget* CheckListBox1;
    QTabBar* TabControl1;
    QTableWidget* AdvStringGrid1;
    // "?": the dialog's help, shown only where help exists in the current language; F1 shows it too.
    QToolButton* SBHelp;
    // Under the table: the structures in scope that add nothing, each with its reason (hidden when none).
    QLabel* LeftOutLabel;

private:
    void RadioButton1Click();
    void SpeedButton1Click();
    void Print(bool DirectToPrinter);
    std::vector<std::string> FNames;
};

} // namespace veltrik
