#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Bytes from outside the program do not hold what they should.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

/// Reads little-endian values from bytes that may be hostile. Running past the end throws DataError.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : _rest(bytes) {}

    std::size_t Remaining() const { return _rest.size(); }
    bool AtEnd() const { return _rest.empty(); }

    ByteView ReadBytes(std::size_t count);
    std::uint8_t ReadByte() { return ReadBytes(1)[0]; }
    bool ReadBool() { return ReadByte() != 0; }
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    /// The length in groups of seven bits, then that many bytes of UTF-8.
    std::string ReadString();
    /// The number of items that follow, each at least `minItemSize` bytes long. A count that the bytes left
    /// cannot hold throws, so the result is safe to allocate for.
    std::size_t ReadCount(std::size_t minItemSize = 1);

private:
    ByteView _rest;
};

/// Writes what ByteReader reads.
class ByteWriter {
public:
    void WriteBytes(ByteView bytes);
    void WriteByte(std::uint8_t value) { _bytes.push_back(value); }
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(float value);
    void WriteString(std::string_view text);
    void WriteCount(std::size_t count) { WriteInt32(static_cast<std::int32_t>(count)); }

    ByteView View() const { return _bytes; }
    Bytes Take() { return std::move(_bytes); }

private:
    Bytes _bytes;
};

}  // namespace plinth
