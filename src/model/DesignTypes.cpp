#include "model/DesignTypes.h"

#include <algorithm>
#include <cstring>

#include "base/DrawingDevice.h"
#include "base/ShortString.h"
#include "model/FileState.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"

namespace veltrik {

std::string DesignTypeNameOf(const TDesignTypeRecord& Type)
{
    const size_t length = std::min<size_t>(Type.Name[0], DesignTypeNameLength);
    return std::string(reinterpret_cast<const char*>(Type.Name + 1), length);
}

void SetDesignTypeNameOf(TDesignTypeRecord& Type, const std::string& Name)
{
    const std::string cut = CutToBytes(Name, DesignTypeNameLength);
    std::memset(Type.Name, 0, sizeof Type.Name);
    Type.Name[0] = static_cast<uint8_t>(cut.size());
    std::memcpy(Type.Name + 1, cut.data(), cut.size());
}

std::string ReplacePointsByUnderscores(std::string Text)
{
    std::replace(Text.begin(), Text.end(), '.', '_');
    return Text;
}

int32_t FirstSelectedDesignType()
{
    for (int32_t i = 1; i <= BarCount; ++i)
        if (BarTable[i]->Selected[0] && BarTable[i]->DesignType != 0)
            return BarTable[i]->DesignType;
    return 0;
}

void ApplyDesignTypeEdits(const std::vector<int32_t>& Deleted, int32_t CurrentType,
                          const std::vector<TDesignTypeRecord>* Before)
{
    std::vector<int32_t> barTypes;
    for (int32_t i = 1; Before && i <= BarCount; ++i)
        barTypes.push_back(static_cast<int32_t>(BarTable[i]->DesignType)); // a packed field: by value
    for (int32_t d : Deleted)
        for (int32_t i = 1; i <= BarCount; ++i) {
            const int32_t type = BarTable[i]->DesignType; // a packed field: by value
            if (type == d)
                BarTable[i]->DesignType = 0;
            else if (type > d)
                BarTable[i]->DesignType = type - 1;
        }
    for (TDesignTypeRecord& t : MemberDesignSettings.DesignTypes) {
        const int16_t index = t.TypeNumber;
        if (index >= 1 && index <= DesignTypeColourCount)
            t.Colour = static_cast<int32_t>(ColorTable[static_cast<size_t>(index - 1)]);
    }
    for (int32_t i = 1; i <= BarCount; ++i)
        if (BarTable[i]->Selected[0])
            BarTable[i]->DesignType = CurrentType;
    if (!Before)
        return;
    const std::vector<TDesignTypeRecord>& types = MemberDesignSettings.DesignTypes;
    bool changed = types.size() != Before->size() ||
                   (!types.empty() && std::memcmp(types.data(), Before->data(), types.size() * sizeof types[0]) != 0);
    for (int32_t i = 1; !changed && i <= BarCount; ++i)
        changed = BarTable[i]->DesignType != barTypes[static_cast<size_t>(i - 1)];
    // The types and the bars' types are stored with the project.
    if (changed)
        MarkModelChanged();
}

namespace {

std::function<int()>& DesignTypeDialogOpener()
{
    static std::function<int()> opener;
    return opener;
}

} // namespace

void SetDesignTypeDialogOpener(std::function<int()> Opener)
{
    DesignTypeDialogOpener() = std::move(Opener);
}

int ShowDesignTypeDialog()
{
    return DesignTypeDialogOpener() ? DesignTypeDialogOpener()() : mrCancel;
}

} // namespace veltrik
