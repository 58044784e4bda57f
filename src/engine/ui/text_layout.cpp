#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "base/text.h"
#include "engine/scene/codec.h"

namespace plinth::engine {
namespace {

using Letter = TextLayout::Letter;

/// How far the baseline lies below the middle of a line: half the height of a capital, and of a Chinese character.
constexpr float kBaselineDrop = 0.35f;
constexpr float kSmallestShrink = 0.45f;
constexpr float kShrinkStep = 0.96f;
/// In screen units, the smallest that any screen is laid out with: below it a label on the narrowest window is too
/// small to read, so one line is cut short instead.
constexpr float kReadableSize = 28;
constexpr char32_t kEllipsis = U'\u2026';
/// A box that was made from a text's own extent has to hold it.
constexpr float kSlack = 0.01f;

/// Removes a tag from the front of `text` if there is one, and keeps `colors` up with it.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    if (text.starts_with(kClose) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    const std::size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
    const auto color =
        end != std::string_view::npos ? ParseColor(text.substr(kOpen.size(), end - kOpen.size())) : std::nullopt;
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

/// The advance of the widest digit.
float DigitWidth(Font font, Fonts& fonts) {
    float widest = 0;
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) widest = std::max(widest, fonts.Advance(font, digit, 0));
    return widest;
}

/// With their advances in ems.
std::vector<Letter> ReadLetters(std::string_view text, const TextFormat& format, Fonts& fonts) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (format.tags && TakeTag(text, colors)) continue;
        const char32_t character = TakeCodePoint(text);
        letters.push_back({.character = character < U' ' && character != U'\n' ? U' ' : character});
        if (!colors.empty()) letters.back().color = colors.back();
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t next = i + 1 < letters.size() ? letters[i + 1].character : 0;
        if (letters[i].character != U'\n') letters[i].advance = fonts.Advance(format.font, letters[i].character, next);
    }
    if (format.evenDigits) {
        const float width = DigitWidth(format.font, fonts);
        for (Letter& letter : letters)
            if (IsDigit(letter.character)) letter.advance = width;
    }
    return letters;
}

/// How well a line begins at a letter.
enum Start : std::uint8_t {
    kNever,
    /// Inside a word, for a word too long for its line.
    kInWord,
    /// Between the words of the dictionary that make up one that is kept whole: better than elsewhere inside it.
    kInKeptWord,
    kBetweenWords,
};
/// One for each letter, and one for the end.
using LineStarts = std::vector<Start>;

/// The Unicode line breaker knows where punctuation binds, and the word breaker, with its dictionary, where the words
/// of a language that is written without spaces begin and end. A line begins where the line breaker allows it, between
/// words if it can.
class Breakers {
public:
    static Breakers& OfThisThread() {
        thread_local Breakers breakers;
        return breakers;
    }

    /// Without the breakers, lines begin only after a blank.
    LineStarts Of(std::span<const Letter> letters) {
        LineStarts starts(letters.size() + 1, kNever);
        if (!_line || !_word) {
            for (std::size_t i = 1; i < letters.size(); ++i)
                if (letters[i - 1].character == U' ') starts[i] = kBetweenWords;
            return starts;
        }

        icu::UnicodeString text;
        // The letter that begins at each unit of the text, or the end.
        std::vector<std::int32_t> letterAt;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            text.append(static_cast<UChar32>(letters[i].character));
            letterAt.resize(text.length(), -1);
            letterAt[letterAt.size() - U16_LENGTH(letters[i].character)] = static_cast<std::int32_t>(i);
        }
        letterAt.push_back(static_cast<std::int32_t>(letters.size()));

        std::vector<bool> wordEdges(letterAt.size(), false);
        _word->setText(text);
        for (std::int32_t at = _word->first(); at != icu::BreakIterator::DONE; at = _word->next()) wordEdges[at] = true;
        _line->setText(text);
        for (std::int32_t at = _line->first(); at != icu::BreakIterator::DONE; at = _line->next()) {
            if (letterAt[at] >= 0) starts[letterAt[at]] = wordEdges[at] ? kBetweenWords : kInWord;
        }
        return starts;
    }

private:
    Breakers() {
        UErrorCode status = U_ZERO_ERROR;
        _line.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        _word.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) _line.reset(), _word.reset();
    }

    std::unique_ptr<icu::BreakIterator> _line;
    std::unique_ptr<icu::BreakIterator> _word;
};

