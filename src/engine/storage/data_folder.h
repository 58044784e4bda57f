#pragma once

#include <filesystem>
#include <stdexcept>

namespace plinth::engine {

/// Another running copy of the program has the folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder for what the player keeps, locked against other copies of the program for as long as this lives.
/// The system lifts the lock when the process ends, so a crash leaves none behind.
class DataFolder {
public:
    /// Makes the folder when it is missing. Throws FolderInUse, or std::runtime_error when it cannot be used.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Where the desktop keeps the data of an application of that name.
    static std::filesystem::path DefaultPath(std::string_view application);
    /// Where the desktop keeps what an application of that name can make again, or empty when there is no such place.
    static std::filesystem::path DefaultCachePath(std::string_view application);

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lockFile = -1;
};

}  // namespace plinth::engine
