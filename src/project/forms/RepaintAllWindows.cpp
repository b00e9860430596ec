#include "project/forms/RepaintAllWindows.h"

#include "project/TGeometryCollection.h"

namespace veltrik {

void RepaintAllWindows()
{
    GetGeometryCollection().RepaintAll();
}

} // namespace veltrik
