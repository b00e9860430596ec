// The connection exchange document (".tbc") as the connection program hands it back. Whatever it holds,
// the read either takes over a whole joint or shows its message and leaves the joint as it was; a joint
// taken over can be written again.
#include "FuzzSupport.h"

#include <string>

#include "connections/exchange/ExchangeDocument.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetCurrentInput(data, size);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TDLL_Node node;
    node.SubCode = -7;
    node.AddCombinationName("kept");
    const long before = fuzz::SilentMessages().Shown;
    if (!ReadExchangeDocumentBytes(bytes, fuzz::WorkFile("User_Material_Library.mvm"), node)) {
        if (fuzz::SilentMessages().Shown == before)
            fuzz::Finding("an exchange document was refused without a message");
        if (node.SubCode != -7 || node.CombinationNames().size() != 1 || node.ConnectionCount() != 0)
            fuzz::Finding("a refused exchange document changed the joint");
        return 0;
    }
    std::string written;
    if (!ExchangeDocumentBytes(node, written))
        fuzz::Finding("a joint read from a document could not be written");
    return 0;
}
