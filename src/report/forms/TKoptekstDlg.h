#pragma once
// The header and footer text dialog: any number of lines, each with a left, a middle and a right part
// (three memos, line i of each belonging to stored line i), into which the user inserts the codes of the
// date, the page number and the file name. A stored line is left + "&[->]" + middle + "&[->]" + right.

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace veltrik {

// The three memos' lines of stored Lines: parts a line lacks are empty, and empty lines at the end of each
// memo are dropped.
std::array<std::vector<std::string>, 3> SplitHeaderFooterLines(const std::vector<std::string>& Lines);
// The stored lines of three memos: as many as the longest memo, both separators always written.
std::vector<std::string> JoinHeaderFooterLines(const std::array<std::vector<std::string>, 3>& Memos);
// The page code for a start-number text: "&[Page" + four digits + "]"; no number, a negative one or one
// above 9999 gives 0000.
std::string PageNumberCode(const std::string& StartText);

class TKoptekstDlg : public QDialog {
    Q_OBJECT
public:
    explicit TKoptekstDlg(QWidget* parent = nullptr);

    // Mode 1 header, 2 footer.
    void LoadLines(int Mode, const std::vector<std::string>& Lines);
    std::vector<std::string> SaveLines() const;
    // Puts Code at the caret of the memo that has the focus (none: nothing), the caret after it.
    void InsertCode(const std::string& Code);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetCaptionByMode();

    int FMode = 1;
    std::array<QPlainTextEdit*, 3> FMemos{};
    QLineEdit* FStart = nullptr;
    QCheckBox* FWithoutPath = nullptr;
};

} // namespace veltrik
