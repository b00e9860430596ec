#pragma once
// The surroundings of the member-check tests: a small test code whose checks return what the test sets
// (or compute plain unity ratios from the prepared position), steel, timber and concrete section records,
// hand-set station forces in the work blocks, and main-window texts that name their number.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ModelTableFixtures.h"
#include "TestEnvironment.h"
#include "analysis/ResultWorkArrays.h"
#include "base/BlockFile.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "codes/SteelCheckRun.h"
#include "codes/SteelResultBlock.h"
#include "codes/TCheckNorm.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"

namespace veltrik::test {

using namespace steelcode;

// Main-window text n reads "<n>"; 264 holds a placeholder.
class TNumberedTextLink : public IMainWindowLink {
public:
    TNumberedTextLink() { FPrevious = SetMainWindowLink(this); }
    ~TNumberedTextLink() override { SetMainWindowLink(FPrevious); }
    TNumberedTextLink(const TNumberedTextLink&) = delete;
    TNumberedTextLink& operator=(const TNumberedTextLink&) = delete;
    std::string GetMessageText(int number) override
    {
        if (number == 264)
            return "check %s";
        return "<" + std::to_string(number) + ">";
    }

private:
    IMainWindowLink* FPrevious;
};

// A check code for the tests. Each check returns Fixed[k] when set, else its rule when set, else -1.
// The default rules are plain unity ratios: check 0 N / (A fyd) in tension, check 2 |My| / (Wel,y fyd),
// check 14 -N / (A fyd) in compression.
class TTestNorm : public TCheckNorm {
public:
    explicit TTestNorm(int32_t Bar) : TCheckNorm(Bar)
    {
        GammaM0 = 1.0;
        GammaM1 = 1.0;
    }
    const char* ClassName() const override { return "TTestNorm"; }

    using TRule = std::function<long double(TTestNorm&)>;
    std::map<int, TRule> Rules;
    std::vector<int> StoredStabilityDetails;

