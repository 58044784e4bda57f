#include "engine/ui/text.h"

#include <utility>

#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace plinth::engine {
namespace {

/// In units; a thinner outline would be lost in a small window.
constexpr float kThinnestOutline = 4;
/// In pixels to an em.
constexpr float kSmallestCut = 2;
constexpr float kLargestCut = 256;
/// A scale that is driven by the fixed step may stand still for two drawings and yet be on its way.
constexpr int kDrawingsToSettle = 3;

Text::Translator translate;

}  // namespace

template <>
TextKey Codec<TextKey>::Read(const Data& data, AssetSource&) {
    if (!data.Text().empty() && translate && !translate(data.scalar))
        data.Fail("there is no text '" + data.scalar + "'");
    return {data.scalar};
}

void Text::SetTranslator(Translator translator) { translate = std::move(translator); }

void Text::Describe(Fields& fields) {
    Visual::Describe(fields);
    fields.Value("text", _text);
    fields.Value("key", _key);
    fields.Choice("font", font, {"body", "display"});
    fields.Value("size", size);
    fields.Choice("align", align, {"left", "centre", "right"});
    fields.Choice("verticalAlign", verticalAlign, {"top", "middle", "bottom"});
    fields.Value("lineSpacing", lineSpacing);
    fields.Value("wrap", wrap);
    fields.Value("shrink", shrink);
    fields.Value("tags", tags);
    fields.Value("evenDigits", evenDigits);
    fields.Value("outline", outline);
    fields.Value("outlineWidth", outlineWidth);
    fields.Value("shadow", shadow);
    fields.Value("hug", hug);
}

std::string Text::String() const {
    if (_key.name.empty()) return _text;
    return translate ? translate(_key.name).value_or(_key.name) : _key.name;
}

void Text::SetText(std::string_view text) {
    _text = text;
    _key.name.clear();
}

const TextLayout& Text::Layout() {
    Hug();
    return LayOutIn(Object().Bounds());
}

void Text::Hug() {
    if (!hug) return;
    Node& node = Object();
    const int axis = wrap ? 1 : 0;
    const Rect bounds = node.Bounds();
    node.size[axis] += LayOutIn(bounds).extent[axis] - bounds.Size()[axis];
}

const TextLayout& Text::LayOutIn(Rect box) {
    TextFormat format = *this;
    if (hug) {
        // The box follows the text on that axis, so it must not bound it: the text stands about the pivot instead.
        const int axis = wrap ? 1 : 0;
        box.min[axis] = box.max[axis] = 0;
        if (!wrap) format.align = static_cast<Align>(std::lround(Object().pivot.x * 2));
        if (wrap) format.verticalAlign = static_cast<VerticalAlign>(std::lround(2 - Object().pivot.y * 2));
    }
    Source source{String(), format, box};
    if (source != _laidOut) {
        _layout = TextLayout::Of(source.text, format, box, Fonts::Current());
        _laidOut = std::move(source);
        _cut.reset();
    }
    return _layout;
}

void Text::Paint(Painter& painter) {
    const float onScreen = painter.PixelsPerUnit();
    if (LayOutIn(painter.Bounds()).letters.empty() || !(_layout.size * onScreen >= kSmallestCut)) return;

    const float grow = outline.a > 0 ? std::max(outlineWidth, kThinnestOutline / size) : 0;
    const Cut cut{ChoosePixelsPerUnit(onScreen), grow, Fonts::Current().Generation()};
    if (cut != _cut) CutGlyphs(cut);
    if (cut.pixelsPerUnit == onScreen) painter.SnapToPixels();
    painter.Transform({{1 / cut.pixelsPerUnit, 0}, {0, 1 / cut.pixelsPerUnit}, {}});

    const auto paint = [&painter](const GlyphQuad& glyph, Vec2 offset, Color ink) {
        if (!glyph.surface) return;
        painter.Use(glyph.surface);
        painter.Quad({glyph.area.min + offset, glyph.area.max + offset}, glyph.texels, ink);
    };
    if (grow > 0) {
        // The outline and its shadow lie under the face. They fade sooner, or they would show through it.
        const Color ink = outline.WithAlpha(outline.a * color.a * color.a * color.a);
        const Vec2 drop{0, -std::round(shadow * _layout.size * cut.pixelsPerUnit)};
        for (const CutLetter& letter : _letters) {
            if (drop.y != 0) paint(letter.outline, drop, ink);
            paint(letter.outline, {}, ink);
        }
    }
    for (const CutLetter& letter : _letters)
        paint(letter.face, {}, letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color);
}

// At rest a text is cut for the very pixels that it covers. While its scale changes it makes do with the next power of
// two, so an animation cuts it a few times and not in every frame.
float Text::ChoosePixelsPerUnit(float onScreen) {
    const bool steady = std::exchange(_lastPixelsPerUnit, onScreen).value_or(onScreen) == onScreen;
    _drawingsToSettle = steady ? std::max(_drawingsToSettle - 1, 0) : kDrawingsToSettle;
    const float wanted = _drawingsToSettle == 0 ? onScreen : std::exp2(std::ceil(std::log2(onScreen)));
    return std::min(wanted, kLargestCut / _layout.size);
}

void Text::CutGlyphs(const Cut& cut) {
    _cut = cut;
    _letters.clear();
    for (const TextLayout::Letter& letter : _layout.letters) {
        if (letter.character <= U' ') continue;
        const Vec2 pen = letter.pen * cut.pixelsPerUnit;
        const Vec2 pixel{std::floor(pen.x), std::round(pen.y)};
        const auto place = [&](float grow) {
            GlyphQuad glyph =
                Fonts::Current().Cut(font, letter.character, _layout.size * cut.pixelsPerUnit, grow, pen.x - pixel.x);
            glyph.area = {glyph.area.min + pixel, glyph.area.max + pixel};
            return glyph;
        };
        _letters.push_back({place(0), cut.outline > 0 ? place(cut.outline) : GlyphQuad{}, letter.color});
    }
}

}  // namespace plinth::engine
