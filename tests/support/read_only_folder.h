#pragma once

#include <filesystem>

namespace plinth {

/// While it lives, what this process opens in `folder` sees the folder read-only, as on a disk that the system has
/// remounted so; files that were open already are written as before. Permissions would not do, because they do not
/// bind root. Only after EnterPrivateMounts.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    /// Gives this process mounts that it alone sees. Only while it has a single thread; false where the machine has no
    /// mount namespaces for it.
    static bool EnterPrivateMounts();

private:
    std::filesystem::path _folder;
};

}  // namespace plinth