    long double Run(int k)
    {
        if (auto it = Rules.find(k); it != Rules.end())
            return it->second(*this);
        switch (k) {
        case 0:
            return N > 0 ? N / (A * Fyd) : 0.0L;
        case 2:
            return std::fabs(My) / (WelY * Fyd);
        case 14:
            return N < 0 ? -N / (A * Fyd) : 0.0L;
        default:
            return NoSuchCheck;
        }
    }
    long double CheckTension(TCheckDetail&) override { return Run(0); }
    long double CheckCompression(TCheckDetail&) override { return Run(1); }
    long double CheckBendingY(TCheckDetail&) override { return Run(2); }
    long double CheckBendingZ(TCheckDetail&) override { return Run(3); }
    long double CheckShearY(TCheckDetail&) override { return Run(4); }
    long double CheckShearZ(TCheckDetail&) override { return Run(5); }
    long double CheckTorsion(TCheckDetail&) override { return Run(6); }
    long double CheckBendingShearY(TCheckDetail&) override { return Run(7); }
    long double CheckBendingShearZ(TCheckDetail&) override { return Run(8); }
    long double CheckBendingShearAxialY(TCheckDetail&) override { return Run(9); }
    long double CheckBendingShearAxialZ(TCheckDetail&) override { return Run(10); }
    long double CheckBendingAxialY(TCheckDetail&) override { return Run(11); }
    long double CheckBendingAxialZ(TCheckDetail&) override { return Run(12); }
    long double CheckBiaxialBending(TCheckDetail&) override { return Run(13); }
    long double CheckFlexuralBucklingY(TCheckDetail&) override { return Run(14); }
    long double CheckFlexuralBucklingZ(TCheckDetail&) override { return Run(15); }
    long double CheckBucklingBendingY(TCheckDetail&) override { return Run(16); }
    long double CheckBucklingBendingZ(TCheckDetail&) override { return Run(17); }
    long double CheckBucklingBiaxial(TCheckDetail&) override { return Run(18); }
    long double CheckTorsionalStability(TCheckDetail&) override { return Run(19); }
    long double CheckTorsionalFlexuralBuckling(TCheckDetail&) override { return Run(20); }
    long double CheckLateralTorsionalBuckling(TCheckDetail&) override { return Run(21); }
    long double CheckLateralTorsionalBucklingAxial(TCheckDetail&) override { return Run(22); }
    long double CheckLateralTorsionalBucklingBiaxial(TCheckDetail&) override { return Run(23); }
    // The plain rule: a larger ratio governs.
    void KeepGoverning(TCheckDetail&) override
    {
        for (int k = 0; k < CheckCount; ++k)
            if (Ratio[k] > GoverningRatio[k])
                GoverningRatio[k] = Ratio[k];
    }
    void StoreStabilityDetail(int K) override { StoredStabilityDetails.push_back(K); }
    // Each stability re-check index in turn, and what it does to the forces.
    std::vector<int> Rechecks;
    std::function<void(TTestNorm&, int)> OnRecheck;
    void PrepareStabilityRecheck(int K) override
    {
        Rechecks.push_back(K);
        if (OnRecheck)
            OnRecheck(*this, K);
    }
    void SetNationalChoice(int32_t Country, const TEN1993Options& Options) override
    {
        NationalCountry = Country;
        NationalOptions = Options;
    }
    int32_t NationalCountry = -1;
    TEN1993Options NationalOptions;
    void LoadFromStream(BlockFile& F, int32_t Version) override { LoadBaseFromStream(F, Version); }
    void SaveToStream(BlockFile& F, int32_t Version, bool Flag) override { SaveBaseToStream(F, Version, Flag); }
};

inline std::unique_ptr<TCheckNorm> CreateTestNorm(int32_t Bar)
{
    return std::make_unique<TTestNorm>(Bar);
}
inline const TSteelCheckClass TestNormClass{"TTestNorm", &CreateTestNorm};

// Material kinds of the section record.
constexpr int16_t kSteelKind = 1;
constexpr int16_t kConcreteKind = 2;
constexpr int16_t kTimberKind = 3;

inline void PutRecordReal(TFixedSectionRecord& r, size_t offset, double v)
{
    byteimage::PutReal48(r.Bytes, offset, DoubleToReal48(v));
}

// A section whose properties are computed from its dimensions ("@P@" with the compute flag), of the
// given shape and material kind, grade 1, E = 210000 N/mm² and nu = 0.3.
inline TFixedSectionRecord SectionRecord(int16_t shape, std::vector<double> dims, int16_t kind = kSteelKind)
{
    using R = TFixedSectionRecord;
    R r;
    byteimage::PutShortString(r.Bytes, R::kGroupName, R::kGroupNameLength, "@P@");
    r.Bytes[R::kCompute] = 1;
    byteimage::Put(r.Bytes, R::kShape, shape);
    for (size_t k = 0; k < dims.size(); ++k)
        PutRecordReal(r, R::kDimensions + 6 * k, dims[k]);
    byteimage::Put(r.Bytes, R::kSteelGrade, int16_t{1});
    PutRecordReal(r, R::kMaterial + TFixedMaterialRecord::kValues, 210000.0 * 1000);
    PutRecordReal(r, R::kMaterial + TFixedMaterialRecord::kValues + 6, 0.3);
    byteimage::Put(r.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, kind);
    return r;
}

// I 300 x 150 x 7.1 x 10.7 with root radius 15 (IPE 300 proportions).
inline TFixedSectionRecord IpeSection()
{
    return SectionRecord(4, {150, 300, 7.1, 10.7, 15});
}

// A rolled I section (or another shape) with its stored properties in mm (compute flag off) and imposed
// classes: Iy, Wel,y, Wpl,y, i_y, Av,z, Iz, Wel,z, Wpl,z, i_z, Av,y, fabrication kind, It, Iw.
inline TFixedSectionRecord TableRolledI(std::vector<double> dims, double A, std::array<double, 13> props,
                                        uint8_t classY = 1, uint8_t classZ = 1, int16_t shape = 4)
{
    using Rec = TFixedSectionRecord;
    TFixedSectionRecord r = SectionRecord(shape, std::move(dims));
    r.Bytes[Rec::kCompute] = 0;
    byteimage::PutShortString(r.Bytes, Rec::kGroupName, Rec::kGroupNameLength, "HE");
    PutRecordReal(r, Rec::kA, A);
    for (int k = 0; k < 13; ++k)
        PutRecordReal(r, Rec::kProperties + 6 * k, props[static_cast<size_t>(k)]);
    r.Bytes[Rec::kImposedClassY] = classY;
    r.Bytes[Rec::kImposedClassZ] = classZ;
    return r;
}

// HE 200 A of the section tables: A 5383 mm², i_y 82.8, i_z 49.8 mm, W_pl,y 429.5 cm³.
inline TFixedSectionRecord TableHea200(uint8_t classY = 1, uint8_t classZ = 1)
{
    return TableRolledI({200, 190, 6.5, 10, 18}, 5383,
                        {3692e4, 388.6e3, 429.5e3, 82.8, 1808, 1336e4, 133.6e3, 203.8e3, 49.8, 4000, 0, 20.98e4, 108.0e9},
                        classY, classZ);
}

// IPE 300 of the section tables: A 5381 mm², I_z 603.8 cm⁴, I_t 20.12 cm⁴, I_w 125.9 dm⁶, W_pl,y 628.4 cm³;
// fabrication kind Kind.
inline TFixedSectionRecord TableIpe300(uint8_t classY = 1, uint8_t classZ = 1, double Kind = 0)
{
    return TableRolledI({150, 300, 7.1, 10.7, 15}, 5381,
                        {8356e4, 557.1e3, 628.4e3, 124.6, 2568, 603.8e4, 80.5e3, 125.2e3, 33.5, 3210, Kind, 20.12e4,
                         125.9e9},
                        classY, classZ);
}

// Station forces of one bar for the combination being checked: kN and kNm, N positive in tension.
inline void SetStationForce(int32_t bar, int force, int station, double value)
{
    BarWorkBlock(bar)[BarWorkForceBase[force] + station] = value;
}
inline void SetForceAllStations(int32_t bar, int force, double value)
{
    for (int s = 1; s <= StationCount; ++s)
        SetStationForce(bar, force, s, value);
}
inline double StationSectionRatio(int32_t bar, int s)
{
    return BarResultBlock(bar)[659 + s];
}
inline double StationStabilityRatio(int32_t bar, int s)
{
    return BarResultBlock(bar)[670 + s];
}

inline std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of Check's stored form (version 523) in the file Path; Base, when given, receives the size of
// the base part.
inline std::vector<uint8_t> StoredCheckBytes(TCheckNorm& Check, const std::string& Path, int64_t* Base)
{
    BlockFile f;
    f.OpenWrite(Path);
    Check.SaveBaseToStream(f, 523, true);
    if (Base)
        *Base = f.Position();
    f.Close();
    f.OpenWrite(Path);
    Check.SaveToStream(f, 523, true);
    f.Close();
    return FileBytes(Path);
}

// The same in Folder under Name.
inline std::vector<uint8_t> StoredCheckBytes(TCheckNorm& Object, TTempFolder& Folder, const std::string& Name,
                                             int64_t* Base)
{
    return StoredCheckBytes(Object, Folder.File(Name), Base);
}

// Empty tables, S235 as grade 1, the test code as check code 9, no design results.
class CheckFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        ClearSteelDesignResults();
        ResetUnitTable();
        LoadUnitLabels();
        FillSteelGradeRecord("S235", SteelGradeTable[0], 235, 360, 215, 340);
        FCode = SteelCheckCode;
        SteelCheckCode = scEN1993;
        SetSteelCheckClassOverride(scEN1993, &TestNormClass);
    }
    void TearDown() override
    {
        SetSteelCheckClassOverride(scEN1993, nullptr);
        SteelCheckCode = FCode;
        ClearSteelDesignResults();
        FreeResultWorkArrays();
        ResetStructureModel();
    }
    // A bar from (x1, 0, 0) to (x2, 0, 0) with the section.
    static int32_t Bar(int32_t a, int32_t b, const TFixedSectionRecord& section)
    {
        const int32_t bar = AppendBarRecord(a, b);
        BarTable[bar]->Section = section;
        return bar;
    }
    static void AddCombination(const std::string& name, uint8_t limitState = 2)
    {
        auto c = std::make_unique<TCombinatie>();
        c->Name = name;
        c->Kind = 1;
        c->LimitState = limitState;
        CurrentCombinaties->StaticCombinations.push_back(std::move(c));
    }

    TRecordingMessageUi Messages;
    TNumberedTextLink Texts;

private:
    uint8_t FCode = 0;
};

} // namespace veltrik::test
