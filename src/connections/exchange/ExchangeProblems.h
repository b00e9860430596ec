#pragma once
// The failures of the exchange classes. Each class catches what goes wrong while it writes or reads
// itself, shows its message and returns normally, so that the rest of the document still gets written or
// read. A message alone does not tell the caller that the document is incomplete: every message shown here
// is also counted by the innermost TExchangeProblemScope, through which the joint's write and read report
// a document that must not be saved or taken over.

#include <string>

namespace veltrik {

// "Problem to write <class> in XML document" and "Problem to read <class> in XML document".
void ShowExchangeWriteProblem(const char* ClassName);
void ShowExchangeReadProblem(const char* ClassName);
// Any other message of an exchange class's catch ("Problem in TSection.Assign").
void ShowExchangeProblem(const std::string& Text);

// Counts the exchange problems shown while it lives (on this thread); scopes nest, and a problem counts in
// every scope open at the time.
class TExchangeProblemScope {
public:
    TExchangeProblemScope();
    ~TExchangeProblemScope();
    TExchangeProblemScope(const TExchangeProblemScope&) = delete;
    TExchangeProblemScope& operator=(const TExchangeProblemScope&) = delete;

    int Count() const { return FCount; }
    bool Clean() const { return FCount == 0; }

private:
    friend void ShowExchangeProblem(const std::string& Text);
    TExchangeProblemScope* FOuter;
    int FCount = 0;
};

} // namespace veltrik
