/*
 * Edits one line of text, kept as the parts before and after the caret, with the input method's
 * unfinished text between them. Input handlers change these parts and call Refresh, which writes
 * the joined text to the label and restarts the blinking. Paint finds the caret by counting
 * characters into the label's layout. The parts are UTF-8, so positions and the limit are counted
 * in code points, and cuts fall between whole characters.
 */
#include "engine/ui/text_field.h"

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace plinth::engine {
namespace {

constexpr float kBlinkPeriod = 1;
constexpr float kLineWidth = 4;

}  // namespace

void TextField::Describe(Fields& fields) {
    KeyControl::Describe(fields);
    fields.Link("Label", label);
    fields.OptionalLink("Placeholder", placeholder);
    fields.Value("limit", limit);
    fields.Emits("submit", submit);
}

// Goes through OnTyped, so the same filter and limit apply, and the caret ends up behind the text.
void TextField::SetText(std::string_view text) {
    _beforeCaret.clear();
    _afterCaret.clear();
    OnTyped(text);
}

void TextField::Focus() { Input::Current().SetFocus(this); }

bool TextField::HasFocus() const { return Input::Current().Focus() == this; }

void TextField::OnPress(const Finger& finger) {
    const float x = label->Object().WorldToLocal(finger.position).x;
    // A letter is passed once the press lies beyond its middle, so the caret goes to the nearer
    // side.
    const auto isPassed = [x](const TextLayout::Letter& letter) { return letter.pen.x + letter.advance / 2 < x; };
    MoveCaretTo(std::ranges::count_if(label->Layout().letters, isPassed));
    Refresh();
}

void TextField::OnTyped(std::string_view text) {
    _composing.clear();
    for (auto count = static_cast<int>(CountCodePoints(String())); !text.empty() && count < limit;) {
        const std::string_view before = text;
        const char32_t character = TakeCodePoint(text);
        // Line breaks, tabs and other control characters are dropped without counting towards the
        // limit.
        if (character < U' ' || character == 0x7F || character == kReplacementCharacter) continue;
        // Copies the bytes that were just taken, which may be several for one character.
        _beforeCaret += before.substr(0, before.size() - text.size());
        ++count;
    }
    Refresh();
}

void TextField::OnComposing(std::string_view text) {
    _composing = text;
    Refresh();
}

void TextField::OnKey(Key key) {
    // The keys belong to the input method until it has decided.
    if (!_composing.empty()) return;

    const std::size_t caret = CountCodePoints(_beforeCaret);
    const auto eraseAfterCaret = [this] {
        std::string_view rest = _afterCaret;
        if (!rest.empty()) TakeCodePoint(rest);
        _afterCaret.erase(0, _afterCaret.size() - rest.size());
    };
    switch (key) {
        case Key::Left: MoveCaretTo(caret > 0 ? caret - 1 : 0); break;
        case Key::Right: MoveCaretTo(caret + 1); break;
        case Key::Home: MoveCaretTo(0); break;
        // The size in bytes is at least the number of characters, and MoveCaretTo stops at the end
        // of the text.
        case Key::End: MoveCaretTo(String().size()); break;
        case Key::Backspace:
            if (caret == 0) break;
            // Steps back and then erases forwards: with the caret behind the b of "abc", it moves
            // behind the a, and the b goes.
            MoveCaretTo(caret - 1);
            eraseAfterCaret();
            break;
        case Key::Delete: eraseAfterCaret(); break;
        case Key::Enter: submit.Emit(); break;
    }
    Refresh();
}

void TextField::MoveCaretTo(std::size_t characters) {
    // A copy, because rest looks into it while both parts are being replaced.
    const std::string whole = String();
    std::string_view rest = whole;
    for (; characters > 0 && !rest.empty(); --characters) TakeCodePoint(rest);
    _beforeCaret = whole.substr(0, whole.size() - rest.size());
    _afterCaret = rest;
}

void TextField::Refresh() {
    const std::string shown = _beforeCaret + _composing + _afterCaret;
    label->SetText(shown);
    if (placeholder) placeholder->Show(shown.empty());
    // Starts the period again, so the caret is visible right after a change.
    _blinkSeconds = 0;
}

void TextField::OnLayout() {
    _blinkSeconds = std::fmod(_blinkSeconds + Stage::Current().RealFrameSeconds(), kBlinkPeriod);
    // Unfinished text does not outlive the focus; it is discarded, not typed.
    if (!_composing.empty() && !HasFocus()) OnComposing("");
}

void TextField::Paint(Painter& painter) {
    if (!HasFocus()) return;
    const TextLayout& layout = label->Layout();
    const auto penAt = [&](std::size_t index) {
        // Behind the last letter, or in an empty text, the caret stands at the layout's end.
        return index < layout.letters.size() ? layout.letters[index].pen : layout.end;
    };
    const std::size_t before = CountCodePoints(_beforeCaret);
    const Vec2 start = penAt(before) - Vec2{0, layout.size * 0.2f};
    const Vec2 caret{penAt(before + CountCodePoints(_composing)).x, start.y};

    // The pens are in the label's coordinates, while the painter starts out in the field's.
    painter.Transform(Object().ToWorld().Inverse() * label->Object().ToWorld());
    // Underlines the unfinished text from its start to the caret; without any, the line has no
    // width.
    painter.Quad({start, caret + Vec2{0, kLineWidth}}, label->color);
    // Shown for the first half of each period, and hidden for the second.
    if (_blinkSeconds < kBlinkPeriod / 2)
        painter.Quad({caret, caret + Vec2{kLineWidth, layout.size * 1.1f}}, label->color);
}

}  // namespace plinth::engine
