#pragma once
// "Relatieve doorbuiging": a developer's test of the relative deflection of one bar for typed-in
// arguments (bar, station, combination, value set j, direction).

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace veltrik {

class TDebugRelDoorbDlg : public QDialog {
    Q_OBJECT
public:
    explicit TDebugRelDoorbDlg(QWidget* Parent = nullptr);
    // "Calculate": clears the memo and runs the routine with the five edits.
    void Button1Click();

private:
    QLineEdit* FEdits[5]{};
    QPlainTextEdit* FMemo = nullptr;
};

} // namespace veltrik
