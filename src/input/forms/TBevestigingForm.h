#pragma once
// The program's own confirmation box: a message with "Ja" and "Nee" (or a single "OK"), optionally with
// a check box whose state comes back to the caller.

#include <string>

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace veltrik {

class TBevestigingForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString Tekst READ Tekst WRITE SetTekst)
public:
    explicit TBevestigingForm(QWidget* parent = nullptr);

    QString Tekst() const;
    void SetTekst(const QString& text);

    // mrYes (6), mrNo (7), mrOk (1) with YesNo false, mrCancel (2) when closed another way.
    static int Confirm(const std::string& Caption, const std::string& Text, bool YesNo);
    static int ConfirmWithCheckBox(const std::string& Caption, const std::string& Text, bool YesNo,
                                   const std::string& CheckCaption, bool& Checked);

private:
    static int Run(const std::string& Caption, const std::string& Text, bool YesNo, const std::string* CheckCaption,
                   bool* Checked);

    QLabel* FText = nullptr;
    QCheckBox* FCheck = nullptr;
    QPushButton* FYes = nullptr;
    QPushButton* FNo = nullptr;
    int FNoResult = 7;
};

} // namespace veltrik
