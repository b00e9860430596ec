#include "analysis/EigenmodeQuestions.h"

#include <optional>

namespace veltrik {

namespace {
int Scopes = 0;
std::optional<TEigenvalueAnswers> Kept;
} // namespace

TEigenmodeQuestionsOnce::TEigenmodeQuestionsOnce() { ++Scopes; }

TEigenmodeQuestionsOnce::~TEigenmodeQuestionsOnce()
{
    if (--Scopes == 0)
        Kept.reset();
}

const TEigenvalueAnswers* KeptEigenvalueAnswers() { return Kept ? &*Kept : nullptr; }

void KeepEigenvalueAnswers(const TEigenvalueAnswers& Answers)
{
    if (Scopes > 0 && !Kept)
        Kept = Answers;
}

} // namespace veltrik
