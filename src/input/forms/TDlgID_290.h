#pragma once
// "Standaard structuren": the list of structure assistant plug-ins with their names and pictures; the
// chosen one is started and its structure added to the model.

#include <string>
#include <vector>

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace veltrik {

class TDlgID_290 : public QDialog {
    Q_OBJECT
public:
    explicit TDlgID_290(QWidget* parent = nullptr);

    void FillAssistantList();
    // The plug-in file the start button would run ("" when none is selected).
    std::string SelectedFile() const;

private:
    void ListClicked();
    void StartClicked();

    QListWidget* FList = nullptr;
    QLabel* FPicture = nullptr;
    QPushButton* FStart = nullptr;
    std::vector<std::string> FFileNames;
};

int ShowStandardStructuresDialog();

} // namespace veltrik
