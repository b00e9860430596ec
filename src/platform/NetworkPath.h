#pragma once
// Whether a path lies on a network share. Files there are written through a local working copy, so that
// a slow or broken connection never leaves a half-written file on the share. This system has no UNC
// names or mapped drive letters: a share is a mounted file system, recognised by its type.

#include <cstdint>
#include <functional>
#include <string>

namespace veltrik {

// True for the file-system types of network shares (NFS, SMB, CIFS, SMB2) as statfs reports them.
bool IsNetworkFileSystemType(int64_t fileSystemType);

// True when Path (made absolute) lies on a network share. A path that does not exist yet is judged by
// the nearest folder above it that does; a path nothing of which can be examined counts as local.
bool IsUncPath(const std::string& Path);

// Tests cannot mount a share: the probe stands in for statfs and returns the file-system type of an
// existing path. An empty probe restores statfs.
using TFileSystemTypeProbe = std::function<int64_t(const std::string& existingPath)>;
void SetFileSystemTypeProbeForTests(TFileSystemTypeProbe probe);

} // namespace veltrik
