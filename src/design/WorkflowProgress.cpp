#include "design/WorkflowProgress.h"

namespace veltrik {

namespace {

TWorkflowProgressFactory& FactorySlot()
{
    static TWorkflowProgressFactory slot;
    return slot;
}

} // namespace

TWorkflowProgressFactory SetWorkflowProgressFactory(TWorkflowProgressFactory Factory)
{
    return std::exchange(FactorySlot(), std::move(Factory));
}

std::unique_ptr<IWorkflowProgress> CreateWorkflowProgress()
{
    if (FactorySlot())
        if (std::unique_ptr<IWorkflowProgress> made = FactorySlot()())
            return made;
    return std::make_unique<TWorkflowProgressLog>();
}

} // namespace veltrik
