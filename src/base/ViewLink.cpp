#include "base/ViewLink.h"

namespace veltrik {

namespace {
IViewLink* g_Link = nullptr;
IViewLink& Silent()
{
    static IViewLink link;
    return link;
}
} // namespace

IViewLink& ViewLink()
{
    return g_Link ? *g_Link : Silent();
}

IViewLink* SetViewLink(IViewLink* link)
{
    IViewLink* previous = g_Link;
    g_Link = link;
    return previous;
}

} // namespace veltrik
