#pragma once
// The numbered texts the combination windows show: text N of the general group in the language in
// force, the English one where that language has none.

#include <QString>

#include <string>

namespace veltrik {

std::string LangText(int N);
inline QString QLangText(int N)
{
    return QString::fromStdString(LangText(N));
}

} // namespace veltrik