/// The words that lines keep whole, by their first character, the longest first.
class Glossary {
public:
    void Set(std::span<const std::string_view> words) {
        _byFirst.clear();
        for (std::string_view word : words) {
            std::u32string characters;
            while (!word.empty()) characters += TakeCodePoint(word);
            if (characters.size() > 1) _byFirst[characters.front()].push_back(std::move(characters));
        }
        for (auto& [first, list] : _byFirst)
            std::ranges::sort(list, [](const auto& a, const auto& b) { return a.size() > b.size(); });
    }

    /// A line may still begin inside a word, but only as inside a word too long for its line; and it may begin at
    /// either end of one wherever the line breaker allows it there.
    void Keep(std::span<const Letter> letters, LineStarts& starts) const {
        if (_byFirst.empty()) return;
        for (std::size_t at = 0; at < letters.size(); ++at) {
            const std::size_t length = WordAt(letters, at);
            if (length == 0) continue;
            for (std::size_t inside = at + 1; inside < at + length; ++inside)
                if (starts[inside] != kNever) starts[inside] = starts[inside] == kBetweenWords ? kInKeptWord : kInWord;
            for (const std::size_t edge : {at, at + length})
                if (starts[edge] != kNever) starts[edge] = kBetweenWords;
            at += length - 1;
        }
    }

private:
    /// Two letters of one word in a script that is written with spaces.
    static bool Joined(char32_t left, char32_t right) {
        const auto spaced = [](char32_t c) {
            return u_isalnum(static_cast<UChar32>(c)) &&
                   !u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_IDEOGRAPHIC);
        };
        return spaced(left) && spaced(right);
    }

    /// The length of the longest word that stands at `at`, or 0.
    std::size_t WordAt(std::span<const Letter> letters, std::size_t at) const {
        const auto list = _byFirst.find(letters[at].character);
        if (list == _byFirst.end()) return 0;
        for (const std::u32string& word : list->second) {
            const std::size_t end = at + word.size();
            if (end > letters.size()) continue;
            if (!std::ranges::equal(letters.subspan(at, word.size()), word, {}, &Letter::character)) continue;
            if (at > 0 && Joined(letters[at - 1].character, word.front())) continue;
            if (end < letters.size() && Joined(word.back(), letters[end].character)) continue;
            return word.size();
        }
        return 0;
    }

    std::unordered_map<char32_t, std::vector<std::u32string>> _byFirst;
};

Glossary glossary;

bool IsOneLine(std::span<const Letter> letters) {
    return std::ranges::none_of(letters, [](const Letter& letter) { return letter.character == U'\n'; });
}

/// Drops letters from the end, and the blanks before them, until what is left and an ellipsis fit `room` ems.
void CutShort(std::vector<Letter>& letters, float room, const TextFormat& format, Fonts& fonts) {
    Letter ellipsis{.character = kEllipsis, .advance = fonts.Advance(format.font, kEllipsis, 0)};
    float width = ellipsis.advance;
    std::size_t kept = 0;
    while (kept < letters.size() && width + letters[kept].advance <= room) width += letters[kept++].advance;
    while (kept > 0 && letters[kept - 1].character == U' ') --kept;
    if (kept > 0) {
        ellipsis.color = letters[kept - 1].color;
        // The last letter kept no longer leans on the one after it.
        letters[kept - 1].advance = fonts.Advance(format.font, letters[kept - 1].character, kEllipsis);
    }
    letters.resize(kept);
    letters.push_back(ellipsis);
}

struct Lines {
    struct Line {
        std::span<Letter> letters;
        float width = 0;
    };

    std::vector<Line> lines;
    float widest = 0;
    bool splitsWord = false;
};

/// Widths are in ems. Blanks at the end of a line that was broken do not count.
Lines BreakLines(std::span<Letter> letters, std::span<const Start> starts, float room) {
    Lines result;
    for (bool more = true; more;) {
        std::size_t end = 0, lastBreak = 0, lastBreakInWord = 0, lastBreakInKeptWord = 0;
        for (float width = 0; end < letters.size() && letters[end].character != U'\n'; ++end) {
            if (end > 0 && starts[end] == kBetweenWords) lastBreak = end;
            if (end > 0 && starts[end] == kInKeptWord) lastBreakInKeptWord = end;
            if (end > 0 && starts[end] != kNever) lastBreakInWord = end;
            width += letters[end].advance;
            if (end > 0 && width > room && letters[end].character != U' ') break;
        }
        more = end < letters.size();
        if (more && letters[end].character == U'\n') {
            ++end;
        } else if (more && lastBreak > 0) {
            end = lastBreak;
        } else if (more) {
            if (lastBreakInWord > 0) end = lastBreakInKeptWord > 0 ? lastBreakInKeptWord : lastBreakInWord;
            result.splitsWord = true;
        }

        auto counted = letters.first(end);
        while (more && !counted.empty() && counted.back().character <= U' ')
            counted = counted.first(counted.size() - 1);
        float width = 0;
        for (const Letter& letter : counted) width += letter.advance;
        result.lines.push_back({letters.first(end), width});
        result.widest = std::max(result.widest, width);
        letters = letters.subspan(end);
        starts = starts.subspan(end);
    }
    return result;
}

