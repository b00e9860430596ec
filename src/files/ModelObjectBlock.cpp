#include "files/ModelObjectBlock.h"

#include "base/BlockFile.h"
#include "base/Pending.h"
#include "files/ModelBlock.h"

namespace veltrik {

struct TModelObjectKeeper::TKept {};

void WriteModelObjectBlock(BlockFile&, bool)
{
    VELTRIK_PENDING("the model object's block");
    throw EModelBlockError("The model object's block cannot be written in this build.");
}

int32_t ReadModelObjectBlock(BlockFile&, int32_t)
{
    VELTRIK_PENDING("the model object's block");
    throw EModelBlockError("The model object's block cannot be read in this build.");
}

void ClearModelObject() {}
void CenterViewsOnNodes() {}
TSectie* SharedSectionOfBar(int32_t) { return nullptr; }
std::vector<int32_t> BarsSharingSection(const TSectie*) { return {}; }

TModelObjectKeeper::TModelObjectKeeper() : FKept(new TKept) {}
TModelObjectKeeper::~TModelObjectKeeper() { delete FKept; }
void TModelObjectKeeper::SetAside() {}
void TModelObjectKeeper::Restore() {}

}  // namespace veltrik
