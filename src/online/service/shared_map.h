#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "online/descriptor.h"

namespace plinth::online {

/// One map of a store's file, which read-only connections opened through store_files::Reading() read its pages from.
///
/// SQLite drops a connection's own map of the file whenever it finds that the log has changed since its last read, and
/// maps it again: beside a writer, after every commit. Unmapping stalls every thread of the process, and each page has
/// to be faulted in again. This map is made once and kept while it lives, so a page is faulted in once for all. That
/// is safe because a store's file only grows (it is never vacuumed), and a page that a reader finds in the file is one
/// that no checkpoint overwrites while the reader may still want it, as with SQLite's own map.
///
/// The map keeps its file open while it lives, and has to outlive every connection to the file: closing any descriptor
/// of a file drops every lock that the process holds on it, whichever descriptor took the lock. SQLite, which closes
/// its own only once no connection of the process holds a lock, would then go on as if it held them, and another
/// program could take the file for its own.
class SharedMap {
public:
    explicit SharedMap(const std::filesystem::path& file);
    ~SharedMap();
    SharedMap(const SharedMap&) = delete;
    SharedMap& operator=(const SharedMap&) = delete;

    /// While one lives, the connections that this thread opens read-only through store_files::Reading() read through
    /// `map`.
    class Opening {
    public:
        explicit Opening(SharedMap& map);
        ~Opening();
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;

    private:
        SharedMap* _outer;
    };

    /// The map that the connections this thread opens read through, if any.
    static SharedMap* BeingOpened();

    /// The bytes from `offset`, when the map holds them all; null when they are not all in the file.
    const void* Find(std::int64_t offset, std::int64_t size, const std::function<std::int64_t()>& fileSize);

private:
    Descriptor _file;
    void* _map = nullptr;
    /// The most of the file that is known to exist.
    std::atomic<std::int64_t> _known = 0;
};

}  // namespace plinth::online
