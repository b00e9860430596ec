#include "connections/exchange/WeldConversion.h"

#include <cmath>
#include <memory>
#include <string>

#include "connections/exchange/JointConversion.h"
#include "connections/exchange/TDLL_Welds.h"
#include "connections/model/TMemberLoads.h"

namespace veltrik {

void SetWeldFromGroup(TDLL_Welds& Welds, int32_t Index, const TGroupeSoudure& Group, int32_t N)
{
    if (N < 1 || N > Group.WeldCount())
        throw EJointConversion("A weld group holds " + std::to_string(Group.WeldCount()) + " welds where " +
                               std::to_string(N) + " are needed.");
    const TSoudure& w = *Group.GetWeld(N - 1);
    Welds.SetWeld(Index, w.GetDimension(0), w.GetDimension(1), w.GetDimension(2), w.GetThroat());
}

void SetWeldThroat(TDLL_Welds& Welds, int32_t Index, double Throat)
{
    Welds.SetWeld(Index, 0, 0, 0, Throat);
}

void SetWeldsFromGroup(TDLL_Welds& Welds, int32_t WeldsType, int32_t Count, const TGroupeSoudure& Group)
{
    Welds.SetWeldsType(WeldsType);
    for (int32_t i = 1; i <= Count; ++i)
        SetWeldFromGroup(Welds, i, Group, i);
}

void AddWeldFromExchange(TGroupeSoudure& Group, const TDLL_Welds& Welds, int32_t Index)
{
    auto weld = std::make_unique<TSoudure>();
    weld->SetThroat(Welds.Throat(Index));
    weld->AddDimension(Welds.DistanceBegin(Index));
    weld->AddDimension(Welds.Length(Index));
    weld->AddDimension(Welds.DistanceEnd(Index));
    Group.AddWeld(std::move(weld));
}

int32_t WeldSizeFromExchange(const TDLL_Welds& Welds, int32_t Index)
{
    return static_cast<int32_t>(std::nearbyint(Welds.Throat(Index)));
}

} // namespace veltrik
