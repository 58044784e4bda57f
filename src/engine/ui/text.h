#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/text_layout.h"

namespace plinth::engine {

/// The key of a localised text.
struct TextKey {
    std::string name;
};

template <>
TextKey Codec<TextKey>::Read(const Data&, AssetSource&);

/// Writes in its node's rectangle, or about its origin if that has no extent. Setting it to what it already says
/// costs nothing, so a counter may do that in every frame.
class Text final : public Visual, public TextFormat {
public:
    /// Gives the text for a key in the current language, or nothing for an unknown key.
    using Translator = std::function<std::optional<std::string>(std::string_view key)>;
    static void SetTranslator(Translator translator);

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

    std::string String() const;
    /// Replaces the key as well.
    void SetText(std::string_view text);
    void SetText(std::integral auto number) { SetText(std::to_string(number)); }

    const TextLayout& Layout();
    /// Does now what `hug` does before every drawing.
    void Hug();

    /// No outline while this is clear.
    Color outline{0, 0, 0, 0};
    /// As fractions of the size. The shadow is the outline again, that much lower.
    float outlineWidth = 0.09f;
    float shadow = 0.06f;
    /// The node takes the width of the text, or its height if it wraps.
    bool hug = false;

private:
    struct Source {
        bool operator==(const Source&) const = default;

        std::string text;
        TextFormat format;
        Rect box;
    };
    /// What the cut glyphs were made for.
    struct Cut {
        bool operator==(const Cut&) const = default;

        float pixelsPerUnit = 0;
        float outline = 0;
        int atlasGeneration = 0;
    };
    struct CutLetter {
        GlyphQuad face;
        GlyphQuad outline;
        std::optional<Color> color;
    };

    void OnLayout() override { Hug(); }
    const TextLayout& LayOutIn(Rect box);
    float ChoosePixelsPerUnit(float onScreen);
    void CutGlyphs(const Cut& cut);

    std::string _text;
    TextKey _key;

    std::optional<Source> _laidOut;
    TextLayout _layout;
    std::optional<Cut> _cut;
    std::vector<CutLetter> _letters;
    std::optional<float> _lastPixelsPerUnit;
    int _drawingsToSettle = 0;
};

}  // namespace plinth::engine
