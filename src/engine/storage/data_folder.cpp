/*
 * Creates the folder and holds an exclusive flock on a file inside it from construction to
 * destruction, so a second copy fails at once instead of waiting. The static lookups only build a
 * path from the environment and create nothing.
 */
#include "engine/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace plinth::engine {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path path) : _path(std::move(path)) {
    const auto unusable = [&](std::error_code error) {
        return std::system_error(error, "Cannot use the data folder " + _path.string());
    };

    std::error_code error;
    fs::create_directories(_path, error);
    if (error) throw unusable(error);

    // Without O_CLOEXEC a program started from this one would inherit the descriptor and could
    // hold the lock after this process ends.
    _lockFile = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lockFile < 0) throw unusable({errno, std::generic_category()});

    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno. A throwing constructor runs no
        // destructor, so the file is closed here.
        error = {errno, std::generic_category()};
        close(_lockFile);
        if (error != std::errc::operation_would_block) throw unusable(error);
        throw FolderInUse("The game is already running with the data folder " + _path.string());
    }
}

DataFolder::~DataFolder() { close(_lockFile); }

fs::path DataFolder::DefaultPath(std::string_view application) {
    // A relative value is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / application;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / application;
    throw std::runtime_error("There is no home folder to keep the game's data in");
}

fs::path DataFolder::DefaultCachePath(std::string_view application) {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') return fs::path(cache) / application;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / application;
    return {};
}

}  // namespace plinth::engine
