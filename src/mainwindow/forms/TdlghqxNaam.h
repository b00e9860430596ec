#pragma once
// "De structuur een naam geven": the name of the active structure.

#include <QDialog>
#include <string>

class QLineEdit;

namespace veltrik {

class TdlghqxNaam : public QDialog {
    Q_OBJECT
public:
    explicit TdlghqxNaam(QWidget* Parent = nullptr);
    void SetStructureName(const std::string& Name);
    // The edited name; an empty edit is first filled with the default structure name.
    void GetStructureName(std::string& Name);
    QLineEdit* Edit1 = nullptr;
};

// The default name of a structure: text 15001 of the language table.
std::string DefaultCopyName();

} // namespace veltrik
