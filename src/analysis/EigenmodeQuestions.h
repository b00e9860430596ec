#pragma once
// One command that analyses the structure again and again (a design run, its buckling lengths, an
// optimisation) asks the engineer the eigenvalue parameters of the eigenmode runs once: while a
// TEigenmodeQuestionsOnce lives, the answers of the first form shown are kept, and every later eigenmode run
// takes them without showing the form again. Nested ones share the outermost's answers, which go with it.

#include <cstdint>

namespace veltrik {

struct TEigenvalueAnswers {
    int32_t ModeCount = 0;
    int32_t MaxIterations = 0;
    double Accuracy = 0.0;
    double ModalDamping = 0.0; // a fraction
};

class TEigenmodeQuestionsOnce {
public:
    TEigenmodeQuestionsOnce();
    ~TEigenmodeQuestionsOnce();
    TEigenmodeQuestionsOnce(const TEigenmodeQuestionsOnce&) = delete;
    TEigenmodeQuestionsOnce& operator=(const TEigenmodeQuestionsOnce&) = delete;
};

// The answers kept in the live scope; nullptr outside one or before the first form was shown in it.
const TEigenvalueAnswers* KeptEigenvalueAnswers();
// Keeps Answers for the rest of the live scope (nothing outside one, nor when answers are kept already).
void KeepEigenvalueAnswers(const TEigenvalueAnswers& Answers);

} // namespace veltrik
