/*
 * Reads single values out of Data for node properties and component fields. Each reader checks the
 * form first, through Text for a scalar or the array and vector codecs for a list, and then
 * parses. Whatever does not fit ends in Data::Fail, so the caller gets either a whole value or a
 * ContentError with file and line. Assets are looked up by name through the AssetSource.
 */
#include "engine/scene/codec.h"

#include <fmt/format.h>

#include "base/text.h"
#include "engine/audio/mixer.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_source.h"
#include "engine/tween/ease.h"

namespace plinth::engine {
namespace {

// Callers pass what they parsed from data.Text(), so `data` is known to be a scalar and the
// message can quote it.
template <class T>
T Require(const std::optional<T>& parsed, const Data& data, std::string_view expected) {
    if (!parsed) data.Fail(fmt::format("'{}' is not {}", data.scalar, expected));
    return *parsed;
}

template <std::size_t N>
std::array<float, N> ReadEachOrAll(const Data& data, AssetSource& assets) {
    // A list needs exactly N items, and one number fills all of them: 8 as Insets gives 8 on every
    // side.
    if (data.kind == Data::Kind::List) return Codec<std::array<float, N>>::Read(data, assets);
    std::array<float, N> values;
    values.fill(Codec<float>::Read(data, assets));
    return values;
}

}  // namespace

template <>
bool Codec<bool>::Read(const Data& data, AssetSource&) {
    // The place in the list is the value, so "false" has to come first. Other spellings, such as
    // "yes", are faults.
    static constexpr std::string_view kWords[] = {"false", "true"};
    return ReadChoice(data, kWords) == 1;
}

template <>
int Codec<int>::Read(const Data& data, AssetSource&) {
    return Require(ParseInt(data.Text()), data, "a whole number");
}

template <>
float Codec<float>::Read(const Data& data, AssetSource&) {
    return Require(ParseFloat(data.Text()), data, "a number");
}

template <>
std::string Codec<std::string>::Read(const Data& data, AssetSource&) {
    return data.Text();
}

template <>
Vec2 Codec<Vec2>::Read(const Data& data, AssetSource& assets) {
    const auto [x, y] = ReadEachOrAll<2>(data, assets);
    return {x, y};
}

template <>
Insets Codec<Insets>::Read(const Data& data, AssetSource& assets) {
    const auto [left, top, right, bottom] = ReadEachOrAll<4>(data, assets);
    return {left, top, right, bottom};
}

template <>
Color Codec<Color>::Read(const Data& data, AssetSource& assets) {
    if (data.kind != Data::Kind::List) return Require(ParseColor(data.Text()), data, "a colour");
    const auto channels = Codec<std::vector<float>>::Read(data, assets);
    if (channels.size() != 3 && channels.size() != 4) data.Fail("a colour has three or four channels");
    // Three channels give an opaque colour, as "#rrggbb" does.
    return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
}

template <>
TemplateRef Codec<TemplateRef>::Read(const Data& data, AssetSource& assets) {
    // Checks only that the template exists and keeps its name. Its text is not parsed here, so
    // faults inside it do not show.
    if (!assets.FindTemplate(data.Text())) data.Fail(fmt::format("there is no template '{}'", data.scalar));
    return {data.scalar};
}

template <>
Vec3 Codec<Vec3>::Read(const Data& data, AssetSource& assets) {
    // Takes a list of three and, unlike Vec2, no single number.
    const auto [x, y, z] = Codec<std::array<float, 3>>::Read(data, assets);
    return {x, y, z};
}

template <>
Ease Codec<Ease>::Read(const Data& data, AssetSource&) {
    return Require(ParseEase(data.Text()), data, "an ease");
}

template <>
SpriteRef Codec<SpriteRef>::Read(const Data& data, AssetSource& assets) {
    // Null is a valid result and means no sprite. An unknown name is a fault instead.
    if (data.Text() == "none") return nullptr;
    try {
        if (SpriteRef sprite = assets.FindSprite(data.scalar)) return sprite;
    } catch (const DataError& error) {
        // Thrown again as a ContentError, so that it carries the place in the template and is
        // collected with the other faults.
        data.Fail(error.what());
    }
    data.Fail(fmt::format("there is no sprite '{}'", data.scalar));
}

template <>
SoundRef Codec<SoundRef>::Read(const Data& data, AssetSource& assets) {
    if (SoundRef sound = assets.FindSound(data.Text())) return sound;
    data.Fail(fmt::format("there is no sound '{}'", data.scalar));
}

int ReadChoice(const Data& data, std::span<const std::string_view> choices) {
    // Callers turn the place into a value, so the order of `choices` is part of their meaning:
    // Fields::Choice casts it straight to the enumeration.
    const auto found = std::ranges::find(choices, data.Text());
    if (found == choices.end()) data.Fail(fmt::format("'{}' is not one of {}", data.scalar, fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto value = ParseHex(text.substr(1));
    if (!value) return std::nullopt;
    // Six digits are moved up to make room for full alpha: "#ff8000" becomes 0xff8000ff.
    return Color::Unpack(text.size() == 7 ? *value << 8 | 0xFF : *value);
}

}  // namespace plinth::engine
