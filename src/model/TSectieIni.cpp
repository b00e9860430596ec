// Section definitions in ini form: one key per field; connected sections, old values and a full material
// in ini sections of their own whose names derive from the section's.
#include "model/TSectie.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/BlockFile.h"
#include "base/TMyIniFile.h"
#include "platform/Folders.h"

namespace veltrik {

namespace {

// A definition nests connected sections by name ("S Connection 1 Connection 2"); deeper than any real
// section is taken as a malformed text and not followed.
constexpr int kMaxIniNesting = 64;
// The fewest bytes of ini text one outline point (two "Polygon k X=" lines) and one connected section
// (its "[S Connection k]" header) can take: the counts are bounded by the size of the text.
constexpr int64_t kMinIniPointBytes = 2 * 13;
constexpr int64_t kMinIniSectionBytes = 14;

int64_t IniTextSize(const TMyIniFile& ini)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(ini.FileName(), ec);
    return ec ? 0 : static_cast<int64_t>(size);
}

// A count read from the text: 0 or less reads nothing; more than the text can hold fails as a read past
// its end.
int32_t BoundedCount(int32_t count, const TMyIniFile& ini, int64_t minBytes)
{
    if (count <= 0)
        return 0;
    CheckReadCount(IniTextSize(ini), count, minBytes);
    return count;
}

// Removes the working file when the reading is done, however it ends.
class TTempFileGuard {
public:
    explicit TTempFileGuard(std::string path) : FPath(std::move(path)) {}
    ~TTempFileGuard() { std::remove(FPath.c_str()); }
    TTempFileGuard(const TTempFileGuard&) = delete;
    TTempFileGuard& operator=(const TTempFileGuard&) = delete;

private:
    std::string FPath;
};

} // namespace

void TSectie::ReadFromIni(const std::string& section, TMyIniFile& ini)
{
    ReadFromIniSection(section, ini, 0);
}