/// As many lines, as narrow as they can be, so that none is left with a stray word or character.
Lines Balanced(std::span<Letter> letters, std::span<const Start> starts, Lines broken) {
    while (broken.lines.size() > 1) {
        Lines narrower = BreakLines(letters, starts, broken.widest - kSlack);
        if (narrower.lines.size() > broken.lines.size() || narrower.splitsWord || narrower.widest >= broken.widest)
            break;
        broken = std::move(narrower);
    }
    return broken;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format, const Rect& box, Fonts& fonts) {
    TextLayout layout{.letters = ReadLetters(text, format, fonts), .size = format.size};
    const Vec2 room = box.Size();
    const bool wraps = format.wrap && room.x > 0;
    LineStarts starts(layout.letters.size() + 1, kNever);
    if (wraps) {
        starts = Breakers::OfThisThread().Of(layout.letters);
        glossary.Keep(layout.letters, starts);
    }

    // A label of one line is cut short rather than shrunk below a size that can be read; a text of several lines
    // shrinks further, since cutting it would lose what it says.
    const bool cuts = format.shrink && !wraps && room.x > 0 && IsOneLine(layout.letters);
    const float smallest = cuts ? std::min(format.size, std::max(format.size * kSmallestShrink, kReadableSize))
                                : format.size * kSmallestShrink;
    Lines broken;
    bool tooWide = false;
    for (;; layout.size = std::max(layout.size * kShrinkStep, smallest)) {
        broken = BreakLines(layout.letters, starts, wraps ? (room.x + kSlack) / layout.size : INFINITY);
        layout.lines = static_cast<int>(broken.lines.size());
        layout.extent = Vec2{broken.widest, 1 + (layout.lines - 1) * format.lineSpacing} * layout.size;
        tooWide = broken.splitsWord || (room.x > 0 && layout.extent.x > room.x + kSlack);
        const bool tooHigh = layout.lines > 1 && room.y > 0 && layout.extent.y > room.y + kSlack;
        if (!format.shrink || !(tooWide || tooHigh) || layout.size <= smallest) break;
    }
    if (cuts && tooWide) {
        CutShort(layout.letters, (room.x + kSlack) / layout.size, format, fonts);
        starts.assign(layout.letters.size() + 1, kNever);
        broken = BreakLines(layout.letters, starts, INFINITY);
        layout.extent.x = broken.widest * layout.size;
    }
    if (format.wrap && format.align == TextFormat::Align::Centre) {
        broken = Balanced(layout.letters, starts, std::move(broken));
        layout.extent.x = broken.widest * layout.size;
    }

    const Vec2 lean = Vec2{static_cast<float>(format.align), static_cast<float>(format.verticalAlign)} / 2;
    const float digitWidth = format.evenDigits ? DigitWidth(format.font, fonts) : 0;
    float baseline = box.max.y - (room.y - layout.extent.y) * lean.y - (0.5f + kBaselineDrop) * layout.size;
    for (const auto& [letters, width] : broken.lines) {
        layout.end = {box.min.x + (room.x - width * layout.size) * lean.x, baseline};
        for (Letter& letter : letters) {
            letter.pen = layout.end;
            // A narrow digit stands in the middle of its room.
            if (format.evenDigits && IsDigit(letter.character))
                letter.pen.x += (digitWidth - fonts.Advance(format.font, letter.character, 0)) / 2 * layout.size;
            layout.end.x += letter.advance *= layout.size;
        }
        baseline -= format.lineSpacing * layout.size;
    }
    return layout;
}

void TextLayout::KeepWhole(std::span<const std::string_view> words) { glossary.Set(words); }

}  // namespace plinth::engine
