/*
 * Stores each picture as a header followed by its raw pixels, and hands one back only if it passes
 * every check. Read compares the header with the source file before it reserves memory for pixels,
 * then checks the pixels too; whatever fails gives nullopt. Write fills a draft of its own and
 * renames it into place, so the two meet only at finished files.
 */
#include "engine/render/picture_cache.h"

#include <atomic>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include "base/log.h"
#include "engine/render/png_reader.h"

// A file holds the header below and then the pixels, row by row from the top.
namespace plinth::engine {
namespace {

// Has no closing zero, so it is compared by size. The checksums cover the source file and the
// stored pixels, not how one became the other: if the layout, the halving or the edge bleeding
// changes, this must change too, or older copies still pass.
constexpr char kSignature[8] = {'P', 'l', 'i', 'n', 't', 'h', 'H', '1'};

struct Header {
    char signature[8];
    std::uint64_t fileSize;
    std::uint32_t fileChecksum;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t pixelChecksum;
};
// The struct is written as it lies in memory, so its layout is the format: 8 + 8 + 4 × 4 = 32
// bytes, with no padding.
static_assert(sizeof(Header) == 32);

std::uint32_t Checksum(const void* bytes, std::size_t size) {
    return static_cast<std::uint32_t>(crc32_z(0, static_cast<const Bytef*>(bytes), size));
}

// Covers the colour bytes alone; the sides are checked through the amount of data that must follow
// the header.
std::uint32_t Checksum(const Picture& picture) {
    return Checksum(picture.pixels.data(), picture.pixels.size() * sizeof(Picture::Pixel));
}

// Owns the descriptor, which may be negative after a failed open. It cannot be copied, since a
// second owner would close the same number again.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}
    ~OpenFile() {
        if (_descriptor >= 0) close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return _descriptor >= 0; }

    /// Whether all of it came; false at the end of the file too.
    bool ReadAll(void* out, std::size_t size) const {
        return Whole([this](char* at, std::size_t left) { return read(_descriptor, at, left); },
                     static_cast<char*>(out), size);
    }

    bool WriteAll(const void* bytes, std::size_t size) const {
        return Whole([this](const char* at, std::size_t left) { return write(_descriptor, at, left); },
                     static_cast<const char*>(bytes), size);
    }

    bool IsAtEnd() const {
        char more = 0;
        // Uses up a byte if there is one, so this comes after the last read. A failed read gives
        // -1 and counts as not at the end.
        return read(_descriptor, &more, 1) == 0;
    }

private:
    /// Repeats `step`, which reads or writes, until all `size` bytes have gone through or it fails.
    static bool Whole(auto step, auto* at, std::size_t size) {
        // One call may move only a part: if 60 of 100 bytes go through, the next starts at byte 60
        // with 40 left.
        while (size > 0) {
            const ssize_t done = step(at, size);
            // A signal came before anything was moved, so the same step is tried again.
            if (done < 0 && errno == EINTR) continue;
            // Zero is the end of the file when reading; going on would loop for ever.
            if (done <= 0) return false;
            at += done;
            size -= static_cast<std::size_t>(done);
        }
        return true;
    }

    int _descriptor;
};

}  // namespace

std::optional<Picture> PictureCache::Read(std::string_view name, ByteView file) const {
    const OpenFile stored(open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC));
    Header header{};
    if (!stored.IsOpen() || !stored.ReadAll(&header, sizeof header)) return std::nullopt;

    // The sides are bounded before they size the buffer, so a damaged header can ask for at most
    // 4096 × 4096 × 4 bytes, or 64 MiB.
    const bool fits = std::memcmp(header.signature, kSignature, sizeof kSignature) == 0 && header.width > 0 &&
                      header.height > 0 && header.width <= PngReader::kMaxSide &&
                      header.height <= PngReader::kMaxSide && header.fileSize == file.size();
    // The checksum runs over the whole source file, so it comes after the cheap comparisons.
    if (!fits || header.fileChecksum != Checksum(file.data(), file.size())) return std::nullopt;

    Picture picture{static_cast<int>(header.width), static_cast<int>(header.height),
                    std::vector<Picture::Pixel>(static_cast<std::size_t>(header.width) * header.height)};
    const std::size_t size = picture.pixels.size() * sizeof(Picture::Pixel);
    if (!stored.ReadAll(picture.pixels.data(), size) || !stored.IsAtEnd()) return std::nullopt;
    if (Checksum(picture) != header.pixelChecksum) return std::nullopt;
    return picture;
}

void PictureCache::Write(std::string_view name, ByteView file, const Picture& picture) const {
    // Together with the process id, this gives every call its own draft, even when two threads or
    // processes store the same name at once.
    static std::atomic<int> drafts = 0;
    const std::filesystem::path path = PathOf(name);
    const std::string draft = fmt::format("{}.{}-{}.part", path.string(), getpid(), drafts++);

    Header header{};
    std::memcpy(header.signature, kSignature, sizeof kSignature);
    header.fileSize = file.size();
    header.fileChecksum = Checksum(file.data(), file.size());
    header.width = static_cast<std::uint32_t>(picture.width);
    header.height = static_cast<std::uint32_t>(picture.height);
    header.pixelChecksum = Checksum(picture);

    std::error_code error;
    // A failure here is not examined, because opening the draft then fails as well.
    std::filesystem::create_directories(_folder, error);
    bool written = false;
    {
        // The block closes the draft before it is renamed.
        const OpenFile out(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        written = out.IsOpen() && out.WriteAll(&header, sizeof header) &&
                  out.WriteAll(picture.pixels.data(), picture.pixels.size() * sizeof(Picture::Pixel));
    }
    if (written && std::rename(draft.c_str(), path.c_str()) == 0) return;

    std::filesystem::remove(draft, error);
    static std::atomic<bool> told = false;
    // exchange returns the earlier value, so one thread alone finds false and logs.
    if (!told.exchange(true)) Log::Info("Cannot keep decoded pictures in {}", _folder.string());
}

// Flattens the name, so that no subfolders are needed: "ui/a.png" becomes "ui_a.png.half".
std::filesystem::path PictureCache::PathOf(std::string_view name) const {
    std::string file(name);
    for (char& character : file)
        if (character == '/' || character == '\\') character = '_';
    return _folder / file.append(".half");
}

}  // namespace plinth::engine
