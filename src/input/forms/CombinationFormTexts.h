#pragma once
// The numbered texts the combination windows show: text N of the general group in the language in
// force, the English one where that language has none.

#include <QString>

#include <string>

class QWidget;

namespace veltrik {

// Puts the texts of the language in force on the form's controls from the language file in the
// preference folder; without that file the Dutch design texts stay.
void TranslateForm(QWidget* Form);

std::string LangText(int N);
inline QString QLangText(int N)
{
    return QString::fromStdString(LangText(N));
}

} // namespace veltrik
