#include "connections/exchange/ExchangeProblems.h"

#include "platform/Messages.h"

namespace veltrik {

namespace {
// The innermost open scope; constant-initialised, so nothing runs before main.
thread_local TExchangeProblemScope* gInnermost = nullptr;
} // namespace

TExchangeProblemScope::TExchangeProblemScope() : FOuter(gInnermost)
{
    gInnermost = this;
}

TExchangeProblemScope::~TExchangeProblemScope()
{
    gInnermost = FOuter;
}

void ShowExchangeProblem(const std::string& Text)
{
    for (TExchangeProblemScope* s = gInnermost; s; s = s->FOuter)
        ++s->FCount;
    ShowMessage(Text);
}

void ShowExchangeWriteProblem(const char* ClassName)
{
    ShowExchangeProblem(std::string("Problem to write ") + ClassName + " in XML document");
}

void ShowExchangeReadProblem(const char* ClassName)
{
    ShowExchangeProblem(std::string("Problem to read ") + ClassName + " in XML document");
}

} // namespace veltrik
