#pragma once
// "Een structuur kopiëren": which structure to copy, where the copy goes in the project's list and its
// name. The new entry travels through the list; the other structures keep their order.

#include <QDialog>

class QComboBox;
class QKeyEvent;
class QListWidget;
class QLineEdit;
class QToolButton;

namespace veltrik {

class TGeometryCollection;

class TdlghqxCopy : public QDialog {
    Q_OBJECT
public:
    explicit TdlghqxCopy(QWidget* Parent = nullptr);
    void SetCollection(TGeometryCollection* Collection);
    // OK: the copy is made (the dialog then closes).
    void Button1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ListBox1Click(int Clicked);

    QComboBox* ComboBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    // "?": the help of this dialog, shown only where help exists in the current language; F1 does the same.
    QToolButton* SBHelp = nullptr;
    int NewPosition = 0;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Edit1Change();
    void UpdateArrows();
    void SetEntry(int Row, const QString& Text);
    TGeometryCollection* FCollection = nullptr;
};

} // namespace veltrik
