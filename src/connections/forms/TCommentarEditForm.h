#pragma once
// The comment lines of a library entry in a memo, one comment line per memo line.

#include <QDialog>

#include <string>

class QPlainTextEdit;
class QPushButton;

namespace veltrik {

class TCommentarEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TCommentarEditForm(QWidget* Parent = nullptr);
    ~TCommentarEditForm() override;

    void AddLine(const std::string& Text);
    int LineCount() const;
    // Empty outside 0..LineCount()-1.
    std::string GetLine(int Index) const;

    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
};

} // namespace veltrik
