#include "connections/exchange/MaterialConversion.h"

#include <cctype>

#include "base/MathHelpers.h"
#include "connections/exchange/TMaterial.h"
#include "model/TMateriaal.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr double kEquivalenceTolerance = 0.001;
// The library gives densities in kg/m³, the model's materials hold them in kg/mm³.
constexpr double kModelDensityPerLibraryDensity = 1e-9;

TConnectionDataFolderReader& FolderReader()
{
    static TConnectionDataFolderReader reader;
    return reader;
}

bool SameNameAnyCase(const std::string& A, const std::string& B)
{
    if (A.size() != B.size())
        return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(A[i])) != std::toupper(static_cast<unsigned char>(B[i])))
            return false;
    return true;
}

// The first equivalent library material of the type, copied into Material; else the library's default
// of the type (or the built-in one) with Message.
void TakeEquivalentFromLibrary(const TMateriaal& Materiaal, TMaterial& Material, int32_t Type,
                               const char* Message)
{
    TMaterialList library;
    GiveAllMaterialsFromLibrary(GetUserMaterialLibraryPath(), library);
    for (const auto& m : library) {
        if (m->GetMaterialType() == Type && IsEquivalentMaterial(*m, Materiaal)) {
            Material.Assign(*m, true);
            return;
        }
    }
    Material.SetFromLibraryOrDefault(Type, GetUserMaterialLibraryPath(), true);
    ShowMessage(Message);
}

} // namespace

TConnectionDataFolderReader SetConnectionDataFolderReader(TConnectionDataFolderReader Reader)
{
    TConnectionDataFolderReader previous = std::move(FolderReader());
    FolderReader() = std::move(Reader);
    return previous;
}

std::string GetConnectionDataFolder()
{
    return FolderReader() ? FolderReader()() : std::string();
}

std::string GetUserMaterialLibraryPath()
{
    const std::string folder = GetConnectionDataFolder();
    if (folder.empty())
        return {};
    return folder + "User_Material_Library.mvm";
}

bool IsEquivalentMaterial(const TMaterial& Library, const TMateriaal& Model)
{
    if (SameNameAnyCase(Library.GetName(), Model.GetName()))
        return true;
    if (!SameWithin(Library.GetYoungModulus(), Model.GetValue(1), kEquivalenceTolerance))
        return false;
    const double strength = Library.GetMaterialType() == kExchangeConcrete ? Library.GetConcreteFck(1, 0)
                                                                           : Library.GetFy(1, 0);
    return SameWithin(strength, Model.GetYieldStress(), kEquivalenceTolerance);
}

void ConvertMateriaalToMaterial(const TMateriaal& Materiaal, TMaterial& Material)
{
    switch (Materiaal.GetKind()) {
    case kMaterialSteel:
        TakeEquivalentFromLibrary(Materiaal, Material, kExchangeSteel,
                                  "Quenbol does not find a equivalent material in the new material library. "
                                  "The material was been modified.");
        return;
    case kMaterialConcrete:
        TakeEquivalentFromLibrary(Materiaal, Material, kExchangeConcrete,
                                  "Quenbol does not find an equivalent material in the new material library. "
                                  "The material has been modified.");
        return;
    default:
        Material.SetFromLibraryOrDefault(kExchangeSteel, GetUserMaterialLibraryPath(), true);
        return;
    }
}

void ConvertMaterialToMateriaal(const TMaterial& Material, TMateriaal& Materiaal)
{
    Materiaal.SetName(Material.GetName());
    if (Material.GetMaterialType() == kExchangeSteel) {
        Materiaal.SetKind(kMaterialSteel);
        Materiaal.SetYieldStress(Material.GetFy(1, 0));
        Materiaal.SetStrength(Material.GetFu(1, 0));
    } else if (Material.GetMaterialType() == kExchangeConcrete) {
        Materiaal.SetKind(kMaterialConcrete);
    }
    Materiaal.SetValue(1, Material.GetYoungModulus());
    Materiaal.SetValue(2, Material.GetPoissonRatio());
    Materiaal.SetValue(3, Material.GetDensity() * kModelDensityPerLibraryDensity);
    Materiaal.SetValue(4, Material.GetThermDilatationCoeff());
}

} // namespace veltrik
