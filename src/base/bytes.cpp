/*
 * Reads and writes little-endian numbers and length-prefixed strings. Every read takes its bytes
 * through ByteReader::ReadBytes, which checks the bounds and moves on; signed and floating values
 * pass through unsigned ones bit by bit.
 */
#include "base/bytes.h"

#include <bit>

namespace plinth {
namespace {

// The top bit of a length byte says that another group follows. Five groups of seven bits make the
// limit of 35.
constexpr std::uint8_t kMoreGroups = 0x80;
constexpr int kMaxLengthBits = 35;

[[noreturn]] void ThrowEndOfData() { throw DataError("The data ends too early."); }

template <class Unsigned>
Unsigned ReadLittleEndian(ByteReader& reader) {
    Unsigned value = 0;
    // Each byte is widened to Unsigned before the shift, which reaches 56 for eight bytes.
    for (int shift = 0; const Unsigned byte : reader.ReadBytes(sizeof(Unsigned))) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

template <class Unsigned>
void WriteLittleEndian(ByteWriter& writer, Unsigned value) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) writer.WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

// The view points into the bytes that the reader was given and is valid only as long as they are.
ByteView ByteReader::ReadBytes(std::size_t count) {
    if (count > _rest.size()) ThrowEndOfData();
    const ByteView bytes = _rest.first(count);
    _rest = _rest.subspan(count);
    return bytes;
}

std::int32_t ByteReader::ReadInt32() { return std::bit_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>(*this)); }
std::int64_t ByteReader::ReadInt64() { return std::bit_cast<std::int64_t>(ReadLittleEndian<std::uint64_t>(*this)); }
float ByteReader::ReadFloat() { return std::bit_cast<float>(ReadInt32()); }

std::string ByteReader::ReadString() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < kMaxLengthBits; shift += 7) {
        const std::uint64_t group = ReadByte();
        // The remainder strips the flag: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        length |= (group % kMoreGroups) << shift;
        if (group < kMoreGroups) return std::string(AsText(ReadBytes(length)));
    }
    ThrowEndOfData();
}

std::size_t ByteReader::ReadCount(std::size_t minItemSize) {
    const std::int32_t count = ReadInt32();
    // Dividing the bytes left avoids a product that could overflow. `minItemSize` must not be 0.
    if (count < 0 || static_cast<std::size_t>(count) > Remaining() / minItemSize) ThrowEndOfData();
    return static_cast<std::size_t>(count);
}

void ByteWriter::WriteBytes(ByteView bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }
void ByteWriter::WriteInt32(std::int32_t value) { WriteLittleEndian(*this, std::bit_cast<std::uint32_t>(value)); }
void ByteWriter::WriteInt64(std::int64_t value) { WriteLittleEndian(*this, std::bit_cast<std::uint64_t>(value)); }
void ByteWriter::WriteFloat(float value) { WriteInt32(std::bit_cast<std::int32_t>(value)); }

void ByteWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= kMoreGroups; length >>= 7) WriteByte(static_cast<std::uint8_t>(length | kMoreGroups));
    WriteByte(static_cast<std::uint8_t>(length));
    WriteBytes(AsBytes(text));
}

}  // namespace plinth
