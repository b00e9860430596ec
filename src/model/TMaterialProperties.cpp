#include "model/TMaterialProperties.h"

#include "model/TBetonGegevens.h"
#include "model/THoutGegevens.h"
#include "model/TStaalGegevens.h"

namespace veltrik {

std::unique_ptr<TMaterialProperties> CreateMaterialProperties(int kind)
{
    switch (kind) {
    case kMaterialSteel:
        return std::make_unique<TStaalGegevens>();
    case kMaterialConcrete:
        return std::make_unique<TBetonGegevens>();
    case kMaterialTimber:
        return std::make_unique<THoutGegevens>();
    default:
        return nullptr;
    }
}

} // namespace veltrik
