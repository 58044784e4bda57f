/*
 * Writes and reads sheet indexes and source texts as plain runs of fields, with nothing to mark
 * which field is which. A reader must therefore take the fields in exactly the order its writer
 * puts them.
 */
#include "engine/assets/asset_formats.h"

#include <array>

namespace plinth::engine {
namespace {

// Pointers to a sprite's 11 numbers in stored order, shared by writer and reader so that the two
// cannot drift apart. A const sprite yields pointers to read from, any other pointers to fill.
auto Numbers(auto& sprite) {
    auto& rect = sprite.rect;
    auto& border = sprite.border;
    return std::array{&rect.x,      &rect.y,     &rect.width,   &rect.height,   &sprite.pivot.x,      &sprite.pivot.y,
                      &border.left, &border.top, &border.right, &border.bottom, &sprite.pixelsPerUnit};
}

}  // namespace

Bytes WriteSheetIndex(const std::vector<Sprite>& sprites) {
    ByteWriter writer;
    writer.WriteCount(sprites.size());
    for (const Sprite& sprite : sprites) {
        writer.WriteString(sprite.name);
        for (const float* number : Numbers(sprite)) writer.WriteFloat(*number);
        writer.WriteBool(sprite.opaque);
        writer.WriteBool(sprite.opaqueMiddle);
    }
    return writer.Take();
}

std::vector<Sprite> ReadSheetIndex(ByteView bytes) {
    ByteReader reader(bytes);
    std::vector<Sprite> sprites(reader.ReadCount());
    for (Sprite& sprite : sprites) {
        sprite.name = reader.ReadString();
        for (float* number : Numbers(sprite)) *number = reader.ReadFloat();
        sprite.opaque = reader.ReadBool();
        sprite.opaqueMiddle = reader.ReadBool();
    }
    return sprites;
}

Bytes WriteSourceText(const SourceText& source) {
    ByteWriter writer;
    writer.WriteString(source.file);
    writer.WriteString(source.text);
    return writer.Take();
}

SourceText ReadSourceText(ByteView bytes) {
    ByteReader reader(bytes);
    // Braced members are read from left to right, so the file comes before the text, as it was
    // written.
    return {.file = reader.ReadString(), .text = reader.ReadString()};
}

}  // namespace plinth::engine
