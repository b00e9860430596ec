#include "design/DynamicLoadGroupCheck.h"

#include <cmath>
#include <string>

#include "base/LanguageTable.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextEmptyDynamicGroups = 740;
// Where the values of such a group come from, and what lets the analysis run without them.
constexpr int kTextValuesComeWithAFile = 1198;
// A table whose absolute values add up to less than this holds no loading.
constexpr double kNoLoading = 1e-24;

bool IsDynamicKind(int16_t Kind)
{
    return Kind == kHarmonicLoadGroup || Kind == kSignalLoadGroup;
}

// Kind 6: one value per abscissa, the first abscissa not zero. A table with fewer values than
// abscissae is faulty too: its loading is not defined at every abscissa.
bool HarmonicTableFaulty(const LastCC& Group)
{
    const std::vector<double>& values = Group.PathData1;
    const std::vector<double>& times = Group.PathData2;
    if (times.empty() || times[0] == 0.0 || values.size() < times.size())
        return true;
    double sum = 0.0;
    for (size_t i = 0; i < times.size(); ++i)
        sum += std::fabs(values[i]);
    return !(sum >= kNoLoading);
}

bool SignalTableFaulty(const LastCC& Group)
{
    const std::vector<double>& values = Group.PathData1;
    if (values.size() < 2)
        return true;
    double sum = 0.0;
    for (double v : values)
        sum += std::fabs(v);
    return !(sum >= kNoLoading);
}

} // namespace

bool CheckDynamicLoadGroups()
{
    if (!CurrentCombinaties)
        return true;
    CurrentCombinaties->UpdateUsedLoadGroups();
    std::string list;
    int32_t faultyGroups = 0;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        if (!CurrentCombinaties->IsLoadGroupUsed(g))
            continue;
        const LastCC& group = LoadGroupTable[g];
        const bool faulty = (LoadGroupKinds[g] == kHarmonicLoadGroup && HarmonicTableFaulty(group)) ||
                            (LoadGroupKinds[g] == kSignalLoadGroup && SignalTableFaulty(group));
        if (!faulty)
            continue;
        if (faultyGroups++ > 0)
            list += " - ";
        list += group.GetName();
    }
    // A group without a name is reported too, by an empty entry.
    if (faultyGroups == 0)
        return true;
    TMessageRequest message;
    message.Number = kTextEmptyDynamicGroups;
    // The names close the message, as the user reads it: the way out comes first.
    if (const std::string where = GetLanguageText(0, kTextValuesComeWithAFile, CurrentLanguage); !where.empty())
        message.Text = where + "\n\n";
    message.Text += GetLanguageText(0, kTextEmptyDynamicGroups, CurrentLanguage) + list;
    MessageUi().Show(message);
    return false;
}

bool HasDynamicLoadGroups()
{
    if (!CurrentCombinaties)
        return false;
    CurrentCombinaties->UpdateUsedLoadGroups();
    for (int32_t g = 0; g < LoadGroupTableSize; ++g)
        if (IsDynamicKind(LoadGroupKinds[g]) && CurrentCombinaties->IsLoadGroupUsed(g))
            return true;
    return false;
}

} // namespace veltrik
