#include "model/NamedRecordTable.h"

#include <cstring>

#include "base/LanguageTable.h"
#include "base/ShortString.h"

namespace veltrik {

std::string RecordName(const uint8_t* Record)
{
    const size_t length = std::min<size_t>(Record[0], RecordNameLength);
    return std::string(reinterpret_cast<const char*>(Record + 1), length);
}

void SetRecordName(uint8_t* Record, const std::string& Name)
{
    const std::string cut = CutToBytes(Name, RecordNameLength);
    std::fill_n(Record, RecordNameLength + 1, uint8_t{0});
    Record[0] = static_cast<uint8_t>(cut.size());
    std::memcpy(Record + 1, cut.data(), cut.size());
}

int32_t RecordInsertPlace(const std::vector<std::string>& Names, const std::string& Name)
{
    int32_t place = 0;
    for (size_t i = 0; i < Names.size(); ++i)
        if (CompareShortText(Names[i], Name) < 0)
            place = static_cast<int32_t>(i + 1);
    return place;
}

} // namespace veltrik
