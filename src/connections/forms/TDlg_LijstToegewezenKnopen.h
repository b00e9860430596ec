#pragma once
// The nodes of the structure at which a library entry is assigned, each with the bars that carry it
// there, beside a picture of the entry's joint.

#include <QDialog>

#include <string>

class QPushButton;
class QTextEdit;

namespace veltrik {

class TNoeud;

class TDlg_LijstToegewezenKnopen : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_LijstToegewezenKnopen(QWidget* Parent = nullptr);
    ~TDlg_LijstToegewezenKnopen() override;

    // The joint drawn; not owned.
    TNoeud* Joint = nullptr;

    QWidget* PaintBox1;
    QTextEdit* RichEdit1;
    QPushButton* Button1;
};

// Fills the dialog for the entry with that id; false (after text 726) when no bar end carries it.
bool FillAssignedNodes(TDlg_LijstToegewezenKnopen& Dialog, const std::string& Id);
// Shows the list for the entry with that id modally.
void ShowAssignedNodes(const std::string& Id);

} // namespace veltrik
