#pragma once
// The material of a section: a name, four elastic and physical values, a kind, a yield stress, a strength
// and a display colour, with the further tables, values, flags and property record of its kind that the
// section-library module keeps. Stored as the material record (stream or block file), as the 52-byte fixed
// record and as the packed record of old library files.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/TFixedMaterialRecord.h"
#include "model/TMaterialProperties.h"
#include "model/TRecordBuild.h"

namespace veltrik {

class BlockFile;
class TStream;
class TRecordReader;
class TRecordWriter;
class TMateriaalBibliotheek;
class TMyIniFile;

struct TValuePair {
    double X = 0;
    double Y = 0;
    bool operator==(const TValuePair&) const = default;
};

class TMateriaal {
public:
    TMateriaal();
    ~TMateriaal();
    TMateriaal(const TMateriaal&) = delete;
    TMateriaal& operator=(const TMateriaal&) = delete;

    // Copies everything, the property record as a new record of the copied kind.
    void Assign(const TMateriaal& source);

    // Values 1 modulus of elasticity (N/mm2), 2 Poisson's ratio, 3 density, 4 thermal expansion.
    // GetValue of any other index raises "Invalid parameter"; SetValue ignores it.
    double GetValue(int i) const;
    void SetValue(int i, double value);
    const std::string& GetName() const { return FName; }
    void SetName(const std::string& name) { FName = name; }
    int16_t GetKind() const { return FKind; }
    // A change of kind gives the material a default property record of the new kind (none for kinds other
    // than steel, concrete and timber), so that the record stored with the material always fits its kind.
    // The flag has no effect.
    void SetKind(int16_t kind, bool flag = false);
    double GetYieldStress() const { return FYieldStress; }
    void SetYieldStress(double value) { FYieldStress = value; }
    int32_t GetColor() const { return FColour; }
    void SetColor(int32_t colour) { FColour = colour; }
    double GetStrength() const { return FStrength; }
    void SetStrength(double value) { FStrength = value; }

    // The further data of the section-library module.
    std::vector<TValuePair>& PairTable(int k) { return FPairTables[static_cast<size_t>(k - 1)]; }
    const std::vector<TValuePair>& PairTable(int k) const { return FPairTables[static_cast<size_t>(k - 1)]; }
    double& MaterialValueA() { return FValueA; }
    double& MaterialValueB() { return FValueB; }
    int32_t& MaterialCode() { return FCode; }
    uint8_t& MaterialFlagA() { return FFlagA; }
    uint8_t& MaterialFlagC() { return FFlagC; }
    uint8_t& MaterialFlagD() { return FFlagD; }
    std::string& MaterialLabel() { return FLabel; }
    // The property record of the material's kind, or nullptr.
    TMaterialProperties* Properties() const { return FProperties.get(); }

    bool IsEqualTo(const TMateriaal& other, bool ignoreName) const;
    bool MatchesWithinTolerance(const TMateriaal& other, double percent) const;
    // A material whose name begins with "_" marks a hole: its part is subtracted from a composite section.
    bool IsHole() const { return !FName.empty() && FName.front() == '_'; }
    // The solid parts of a composite section span its extents; holes lie inside them.
    bool TakesPartInExtent() const { return !IsHole(); }

    // The material record. With a library that has an entry for the material, the stream writer stores a
    // reference to that entry; the block-file writer always stores the material in full.
    void WriteToStream(TStream& stream, const TMateriaalBibliotheek* library,
                       TRecordBuild build = TRecordBuild::Program) const;
    void ReadFromStream(TStream& stream, const TMateriaalBibliotheek* library);
    void WriteToFile(BlockFile& file, TRecordBuild build = TRecordBuild::Program) const;
    void ReadFromFile(BlockFile& file);
    void WriteRecord(TRecordWriter& writer, const TMateriaalBibliotheek* library, TRecordBuild build) const;
    void ReadRecord(TRecordReader& reader, const TMateriaalBibliotheek* library);

    TFixedMaterialRecord ToFixedRecord() const;
    // KeepColour false (material-library records): colour and the module's further values by kind.
    void FromFixedRecord(const TFixedMaterialRecord& record, bool keepColour);
    // The packed material of old library files: name (21 bytes), four six-byte reals, kind (int16).
    void ReadPackedFixedRecord(TStream& stream);
    void ReadPackedFixedRecord(TRecordReader& reader);

    // A full material definition in an ini section.
    void ReadFromIni(const std::string& section, TMyIniFile& ini);

private:
    void WriteShortForm(TRecordWriter& writer, int32_t version, int32_t index) const;

    std::string FName;
    std::array<double, 4> FValues{3.05e7, 0.2, 2.4516625e10, 1e-5};
    int16_t FKind = kMaterialConcrete;
    double FYieldStress = 1;
    double FStrength = 0;
    int32_t FColour = 0;
    std::array<std::vector<TValuePair>, 3> FPairTables;
    double FValueA = 1;
    double FValueB = 100;
    int32_t FCode = 9;
    uint8_t FFlagA = 1;
    uint8_t FFlagB = 1;
    std::unique_ptr<TMaterialProperties> FProperties;
    std::string FLabel;
    uint8_t FFlagC = 0;
    uint8_t FFlagD = 0;
};

// The packed material of old library files (47 bytes) as a fixed record image.
TFixedMaterialRecord ReadPackedMaterialImage(TRecordReader& reader);
void WritePackedMaterialImage(TRecordWriter& writer, const TFixedMaterialRecord& record);

// "[" + the text of the material's kind + "] " + its name.
std::string FormatMaterialCaption(const TMateriaal& material, const std::string& steelText,
                                  const std::string& concreteText, const std::string& timberText,
                                  const std::string& otherText);

// The material-version retry: a model that fails to read is read again with the material records taken as
// one version older or newer than they say (101 when the last one read was 100, else 100).
void SetMaterialVersionRetry(bool on);
bool IsMaterialVersionRetry();
// Start-up state (retry off, nothing read yet); for tests.
void ResetMaterialVersionRetry();

} // namespace veltrik