void TSectie::ReadFromIniSection(const std::string& S, TMyIniFile& ini, int depth)
{
    auto str = [&](const char* key, std::string& value) { ini.ReadString(S, key, value, ""); };
    auto real = [&](const std::string& key, double fallback = 0) { return ini.ReadFloat(S, key, fallback); };
    auto integer = [&](const char* key, int32_t fallback = 0) { return ini.ReadInteger(S, key, fallback); };

    str("Group", FGroupName);
    str("Section", FName);
    FCompute = ini.ReadBool(S, "Compute", false);
    FShape = static_cast<TSectionShape>(integer("Shape"));
    for (int k = 1; k <= 10; ++k)
        SetDimension(k, real("Size " + std::to_string(k)));
    const char* givenKeys[] = {"IU", "iiU", "IV", "iiV", "G", "A"};
    for (size_t k = 0; k < kGivenValues.size(); ++k)
        this->*kGivenValues[k] = real(givenKeys[k]);
    FSteelGrade = static_cast<int16_t>(integer("Steel"));
    FNotUsed = static_cast<int16_t>(integer("NotUsed"));
    FNotUsed2 = static_cast<int16_t>(integer("NotUsed2"));
    const char* axisKeys[] = {"IY", "WY", "WPLY", "iiY", "AVZ", "IZ", "WZ", "WPLZ", "iiZ", "AVY", "SS", "IT", "IW"};
    for (size_t k = 0; k < kAxisValues.size(); ++k)
        this->*kAxisValues[k] = real(axisKeys[k]);

    std::string materialName;
    str("Material", materialName);
    FMaterial->SetName(materialName);
    for (int k = 1; k <= 4; ++k)
        FMaterial->SetValue(k, real("MaterialValue" + std::to_string(k)));
    FMaterial->SetKind(static_cast<int16_t>(integer("MaterialType")));
    FMaterial->SetYieldStress(real("Flow"));
    FMaterial->SetColor(integer("Color"));

    const int32_t points = BoundedCount(integer("PolygonLength"), ini, kMinIniPointBytes);
    FOutline.resize(static_cast<size_t>(points));
    for (int32_t k = 1; k <= points; ++k) {
        const std::string key = "Polygon " + std::to_string(k);
        FOutline[static_cast<size_t>(k - 1)] = {real(key + " X"), real(key + " Y")};
    }
    FOutlineMade = ini.ReadBool(S, "PolygonIsMade", false);
    FAngle = integer("Angle");
    FMirrored = ini.ReadBool(S, "Mirrored", false);
    FYs = real("Ys");
    FZs = real("Zs");
    FAlpha = real("Alpha");
    FIKsi = real("Iksi");
    FIEta = real("Ieta");
    FMajor = ini.ReadBool(S, "Major", true);
    FOffsetX = real("OffsetX");
    FOffsetY = real("OffsetY");

    const int32_t parts = BoundedCount(integer("LengthConnected"), ini, kMinIniSectionBytes);
    if (depth < kMaxIniNesting) {
        for (int32_t k = 1; k <= parts; ++k) {
            auto part = std::make_unique<TSectie>();
            part->ReadFromIniSection(S + " Connection " + std::to_string(k), ini, depth + 1);
            FConnectedList.push_back(std::move(part));
        }
    }
    str("LibraryName", FLibraryName);
    FSY = real("SY");
    FSZ = real("SZ");
    FIyz = real("Iyz");
    FWyb = real("Wyb");
    FWyo = real("Wyo");
    FWzl = real("Wzl");
    FWzr = real("Wzr");
    FYsa = real("ysa");
    FZsa = real("zsa");
    const char* principalKeys[] = {"WEtaB", "WEtaO", "WKsiB", "WKsiO", "EtaSA", "KsiSA", "WPlEta", "WPlKsi"};
    for (size_t k = 0; k < kPrincipalValues.size(); ++k)
        this->*kPrincipalValues[k] = real(principalKeys[k]);

    // A full material definition replaces what the material keys above gave.
    std::string fullMaterialName;
    ini.ReadString(S + "MAT", "Name", fullMaterialName, "");
    if (!fullMaterialName.empty())
        FMaterial->ReadFromIni(S + "MAT", ini);

    if (ini.ReadBool(S, "OldValuesExist", false) && depth < kMaxIniNesting) {
        if (!FOldValues)
            FOldValues = std::make_unique<TSectie>();
        FOldValues->ReadFromIniSection(S + " Old values", ini, depth + 1);
        if (FOldValues->FMaterial->GetName().empty())
            FOldValues->FMaterial->SetColor(FMaterial->GetColor());
    } else {
        FOldValues.reset();
    }

    FImposedClassY = integer("verplKlY");
    FAceffC = real("AceffC");
    FWeffY = real("WeffY");
    FEMy = real("eMY");
    FAlphaY = real("alphaY", -1);
    FImposedClassZ = integer("verplKlZ");
    FTWM = real("TWM");
    FWeffZ = real("WeffZ");
    FEMz = real("eMZ");
    FAlphaZ = real("alphaZ", -1);
    FThicknessForFy = real("DiktevoorFy", -1);
    FShearCentreY = real("ShearCenterY");
    FShearCentreZ = real("ShearCenterZ");
    FImperfectionFactor = real("ImperfectieFactor");
    FImposedClassN = integer("verplKlN");
}

void TSectie::ReadFromIniText(const std::string& text)
{
    // The definition arrives as one text with its lines separated by tabs. It goes to a private working
    // file (an unpredictable name in the user's own temporary folder), removed once it has been read.
    std::string path;
    try {
        path = MakeTempFile("SectionXML", ".ini");
    } catch (const std::runtime_error&) {
        throw EInOutError(5);
    }
    TTempFileGuard guard(path);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        size_t start = 0;
        while (!text.empty()) {
            const size_t tab = text.find('\t', start);
            out << text.substr(start, tab == std::string::npos ? std::string::npos : tab - start) << '\n';
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        out.close();
        if (!out)
            throw EInOutError(kDiskFull);
    }
    // Numbers in the definition are written with a point, which is how the ini reader takes them whatever
    // the user's own decimal separator.
    TMyIniFile ini(path);
    ReadFromIni("Section 1", ini);
}

} // namespace veltrik
