#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/shared_bytes.h"

namespace plinth::engine {

/// A file of assets by path. Opening it reads only the table of contents: the file is mapped into memory, so an
/// asset costs nothing until it is used.
class Bundle {
public:
    /// Throws std::runtime_error, naming the file, when it is missing, cut short or not a bundle.
    explicit Bundle(std::string file);

    /// The file for these assets.
    static Bytes Pack(int version, const std::map<std::string, Bytes>& assets);

    int Version() const { return _version; }
    std::vector<std::string> Paths() const;
    bool Has(std::string_view path) const { return _entries.contains(path); }
    /// Throws DataError when the asset is there but damaged.
    std::optional<SharedBytes> Read(std::string_view path) const;
    /// Throws DataError when any asset is damaged.
    void Verify() const;

private:
    struct Entry {
        ByteView bytes;
        std::int32_t checksum = 0;
    };

    void ReadContents();

    std::string _file;
    SharedBytes _mapping;
    int _version = 0;
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace plinth::engine
