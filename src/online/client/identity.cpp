/*
 * Chooses the folder that belongs to a backend and keeps this device's random id in a file there.
 * LoadDeviceId returns the stored id if it is well formed; otherwise it makes a new one and stores
 * it before returning it, so an id that could not be kept is never used.
 */
#include "online/client/identity.h"

#include <stdexcept>

#include <fcntl.h>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "online/descriptor.h"
#include "online/secrets.h"

namespace plinth::online {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDeviceIdBytes = 16;
constexpr std::size_t kFolderNameLength = 16;

bool IsDeviceId(std::string_view text) {
    // Sixteen bytes make 32 lowercase hex digits; an uppercase digit already counts as damage, and
    // LoadDeviceId then replaces the id.
    return text.size() == 2 * kDeviceIdBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// The file is private from its first moment, and whole on the disk before it takes its name.
void WriteSecret(const fs::path& path, std::string_view secret) {
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".part";
    // O_EXCL refuses a file that exists, so a draft left by an interrupted write would block every
    // later one.
    fs::remove(draft);

    const Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.IsOpen() || ::write(file.Number(), secret.data(), secret.size()) != std::ssize(secret) ||
        ::fsync(file.Number()) != 0) {
        throw std::runtime_error("Cannot write " + path.string());
    }
    fs::rename(draft, path);
}

}  // namespace

fs::path BackendFolder(const fs::path& dataFolder, std::string_view url) {
    if (url.empty()) return dataFolder;
    while (url.ends_with('/')) url.remove_suffix(1);
    return dataFolder / "backends" / Digest(ToLower(url)).substr(0, kFolderNameLength);
}

std::string LoadDeviceId(const fs::path& folder) {
    const fs::path path = folder / "device-id";
    if (fs::exists(path)) {
        std::string id(Trim(AsText(ReadFile(path))));
        if (IsDeviceId(id)) return id;
        Log::Error("{} is damaged, so this device starts a new account.", path.string());
    }
    std::string id = RandomHex(kDeviceIdBytes);
    WriteSecret(path, id);
    return id;
}

}  // namespace plinth::online
