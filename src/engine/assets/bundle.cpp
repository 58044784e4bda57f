/*
 * Maps a bundle file into memory and serves its assets as views into that mapping. The constructor
 * walks the table of contents once, and Read later looks an asset up by path and tests its
 * checksum before handing it out. What Read returns shares ownership of the mapping, so it stays
 * valid after the Bundle is gone. Pack writes the same layout that ReadContents reads, so the two
 * have to change together.
 */
#include "engine/assets/bundle.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

// The layout: the signature, the version, the number of assets, then the path, size and checksum of each, then the
// bytes of each in the same order.
namespace plinth::engine {
namespace {

constexpr std::string_view kSignature = "PlinthB1";

// A CRC above 0x7FFFFFFF turns negative here, which does no harm because checksums are only
// compared for equality.
std::int32_t Checksum(ByteView bytes) { return static_cast<std::int32_t>(crc32_z(0, bytes.data(), bytes.size())); }

SharedBytes MapFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw std::system_error(errno, std::generic_category(), "Cannot open " + path);

    // An empty file gives a size of 0, which mmap refuses, so it ends in the exception below.
    const auto size = static_cast<std::size_t>(lseek(file, 0, SEEK_END));
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    // A mapping outlives its descriptor, so the file can be closed at once, whether or not mmap
    // succeeded.
    close(file);
    if (start == MAP_FAILED) throw std::runtime_error("Cannot read " + path);

    return {{static_cast<const std::uint8_t*>(start), size},
            std::shared_ptr<void>(start, [size](void* mapped) { munmap(mapped, size); })};
}

}  // namespace

Bundle::Bundle(std::string file) : _file(std::move(file)), _mapping(MapFile(_file)) {
    try {
        ReadContents();
    } catch (const DataError& error) {
        throw DataError(fmt::format("{} is damaged: {}", _file, error.what()));
    }
}

void Bundle::ReadContents() {
    ByteReader reader(_mapping.view);
    if (AsText(reader.ReadBytes(kSignature.size())) != kSignature) throw DataError("it is not a bundle");
    _version = reader.ReadInt32();

    // The bytes begin only after the last row of the table, so the sizes wait here until it has
    // been read. With sizes 3 and 5, the first asset gets the 3 bytes after the table and the
    // second the next 5. The pointers stay good because a map does not move its elements as it
    // grows.
    std::vector<std::pair<Entry*, std::size_t>> sizes;
    for (std::size_t left = reader.ReadCount(); left > 0; --left) {
        Entry& entry = _entries[reader.ReadString()];
        sizes.emplace_back(&entry, reader.ReadCount());
        entry.checksum = reader.ReadInt32();
    }
    for (const auto& [entry, size] : sizes) entry->bytes = reader.ReadBytes(size);
}

Bytes Bundle::Pack(int version, const std::map<std::string, Bytes>& assets) {
    ByteWriter writer;
    writer.WriteBytes(AsBytes(kSignature));
    writer.WriteInt32(version);
    writer.WriteCount(assets.size());
    for (const auto& [path, bytes] : assets) {
        writer.WriteString(path);
        writer.WriteCount(bytes.size());
        writer.WriteInt32(Checksum(bytes));
    }
    for (const auto& [path, bytes] : assets) writer.WriteBytes(bytes);
    return writer.Take();
}

std::vector<std::string> Bundle::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : _entries) paths.push_back(path);
    return paths;
}

std::optional<SharedBytes> Bundle::Read(std::string_view path) const {
    const auto found = _entries.find(path);
    if (found == _entries.end()) return std::nullopt;

    const Entry& entry = found->second;
    // The checksum is worked out anew on each read, so the cost grows with the size of the asset.
    if (Checksum(entry.bytes) != entry.checksum) throw DataError(fmt::format("{} is damaged at {}", _file, path));
    return SharedBytes{entry.bytes, _mapping.owner};
}

void Bundle::Verify() const {
    // Called only for the exception, which ends the loop at the first damaged asset.
    for (const auto& [path, entry] : _entries) Read(path);
}

}  // namespace plinth::engine
