#include "platform/Desktop.h"

namespace veltrik {

namespace {

class TNoDesktop : public IDesktop {
public:
    int Open(const std::string&) override { return kOpenNoAssociation; }
};

IDesktop* g_Desktop = nullptr;

} // namespace

IDesktop& Desktop()
{
    static TNoDesktop none;
    return g_Desktop ? *g_Desktop : none;
}

IDesktop* SetDesktop(IDesktop* desktop)
{
    IDesktop* previous = g_Desktop;
    g_Desktop = desktop;
    return previous;
}

} // namespace veltrik
