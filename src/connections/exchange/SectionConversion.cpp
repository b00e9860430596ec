#include "connections/exchange/SectionConversion.h"

#include <cmath>

#include "base/Streams.h"
#include "connections/exchange/JointConversion.h"
#include "connections/exchange/MaterialConversion.h"
#include "connections/exchange/TSection.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "platform/Folders.h"
#include "platform/IoError.h"

namespace veltrik {

namespace {

constexpr int32_t kOtherShape = 99;
constexpr double kLibraryTolerance = 0.0001;
constexpr int kOutlineSegments = 8;

// Per shape that crosses: the program dimension behind each exchange dimension (going out), and the
// exchange dimension behind each program dimension (coming back; 0: the dimension becomes 0). The
// exchange repeats some values (the height of an I again as dimension 6); they are not read back.
struct TShapeMap {
    int32_t Shape;
    int Out[8];  // exchange k+1 <- program Out[k]; 0 ends
    int Back[10]; // program j+1 <- exchange Back[j]; 0 gives 0
};

constexpr TShapeMap kShapeMaps[] = {
    {shape::kIorH, {1, 2, 3, 4, 5, 2, 0, 0}, {1, 2, 3, 4, 5, 0, 0, 0, 0, 0}},
    {shape::kAngle, {1, 2, 3, 4, 5, 2, 0, 0}, {1, 2, 3, 4, 5, 0, 0, 0, 0, 0}},
    {shape::kRectangularHollowSharp, {1, 2, 3, 4, 2, 0, 0, 0}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}},
    {shape::kCircularHollow, {1, 2, 1, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
    {shape::kRectangularHollowRounded, {1, 2, 4, 3, 5, 8, 2, 1}, {1, 2, 4, 3, 5, 0, 0, 6, 0, 0}},
};

const TShapeMap* FindShapeMap(int32_t Shape)
{
    for (const TShapeMap& m : kShapeMaps)
        if (m.Shape == Shape)
            return &m;
    return nullptr;
}

// Shape and dimensions 1..10 of Sectie from the exchange section by the map; false (nothing set) for a
// shape that does not cross.
bool SetShapeFromExchange(const TSection& Section, TSectie& Sectie)
{
    const TShapeMap* map = FindShapeMap(Section.GetSectionType());
    if (!map)
        return false;
    Sectie.SetShape(static_cast<TSectionShape>(map->Shape));
    for (int j = 0; j < 10; ++j)
        Sectie.SetDimension(j + 1, map->Back[j] > 0 ? Section.GetDimension(map->Back[j]) : 0.0);
    return true;
}

bool SameShapeAndDimensions(const TSectie& A, const TSectie& B)
{
    if (A.GetShape() != B.GetShape())
        return false;
    for (int k = 1; k <= 10; ++k)
        if (!(std::fabs(A.GetDimension(k) - B.GetDimension(k)) < kLibraryTolerance))
            return false;
    return true;
}

} // namespace

void ConvertSectieToSection(const TSectie& Sectie, TSection& Section)
{
    Section.Clear();
    Section.SetGroupName(Sectie.GetGroupName());
    Section.SetSectionName(Sectie.GetName());
    const TShapeMap* map = FindShapeMap(Sectie.GetShape());
    if (map) {
        Section.SetSectionType(map->Shape);
        for (int k = 0; k < 8 && map->Out[k] > 0; ++k)
            Section.SetDimension(k + 1, Sectie.GetDimension(map->Out[k]));
    } else {
        Section.SetSectionType(kOtherShape);
    }
    Section.ComputeProperties();
}

void ConvertSectionToSectie(const TSection& Section, TSectie& Sectie)
{
    if (FindSectionInSteelLibrary(Section, Sectie))
        return;
    Sectie.SetCompute(true);
    Sectie.SetGroupName(Section.GetGroupName());
    Sectie.SetName(Section.GetSectionName());
    if (SetShapeFromExchange(Section, Sectie))
        // The outline the section held belongs to its former dimensions.
        Sectie.BuildOutline(true, kOutlineSegments, false, false);
    else
        Sectie.SetShape(shape::kUserPolygon);
    Sectie.ComputeProperties(true, true, true, true, true, -1);
}

bool FindSectionInSteelLibrary(const TSection& Section, TSectie& Sectie)
{
    TSectie wanted;
    for (int k = 1; k <= 10; ++k)
        wanted.SetDimension(k, 0);
    if (!SetShapeFromExchange(Section, wanted))
        wanted.SetShape(kOtherShape);

    const std::string fileName = ProgramFolder() + "STEEL.TVS";
    TSektieBibliotheek library(1);
    try {
        // Read-only: a program folder without write permission still serves its library.
        TSBibFileStream stream(fileName, TMyFileStream::fmOpenRead);
        library.ReadStream(stream);
    } catch (const EInOutError& e) {
        throw EJointConversion("The steel section library " + fileName + " cannot be read: " + e.what());
    }
    for (int g = 1; g <= library.GetGroupCount(); ++g) {
        for (int s = 1; s <= library.GetSectionCount(g); ++s) {
            const TSectie* candidate = library.GetSection(g, s);
            if (candidate && SameShapeAndDimensions(*candidate, wanted)) {
                Sectie.Assign(candidate);
                return true;
            }
        }
    }
    return false;
}

std::string GetUserSectionLibraryPath()
{
    const std::string folder = GetConnectionDataFolder();
    if (folder.empty())
        return {};
    return folder + "User_SectionLibrary.mdb";
}

} // namespace veltrik
