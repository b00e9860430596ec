#include "files/ModelObjectBlock.h"

#include <memory>

#include "model/TAnalyseModel.h"

namespace veltrik {

namespace {

constexpr int kViewCount = 3;

TAnalyseModel& LiveModelObject()
{
    if (!AnalyseModel)
        AnalyseModel = std::make_unique<TAnalyseModel>();
    return *AnalyseModel;
}

} // namespace

struct TModelObjectKeeper::TKept {
    std::unique_ptr<TAnalyseModel> Object;
    bool Aside = false;
};

// Model and project files both carry the load descent and the reinforcement records (the full block);
// only the export to the older single-structure format leaves them out.
void WriteModelObjectBlock(BlockFile& F, bool /*InProject*/)
{
    LiveModelObject().WriteToFile(F, true);
}

int32_t ReadModelObjectBlock(BlockFile& F, int32_t Version)
{
    return LiveModelObject().ReadFromFile(F, Version);
}

void ClearModelObject()
{
    LiveModelObject().Clear(false);
}

void CenterViewsOnNodes()
{
    for (int view = 1; view <= kViewCount; ++view)
        LiveModelObject().CenterViewOnNodes(view);
}

TSectie* SharedSectionOfBar(int32_t bar)
{
    return LiveModelObject().BarSection(bar, false, false);
}

std::vector<int32_t> BarsSharingSection(const TSectie* section)
{
    const TAnalyseModel& model = LiveModelObject();
    const int32_t i = model.SectionNumber(section);
    std::vector<int32_t> bars;
    for (int32_t j = 1; j <= model.SectionBarCount(i); ++j)
        bars.push_back(model.SectionBar(i, j));
    return bars;
}

TModelObjectKeeper::TModelObjectKeeper() : FKept(new TKept) {}

TModelObjectKeeper::~TModelObjectKeeper()
{
    delete FKept;
}

void TModelObjectKeeper::SetAside()
{
    FKept->Object = std::move(AnalyseModel);
    FKept->Aside = true;
    AnalyseModel = std::make_unique<TAnalyseModel>();
}

void TModelObjectKeeper::Restore()
{
    if (!FKept->Aside)
        return;
    AnalyseModel = std::move(FKept->Object);
    FKept->Aside = false;
}

} // namespace veltrik
