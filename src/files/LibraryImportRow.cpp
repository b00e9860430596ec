#include "files/LibraryImportRow.h"

#include <array>

#include "files/ModelMaterials.h"
#include "library/LibraryFiles.h"
#include "library/SectionDialogValues.h"
#include "model/AsciiText.h"
#include "model/ByteImage.h"
#include "model/LibraryTextForm.h"
#include "model/ModelBlockSettings.h"
#include "model/ShapeProperties.h"
#include "model/TMateriaal.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/TSectie.h"
#include "platform/IoError.h"

namespace veltrik {

namespace {

using R = TFixedMaterialRecord;
constexpr int16_t kSteel = 1;
// Columns 38 to 60 are read and not used.
constexpr int kUnusedColumns = 23;
// Area below which the line's values are taken as missing and the section is computed.
constexpr double kMissingArea = 1e-5;

std::string RecordName(const TFixedMaterialRecord& record)
{
    return byteimage::GetShortString(record.Bytes, R::kName, R::kNameLength);
}

bool MaterialListHasName(const std::string& name)
{
    for (const auto& record : MaterialRecordList)
        if (SameTextAscii(RecordName(record), name))
            return true;
    return false;
}

std::string NextField(std::string& line)
{
    std::string field;
    CutTabField(line, field);
    return field;
}

double NextNumberOrZero(std::string& line)
{
    return TextToFloatOrZero(NextField(line));
}

} // namespace

void ResolveImportMaterial(std::string& name, int& grade, double& fabricationKind, TFixedMaterialRecord& record,
                           bool& found)
{
    found = false;
    bool listed = false;
    if (EnsureMaterialLibraryFile()) {
        try {
            ReadMaterialRecords(MaterialLibraryFileName);
            listed = true;
        } catch (const EInOutError&) {
            // An unreadable library lists nothing: every material is reported.
        }
    }
    // Without records there is no first record to fall back on: the line's own values stay.
    if (listed && !MaterialRecordList.empty()) {
        if (!MaterialListHasName(name))
            for (const std::string& word : TMateriaalBibliotheek::MaterialWordRow(name))
                if (MaterialListHasName(word))
                    name = word;
        record = MaterialRecordList.front();
        for (const auto& candidate : MaterialRecordList) {
            if (SameTextAscii(RecordName(candidate), name)) {
                record = candidate;
                found = true;
            }
        }
    }
    FreeMaterialRecords();
    if (byteimage::Get<int16_t>(record.Bytes, R::kKind) == kSteel) {
        if (fabricationKind < 0)
            fabricationKind = 0;
        if (grade < 1)
            grade = SteelDesignSettings.DefaultSteelGrade;
    } else {
        fabricationKind = -1;
        grade = 0;
    }
}

bool ImportSectionRow(const std::string& text, TSectie& section, bool checkOnly)
{
    std::string line = text;
    section.SetGroupName(NextField(line));
    section.SetName(NextField(line));
    section.SetShape(static_cast<TSectionShape>(TextToIntOrZero(NextField(line))));
    for (int k = 1; k <= 10; ++k)
        section.SetSize(k, NextNumberOrZero(line));
    // A line that ends after the dimensions asks for computed values.
    bool compute = line.empty() ? true : IsTrueText(NextField(line));
    section.SetIU(NextNumberOrZero(line));
    section.SetIiU(NextNumberOrZero(line));
    section.SetIV(NextNumberOrZero(line));
    section.SetIiV(NextNumberOrZero(line));
    section.SetG(NextNumberOrZero(line));
    section.SetArea(NextNumberOrZero(line));
    section.SetSteelGrade(static_cast<int16_t>(TextToIntOrZero(NextField(line))));
    section.SetIy(NextNumberOrZero(line));
    section.SetWy(NextNumberOrZero(line));
    section.SetWplY(NextNumberOrZero(line));
    section.SetIiY(NextNumberOrZero(line));
    section.SetAVZ(NextNumberOrZero(line));
    section.SetIz(NextNumberOrZero(line));
    section.SetWz(NextNumberOrZero(line));
    section.SetWplZ(NextNumberOrZero(line));
    section.SetIiZ(NextNumberOrZero(line));
    section.SetAVY(NextNumberOrZero(line));
    section.SetSS(NextNumberOrZero(line));
    section.SetIT(NextNumberOrZero(line));
    section.SetIW(NextNumberOrZero(line));
    if (section.GetArea() < kMissingArea)
        compute = true;
    std::string materialName = NextField(line);

    if (checkOnly) {
        section.SetGroupName("");
        int grade = section.GetSteelGrade();
        double fabricationKind = section.GetSS();
        TFixedMaterialRecord record = section.GetMaterial().ToFixedRecord();
        bool found = false;
        ResolveImportMaterial(materialName, grade, fabricationKind, record, found);
        if (!found)
            section.SetGroupName(materialName);
        return true;
    }

    NextField(line); // the outline flag: an outline is made for shape 12
    section.SetOutlineMade(section.GetShape() == shape::kUserPolygon);
    section.SetMirrored(IsTrueText(NextField(line)));
    for (int k = 0; k < kUnusedColumns; ++k)
        NextField(line);
    // These thirteen take the plain parsers: an empty field is an error here.
    section.SetImposedClassY(TextToInt(NextField(line)));
    section.SetImposedClassZ(TextToInt(NextField(line)));
    section.SetAceffC(TextToFloat(NextField(line)));
    section.SetWeffY(TextToFloat(NextField(line)));
    section.SetEMy(TextToFloat(NextField(line)));
    section.SetAlphaY(TextToFloat(NextField(line)));
    section.SetTWM(TextToFloat(NextField(line)));
    section.SetWeffZ(TextToFloat(NextField(line)));
    section.SetEMz(TextToFloat(NextField(line)));
    section.SetAlphaZ(TextToFloat(NextField(line)));
    section.SetShearCentreY(TextToFloat(NextField(line)));
    section.SetShearCentreZ(TextToFloat(NextField(line)));
    section.SetThicknessForFy(TextToFloat(NextField(line)));

    TFixedSectionRecord fixed = section.ToFixedRecord();
    using S = TFixedSectionRecord;
    int grade = byteimage::Get<int16_t>(fixed.Bytes, S::kSteelGrade);
    double fabricationKind = section.GetSS();
    TFixedMaterialRecord material;
    std::copy_n(fixed.Bytes.begin() + S::kMaterial, R::kSize, material.Bytes.begin());
    bool found = false;
    ResolveImportMaterial(materialName, grade, fabricationKind, material, found);
    std::copy_n(material.Bytes.begin(), R::kSize, fixed.Bytes.begin() + S::kMaterial);
    byteimage::Put(fixed.Bytes, S::kSteelGrade, static_cast<int16_t>(grade));
    section.FromFixedRecord(fixed);
    section.SetSS(fabricationKind);
    section.SetCompute(compute);
    if (compute) {
        TShapeDimensionValues dims{};
        for (int k = 1; k <= 10; ++k)
            dims[static_cast<size_t>(k - 1)] = section.GetDimension(k);
        const TShapeProperties p = ComputeShapeProperties(section.GetShape(), dims, false, 0, 1);
        TakeShapeProperties(section, p);
        // G in kN/m from the unit weight (kN/m3) and A (mm2), as the section holds it.
        TMateriaal materialObject;
        materialObject.FromFixedRecord(material, true);
        section.SetG(materialObject.GetValue(3) * p.A);
    }
    // A computed property beyond the six-byte real would only fail when the library is saved: the
    // record is made now, so that the line is refused by the import (EOverflow).
    (void)section.ToFixedRecord();
    return true;
}

} // namespace veltrik
