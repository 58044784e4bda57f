#include "online/service/shared_map.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>

namespace plinth::online {
namespace {

/// As much as SQLite's own map of a reader was allowed.
constexpr std::int64_t kMapBytes = std::int64_t{1} << 32;

/// The map of the file that this thread is opening a reader of.
thread_local SharedMap* t_opening = nullptr;

}  // namespace

SharedMap::SharedMap(const std::filesystem::path& file) : _file(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (!_file.IsOpen()) throw std::runtime_error("The store's file cannot be read.");
    _map = ::mmap(nullptr, kMapBytes, PROT_READ, MAP_SHARED, _file.Number(), 0);
    if (_map == MAP_FAILED) throw std::runtime_error("The store's file cannot be mapped.");
}

SharedMap::~SharedMap() { ::munmap(_map, kMapBytes); }

SharedMap::Opening::Opening(SharedMap& map) : _outer(std::exchange(t_opening, &map)) {}

SharedMap::Opening::~Opening() { t_opening = _outer; }

SharedMap* SharedMap::BeingOpened() { return t_opening; }

const void* SharedMap::Find(std::int64_t offset, std::int64_t size, const std::function<std::int64_t()>& fileSize) {
    const std::int64_t end = offset + size;
    if (offset < 0 || end > kMapBytes) return nullptr;
    if (end > _known) _known = std::max<std::int64_t>(_known, fileSize());
    return end <= _known ? static_cast<const char*>(_map) + offset : nullptr;
}

}  // namespace plinth::online
