#include "base/MainWindowLink.h"

namespace veltrik {

namespace {
IMainWindowLink* g_Link = nullptr;
IMainWindowLink& Silent()
{
    static IMainWindowLink link;
    return link;
}
}  // namespace

IMainWindowLink& MainWindowLink() { return g_Link ? *g_Link : Silent(); }

IMainWindowLink* SetMainWindowLink(IMainWindowLink* link)
{
    IMainWindowLink* previous = g_Link;
    g_Link = link;
    return previous;
}

}  // namespace veltrik
