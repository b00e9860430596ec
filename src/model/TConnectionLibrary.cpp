#include "model/TConnectionLibrary.h"

#include <unordered_map>
#include <vector>

#include "base/BlockFile.h"
#include "model/TAnalyseModel.h"
#include "platform/Messages.h"
#include "base/MessageTexts.h"

namespace veltrik {

namespace {

TConnectionLibraryFactory& Factory()
{
    static TConnectionLibraryFactory factory;
    return factory;
}

// Ids seen so far and their handles (handle i is Texts[i]; 0 is the empty text). Ids are few (one per
// library entry ever made or read), so the table is never trimmed: a handle stays valid for the run.
struct TIdTable {
    std::vector<std::string> Texts{std::string()};
    std::unordered_map<std::string, uint32_t> Handles;
};

TIdTable& Ids()
{
    static TIdTable table;
    return table;
}

} // namespace

void TConnectionLibrary::WriteToModelFile(BlockFile& F)
{
    WriteIntegerToFile(F, FVersion);
    WriteIntegerToFile(F, 0); // listed joints
    WriteIntegerToFile(F, 0); // project entries
    WriteIntegerToFile(F, 0); // bar-end assignments
}

void TConnectionLibrary::ReadFromModelFile(bool& OK, BlockFile& F)
{
    int32_t version = 0;
    ReadIntegerFromFile(F, version);
    // Each later part exists only from its block version on; an older block ends sooner.
    for (int32_t fromVersion = 2; fromVersion <= 4 && OK && version >= fromVersion; ++fromVersion) {
        int32_t count = 0;
        ReadIntegerFromFile(F, count);
        if (count == 0)
            continue;
        ShowMessage(
            MessageTextOr(mtxModelJointsUnreadable,
                          "The connection library of this model holds joints, which this program cannot read."));
        OK = false;
    }
}

std::unique_ptr<TConnectionLibrary> NewConnectionLibrary()
{
    if (Factory())
        return Factory()();
    return std::make_unique<TConnectionLibrary>();
}

TConnectionLibraryFactory SetConnectionLibraryFactory(TConnectionLibraryFactory factory)
{
    std::swap(Factory(), factory);
    return factory;
}

uint32_t ConnectionIdHandle(const std::string& id)
{
    if (id.empty())
        return 0;
    TIdTable& ids = Ids();
    const auto found = ids.Handles.find(id);
    if (found != ids.Handles.end())
        return found->second;
    const auto handle = static_cast<uint32_t>(ids.Texts.size());
    ids.Texts.push_back(id);
    ids.Handles.emplace(id, handle);
    return handle;
}

const std::string& ConnectionIdText(uint32_t handle)
{
    const TIdTable& ids = Ids();
    return handle < ids.Texts.size() ? ids.Texts[handle] : ids.Texts[0];
}

void RevalidateConnectionAssignments()
{
    if (AnalyseModel)
        AnalyseModel->ConnectionLibrary().VerifyAssignments();
}

} // namespace veltrik
