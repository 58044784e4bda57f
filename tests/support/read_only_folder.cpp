/*
 * Makes a folder read-only by mounting it onto itself and remounting that bind, and undoes it by
 * detaching the mount. EnterPrivateMounts has to succeed first, as it gives the process the right
 * to mount and keeps its mounts from spreading to the rest of the system.
 */
#include "support/read_only_folder.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace plinth {
namespace {

// The kernel takes an id map in one write, so a short write counts as failure.
bool WriteTo(const char* file, const std::string& text) {
    const int descriptor = ::open(file, O_WRONLY | O_CLOEXEC);
    const bool written = descriptor >= 0 && ::write(descriptor, text.data(), text.size()) == std::ssize(text);
    if (descriptor >= 0) ::close(descriptor);
    return written;
}

}  // namespace

bool ReadOnlyFolder::EnterPrivateMounts() {
    // Read before unshare, because the new namespace has no mapping for these ids yet.
    const std::string uid = fmt::format("0 {} 1", ::getuid()), gid = fmt::format("0 {} 1", ::getgid());
    // The order matters: an unprivileged process may write gid_map only once setgroups is denied.
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteTo("/proc/self/setgroups", "deny") &&
           WriteTo("/proc/self/uid_map", uid) && WriteTo("/proc/self/gid_map", gid) &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
    const char* path = _folder.c_str();
    // Linux ignores the read-only flag while binding, hence the second call.
    if (::mount(path, path, nullptr, MS_BIND, nullptr) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot bind " + _folder.string());
    }
    if (::mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        // Saved because umount2 may overwrite errno.
        const int cause = errno;
        ::umount2(path, MNT_DETACH);
        throw std::system_error(cause, std::generic_category(), "Cannot make read-only " + _folder.string());
    }
}

ReadOnlyFolder::~ReadOnlyFolder() { ::umount2(_folder.c_str(), MNT_DETACH); }

}  // namespace plinth
