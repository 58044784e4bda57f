#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/data.h"

namespace plinth::engine {

class AssetSource;
struct SoundClip;
struct Sprite;
enum class Ease;

/// How a template writes a value of type T. Specialise it to allow another type in a field list; Read reports a fault
/// with Data::Fail.
template <class T>
struct Codec {
    static T Read(const Data& data, AssetSource& assets);
};

/// The name of a template, which the packer makes sure exists.
struct TemplateRef {
    std::string name;
};

// clang-format off
template <> bool Codec<bool>::Read(const Data&, AssetSource&);
template <> int Codec<int>::Read(const Data&, AssetSource&);
template <> float Codec<float>::Read(const Data&, AssetSource&);
template <> std::string Codec<std::string>::Read(const Data&, AssetSource&);
/// [x, y], or one number for both.
template <> Vec2 Codec<Vec2>::Read(const Data&, AssetSource&);
/// [left, top, right, bottom], or one number for all.
template <> Insets Codec<Insets>::Read(const Data&, AssetSource&);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
template <> Color Codec<Color>::Read(const Data&, AssetSource&);
template <> TemplateRef Codec<TemplateRef>::Read(const Data&, AssetSource&);
/// [x, y, z].
template <> Vec3 Codec<Vec3>::Read(const Data&, AssetSource&);
template <> Ease Codec<Ease>::Read(const Data&, AssetSource&);
/// "Name", "Sheet/Name" or "none".
template <> std::shared_ptr<const Sprite> Codec<std::shared_ptr<const Sprite>>::Read(const Data&, AssetSource&);
template <> std::shared_ptr<const SoundClip> Codec<std::shared_ptr<const SoundClip>>::Read(const Data&, AssetSource&);
// clang-format on

template <class T>
struct Codec<std::optional<T>> {
    static std::optional<T> Read(const Data& data, AssetSource& assets) { return Codec<T>::Read(data, assets); }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::vector<T> Read(const Data& data, AssetSource& assets) {
        std::vector<T> values;
        for (const Data& item : data.AsList()) values.push_back(Codec<T>::Read(item, assets));
        return values;
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static std::array<T, N> Read(const Data& data, AssetSource& assets) {
        if (data.kind != Data::Kind::List || data.items.size() != N)
            data.Fail("expected a list of " + std::to_string(N));
        std::array<T, N> values;
        for (std::size_t i = 0; i < N; ++i) values[i] = Codec<T>::Read(data.items[i], assets);
        return values;
    }
};

/// The place of the word in `choices`.
int ReadChoice(const Data& data, std::span<const std::string_view> choices);
/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace plinth::engine
