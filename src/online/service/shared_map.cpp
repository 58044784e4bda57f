#include "online/service/shared_map.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>

#include "online/descriptor.h"

namespace plinth::online {
namespace {

/// As much as SQLite's own map of a reader was allowed.
constexpr std::int64_t kMapBytes = std::int64_t{1} << 32;

/// The map of the file that this thread is opening a reader of.
thread_local SharedMap* t_opening = nullptr;

/// A file of the default VFS, and after it the map that it reads through, if it has one.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    SharedMap* map;
};

sqlite3_vfs* Default() {
    static sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *Real(file)->pMethods; }

int Close(sqlite3_file* file) { return RealMethods(file).xClose(Real(file)); }
int Read(sqlite3_file* file, void* data, int size, sqlite3_int64 offset) {
    return RealMethods(file).xRead(Real(file), data, size, offset);
}
int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    return RealMethods(file).xWrite(Real(file), data, size, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return RealMethods(file).xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) { return RealMethods(file).xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return RealMethods(file).xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int lock) { return RealMethods(file).xLock(Real(file), lock); }
int Unlock(sqlite3_file* file, int lock) { return RealMethods(file).xUnlock(Real(file), lock); }
int CheckReservedLock(sqlite3_file* file, int* out) { return RealMethods(file).xCheckReservedLock(Real(file), out); }
int FileControl(sqlite3_file* file, int operation, void* argument) {
    // The map is this file's own: the real one is never asked for pages, so it must not map them either.
    if (operation == SQLITE_FCNTL_MMAP_SIZE && reinterpret_cast<File*>(file)->map) return SQLITE_OK;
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
void ShmBarrier(sqlite3_file* file) { RealMethods(file).xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int remove) { return RealMethods(file).xShmUnmap(Real(file), remove); }

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int size, void** out) {
    *out = nullptr;
    SharedMap* map = reinterpret_cast<File*>(file)->map;
    if (!map) return RealMethods(file).xFetch(Real(file), offset, size, out);
    *out = const_cast<void*>(map->Find(offset, size, [file] {
        sqlite3_int64 bytes = 0;
        return FileSize(file, &bytes) == SQLITE_OK ? bytes : 0;
    }));
    return SQLITE_OK;
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    // Whatever SQLite lets go of, the map stays.
    if (reinterpret_cast<File*>(file)->map) return SQLITE_OK;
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

int Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& opened = *reinterpret_cast<File*>(file);
    opened.base.pMethods = nullptr;
    opened.real = reinterpret_cast<sqlite3_file*>(&opened + 1);
    opened.map = nullptr;
    const int result = Default()->xOpen(Default(), name, opened.real, flags, outFlags);
    if (opened.real->pMethods == nullptr) return result;
    if ((flags & SQLITE_OPEN_MAIN_DB) != 0 && (flags & SQLITE_OPEN_READONLY) != 0) opened.map = t_opening;
    opened.base.pMethods = &kMethods;
    return result;
}

/// The default VFS with Open in place of its own.
sqlite3_vfs* Registered() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs made = *Default();
        made.szOsFile = static_cast<int>(sizeof(File)) + Default()->szOsFile;
        made.zName = SharedMap::kVfs;
        made.pNext = nullptr;
        made.xOpen = Open;
        if (sqlite3_vfs_register(&made, 0) != SQLITE_OK) throw std::runtime_error("SQLite takes no VFS.");
        return made;
    }();
    return &vfs;
}

}  // namespace

const char* const SharedMap::kVfs = "plinth-shared-map";

SharedMap::SharedMap(const std::filesystem::path& file) {
    Registered();
    const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor.IsOpen()) throw std::runtime_error("The store's file cannot be read.");
    _map = ::mmap(nullptr, kMapBytes, PROT_READ, MAP_SHARED, descriptor.Number(), 0);
    if (_map == MAP_FAILED) throw std::runtime_error("The store's file cannot be mapped.");
}

SharedMap::~SharedMap() { ::munmap(_map, kMapBytes); }

SharedMap::Opening::Opening(SharedMap& map) : _outer(std::exchange(t_opening, &map)) {}

SharedMap::Opening::~Opening() { t_opening = _outer; }

const void* SharedMap::Find(std::int64_t offset, std::int64_t size, const std::function<std::int64_t()>& fileSize) {
    const std::int64_t end = offset + size;
    if (offset < 0 || end > kMapBytes) return nullptr;
    if (end > _known) _known = std::max<std::int64_t>(_known, fileSize());
    return end <= _known ? static_cast<const char*>(_map) + offset : nullptr;
}

}  // namespace plinth::online
