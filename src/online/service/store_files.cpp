#include "online/service/store_files.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include <sqlite3.h>

#include "online/service/shared_map.h"

namespace plinth::online::store_files {
namespace {

/// Past this, what is gathered is written out before more is.
constexpr std::size_t kMostGathered = std::size_t{1} << 20;
/// The default VFS writes less than 128 KiB a call.
constexpr std::size_t kMostWrittenAtOnce = 31 * 4096;

/// What has been written to a log since it was last synced, as one run of bytes.
///
/// Whatever else is asked of the file, what is gathered is written out first, so that no read misses it: nor this
/// connection's, nor another's, which finds a commit in the log only once the log's index tells of it, after the sync.
class Gathered {
public:
    /// Gathers the write, having written out first what is gathered if the write does not follow it.
    int Write(sqlite3_file* real, const void* data, int size, sqlite3_int64 offset) {
        const auto end = _offset + static_cast<sqlite3_int64>(_bytes.size());
        if (!_bytes.empty() && (offset != end || _bytes.size() + static_cast<std::size_t>(size) > kMostGathered)) {
            if (const int result = Flush(real); result != SQLITE_OK) return result;
        }
        if (_bytes.empty()) _offset = offset;
        const auto* bytes = static_cast<const char*>(data);
        _bytes.insert(_bytes.end(), bytes, bytes + size);
        return SQLITE_OK;
    }

    /// Writes out what is gathered. What could not be written is dropped with the failure, which fails the commit.
    int Flush(sqlite3_file* real) {
        int result = SQLITE_OK;
        for (std::size_t done = 0; done < _bytes.size() && result == SQLITE_OK; done += kMostWrittenAtOnce) {
            const std::size_t size = std::min(kMostWrittenAtOnce, _bytes.size() - done);
            result = real->pMethods->xWrite(real, _bytes.data() + done, static_cast<int>(size),
                                            _offset + static_cast<sqlite3_int64>(done));
        }
        _bytes.clear();
        return result;
    }

private:
    std::vector<char> _bytes;
    sqlite3_int64 _offset = 0;
};

/// A file of the default VFS, and after it what this one does besides.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    /// What a read-only connection's main file reads through.
    SharedMap* map = nullptr;
    /// What the writer's log has gathered.
    std::unique_ptr<Gathered> gathered;
};

/// What a VFS of these does to the files it opens.
enum class Kind { Reading, Writing };

sqlite3_vfs* Default() {
    static sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

File& Own(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Own(file).real; }
const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *Real(file)->pMethods; }

/// Writes out what the file has gathered, if anything.
int Flush(sqlite3_file* file) {
    Gathered* gathered = Own(file).gathered.get();
    return gathered ? gathered->Flush(Real(file)) : SQLITE_OK;
}

int Close(sqlite3_file* file) {
    const int flushed = Flush(file);
    const int result = RealMethods(file).xClose(Real(file));
    std::destroy_at(&Own(file));
    return flushed != SQLITE_OK ? flushed : result;
}
int Read(sqlite3_file* file, void* data, int size, sqlite3_int64 offset) {
    if (const int result = Flush(file); result != SQLITE_OK) return result;
    return RealMethods(file).xRead(Real(file), data, size, offset);
}
int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    if (Gathered* gathered = Own(file).gathered.get()) return gathered->Write(Real(file), data, size, offset);
    return RealMethods(file).xWrite(Real(file), data, size, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (const int result = Flush(file); result != SQLITE_OK) return result;
    return RealMethods(file).xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    if (const int result = Flush(file); result != SQLITE_OK) return result;
    return RealMethods(file).xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    if (const int result = Flush(file); result != SQLITE_OK) return result;
    return RealMethods(file).xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int lock) { return RealMethods(file).xLock(Real(file), lock); }
int Unlock(sqlite3_file* file, int lock) { return RealMethods(file).xUnlock(Real(file), lock); }
int CheckReservedLock(sqlite3_file* file, int* out) { return RealMethods(file).xCheckReservedLock(Real(file), out); }
int FileControl(sqlite3_file* file, int operation, void* argument) {
    // The map is this file's own: the real one is never asked for pages, so it must not map them either.
    if (operation == SQLITE_FCNTL_MMAP_SIZE && Own(file).map) return SQLITE_OK;
    return RealMethods(file).xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return RealMethods(file).xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return RealMethods(file).xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return RealMethods(file).xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return RealMethods(file).xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    // Before the log's index tells others of a commit; however it is synced, nobody then reads past what was written.
    (void)Flush(file);
    RealMethods(file).xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int remove) { return RealMethods(file).xShmUnmap(Real(file), remove); }

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int size, void** out) {
    *out = nullptr;
    SharedMap* map = Own(file).map;
    if (!map) return RealMethods(file).xFetch(Real(file), offset, size, out);
    *out = const_cast<void*>(map->Find(offset, size, [file] {
        sqlite3_int64 bytes = 0;
        return FileSize(file, &bytes) == SQLITE_OK ? bytes : 0;
    }));
    return SQLITE_OK;
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    // Whatever SQLite lets go of, the map stays.
    if (Own(file).map) return SQLITE_OK;
    return RealMethods(file).xUnfetch(Real(file), offset, page);
}

