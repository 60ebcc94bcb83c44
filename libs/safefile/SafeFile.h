#pragma once

// Whole-file writes that leave either the old or the new file, never a cut one, and opens
// that never block on a FIFO or a device.
#include <cstddef>
#include <string>
#include <vector>

namespace safefile {

enum class OpenStatus { Ok, NotFound, NotRegular, Failed };

// Opens an existing regular file for reading. A FIFO, socket or device is refused without
// waiting for a writer (NotRegular), a folder fails; `fd` is set only for Ok and belongs to
// the caller.
OpenStatus OpenRegular(const std::string& path, int& fd);

struct WriteOptions
{
    unsigned newMode = 0644; // a new file: this minus the umask
    bool forceMode = false;  // true: exactly newMode, also when replacing a file
    // false: no sweep for a killed writer's temporary files (a batch of new names, where the
    // folder would be listed once per file).
    bool sweep = true;
    // false: the file is synced before it gets its name but the folder is not; the caller
    // syncs the folder once for a batch of new files (SyncFolder) before relying on them.
    bool syncFolder = true;
};

// Writes `size` bytes as the whole content of `path`: an unnamed temporary file in the same
// folder (a named one where the file system has none), every write and the flush checked,
// fsync, then rename over the target and fsync of the folder. On any failure (a full disk
// included) the target is as it was, no temporary file stays, and false is returned with
// errno set. A replaced file keeps its permission bits unless forceMode. A target that is
// not a regular file (a FIFO, a device, a folder) is refused.
//
// Temporary files of this writer that a killed process left for `path` are removed first.
bool WriteAtomic(const std::string& path, const void* data, size_t size, const WriteOptions& options = {});
// The same with the content in pieces, written one after the other (no joined copy needed).
struct Piece
{
    const void* data;
    size_t size;
};
bool WriteAtomic(const std::string& path, const std::vector<Piece>& pieces, const WriteOptions& options = {});

// fsync of a folder, so the names of the files renamed into it last.
bool SyncFolder(const std::string& folder);
// fsync of an existing regular file, its metadata included (the count of a name linked to it).
bool SyncFile(const std::string& path);

// The name a named temporary file of `path` gets: ".NAME." + six characters + ".tmp" in the
// same folder. Exposed for tests of the sweep.
bool IsTemporaryOf(const std::string& path, const std::string& entryName);

} // namespace safefile
