#include "base/BlockFileSave.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "base/BlockFile.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"

namespace veltrik {

void SaveBlockFile(const std::string& Path, const std::function<void(BlockFile&)>& Write)
{
    const std::string temp = MakeTempFile("block-", ".tmp");
    try {
        {
            BlockFile F;
            F.OpenWrite(temp);
            Write(F);
            F.Close();
        }
        std::ifstream in(temp, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::remove(temp.c_str());
        AtomicWriteFile(Path, bytes);
    } catch (...) {
        std::remove(temp.c_str());
        throw;
    }
}

} // namespace veltrik
