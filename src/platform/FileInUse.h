#pragma once
// Two copies of the program on one project file: a mark that this copy has the file open, which another
// copy of the same user sees when it opens the file, and the stamp of a file on disk, by which a copy sees
// that the file changed since it read or wrote it (another copy saved over it).

#include <cstdint>
#include <string>

namespace veltrik {

// What tells one version of a file on disk from another: a save that replaces the file gives it a new
// inode, one that writes in place a new modification time or size.
struct TFileStamp {
    bool Exists = false;
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = 0;
    int64_t ModifiedNs = 0;
    bool operator==(const TFileStamp&) const = default;
};
TFileStamp ReadFileStamp(const std::string& Path);

// Where the marks lie: the user's private temporary folder, or Folder (with a trailing '/') when given. A
// test program keeps its marks to itself, so that test programs run side by side do not see each other as
// copies of the program.
void SetFileInUseFolder(const std::string& Folder);

// Holds a lock, in the user's private temporary folder, named after the file's full path; the system lets
// it go when the process ends, however it ends, so no lock outlives its copy of the program.
class TFileInUseMark {
public:
    TFileInUseMark() = default;
    ~TFileInUseMark() { Release(); }
    TFileInUseMark(const TFileInUseMark&) = delete;
    TFileInUseMark& operator=(const TFileInUseMark&) = delete;

    // Marks Path as open here, letting go of the file marked before. False when another copy has Path
    // marked: this one then marks nothing. Where no mark can be made (no temporary folder) nothing is
    // known of other copies, and that is no reason to stop the user: true.
    bool Take(const std::string& Path);
    void Release();
    // The file marked, empty when none.
    const std::string& Path() const { return FPath; }

private:
    int FDescriptor = -1;
    std::string FPath;
};

} // namespace veltrik