constexpr sqlite3_io_methods kMethods{3,
                                      Close,
                                      Read,
                                      Write,
                                      Truncate,
                                      Sync,
                                      FileSize,
                                      Lock,
                                      Unlock,
                                      CheckReservedLock,
                                      FileControl,
                                      SectorSize,
                                      DeviceCharacteristics,
                                      ShmMap,
                                      ShmLock,
                                      ShmBarrier,
                                      ShmUnmap,
                                      Fetch,
                                      Unfetch};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& opened =
        *new (file) File{.base = {.pMethods = nullptr}, .real = reinterpret_cast<sqlite3_file*>(&Own(file) + 1)};
    const int result = Default()->xOpen(Default(), name, opened.real, flags, outFlags);
    if (opened.real->pMethods == nullptr) {
        std::destroy_at(&opened);
        return result;
    }
    switch (*static_cast<const Kind*>(vfs->pAppData)) {
        case Kind::Reading:
            if ((flags & SQLITE_OPEN_MAIN_DB) != 0 && (flags & SQLITE_OPEN_READONLY) != 0) {
                opened.map = SharedMap::BeingOpened();
            }
            break;
        case Kind::Writing:
            if ((flags & SQLITE_OPEN_WAL) != 0) opened.gathered = std::make_unique<Gathered>();
            break;
    }
    opened.base.pMethods = &kMethods;
    return result;
}

/// The default VFS with Open in place of its own, under `name`.
sqlite3_vfs Made(const char* name, const Kind& kind) {
    sqlite3_vfs made = *Default();
    made.szOsFile = static_cast<int>(sizeof(File)) + Default()->szOsFile;
    made.zName = name;
    made.pNext = nullptr;
    made.pAppData = const_cast<Kind*>(&kind);
    made.xOpen = Open;
    return made;
}

/// The two, made known to SQLite.
struct Registered {
    static constexpr Kind kReading = Kind::Reading;
    static constexpr Kind kWriting = Kind::Writing;
    sqlite3_vfs reading = Made("plinth-reading", kReading);
    sqlite3_vfs writing = Made("plinth-writing", kWriting);

    Registered() {
        if (sqlite3_vfs_register(&reading, 0) != SQLITE_OK || sqlite3_vfs_register(&writing, 0) != SQLITE_OK) {
            throw std::runtime_error("SQLite takes no VFS.");
        }
    }
};

Registered& Both() {
    static Registered registered;
    return registered;
}

}  // namespace

const char* Reading() { return Both().reading.zName; }

const char* Writing() { return Both().writing.zName; }

}  // namespace plinth::online::store_files
