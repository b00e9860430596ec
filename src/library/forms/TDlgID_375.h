#pragma once
// "Sektie": one cross-section as a fixed section record, with its shape and ten dimensions, material,
// fabrication kind and steel grade, name, and properties computed from the dimensions or typed. OK stays
// disabled until something changes and closes only when the checks pass; Cancel leaves the record as it
// was, byte for byte.

#include "base/forms/TMyDialog.h"

#include <string>
#include <vector>

#include "library/SectionDialogValues.h"
#include "model/TFixedMaterialRecord.h"
#include "model/TFixedSectionRecord.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class QWidget;

namespace veltrik {

class TShapeSketch;

class TDlgID_375 : public TMyDialog {
    Q_OBJECT
public:
    // Materials: the records of the current material library, in file order.
    TDlgID_375(const TFixedSectionRecord& record, std::vector<TFixedMaterialRecord> materials,
               QWidget* parent = nullptr);

    // The record as the dialog leaves it: the caller's record until a confirmed close.
    const TFixedSectionRecord& EditedRecord() const { return FEditedRecord; }
    int CurrentShape() const { return FCurrentShape; }
    bool DimensionsChanged() const { return FDimensionsChanged; }
    const TShapeDimensions& WorkDimensions() const { return FWorkDimensions; }

protected:
    void done(int result) override;
    // F1: the help of this form.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildDimensionRows();
    QWidget* BuildPropertyFields();
    QWidget* BuildSteelPanel();
    void FormCreate();
    void FillFromRecord();
    void Behandel(int itemNr);
    void SpinEditChange(int axis);
    void EnableOk();

    // Shapes and dimensions.
    void SetVorm();
    void ChooseShape(int listIndex);
    void ShowDimension(int k);
    void DimensionEdited(int itemNr);
    // Properties.
    void RoepBereken(bool steelPanel);
    // Whether a dimension that may not be negative is.
    bool HasNegativeDimension() const;
    void ShowValue(int itemNr, int code, const std::optional<double>& value);
    void ShowProperties();
    void LockProperties();
    void PropertyTyped(int itemNr);
    bool SteelPanelShown() const;
    // Material, fabrication kind, steel grade.
    void FillMaterialChoices();
    void ChooseMaterial(int index);
    bool MaterialIsSteel() const;
    // OK.
    void OkClicked();
    bool DimensionsAreSound();
    // The edit of the dimension row whose value is largest: the properties of an outline grow with it, so a
    // property beyond what a record holds is mended there.
    int LargestDimensionItem() const;
    bool CheckSectionName();
    // The record as a confirmed close writes it; raises EOverflow for a value too large to store.
    TFixedSectionRecord CandidateRecord() const;

    TFixedSectionRecord FEditedRecord;
    std::vector<TFixedMaterialRecord> FMaterials;
    int FCurrentShape = 1;
    TShapeDimensions FWorkDimensions{};
    TShapeProperties FWorkProperties;
    double FWorkG = 0;
    bool FComputeFromDimensions = false;
    TFixedMaterialRecord FCurrentMaterialRecord;
    int FMaterialNumber = 0;
    double FFabricationKind = -1;
    int FSteelGradeNumber = 0;
    std::string FNewSectionName;
    std::string FKeptGroupName;
    bool FDimensionsChanged = false;
    bool FReady = false;
    bool FMayClose = false;
    bool FConfirmed = false;

    QComboBox* FShapeList = nullptr;
    QComboBox* FMaterialList = nullptr;
    QComboBox* FFabricationList = nullptr;
    QComboBox* FGradeList = nullptr;
    QCheckBox* FComputeBox = nullptr;
    QWidget* FSteelPanel = nullptr;
    QSpinBox* FSpinEdit1 = nullptr;
    QSpinBox* FSpinEdit2 = nullptr;
    TShapeSketch* FSketch = nullptr;
};

// Shows the section dialog on Record with the materials of the current material library; true after
// OK, Record then holding the edited section. False without a material library file and after Cancel.
bool OpenSectionDialog(TFixedSectionRecord& Record);

} // namespace veltrik
