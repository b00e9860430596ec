#pragma once
// Lending the live model to a structure window that is not the active one: the global tables hold only
// the active structure, so a window that must paint or lay out borrows them for that moment. The loan
// stores the active structure and its view state, makes the borrower's structure and view state live, and
// gives everything back when it ends, also when the painting in between throws. Nothing may run an event
// loop while the model is lent.

#include <cstdint>

namespace veltrik {

class TStructureW;

class TLiveModelLoan {
public:
    explicit TLiveModelLoan(TStructureW& Borrower);
    ~TLiveModelLoan();
    TLiveModelLoan(const TLiveModelLoan&) = delete;
    TLiveModelLoan& operator=(const TLiveModelLoan&) = delete;

    // The borrower's structure is live now (false: it was live already, or nothing could be lent).
    bool Borrowed() const { return FPreviousIndex != -1; }
    // The borrower is the active structure's window.
    bool IsActive() const { return FActive; }

private:
    TStructureW& FBorrower;
    int32_t FPreviousIndex = -1;
    bool FActive = false;
};

} // namespace veltrik
