/*
 * Reads whole files, writes them through a draft beside the target, and finds the program's folder
 * through Linux's /proc.
 */
#include "base/files.h"

#include <fstream>

namespace plinth {

namespace fs = std::filesystem;

Bytes ReadFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // On an error file_size returns the largest value, which must not become an allocation.
    Bytes bytes(error ? 0 : size);
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    return bytes;
}

void WriteFile(const fs::path& path, ByteView bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());

    const fs::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << AsText(bytes);
    // Closing flushes the buffer, so a late write error shows before the draft replaces the file.
    file.close();
    if (!file) throw std::runtime_error("Cannot write " + path.string());
    fs::rename(draft, path);
}

fs::path ProgramDirectory() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace plinth
