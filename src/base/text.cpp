/*
 * Parses numbers, fills templates and walks UTF-8. The number parsers share one strict reader that
 * refuses leftover characters, and the template filler uses it for placeholder indices too. The
 * UTF-8 functions share a decoder that takes bytes off the front of the caller's view; on failure
 * a caller either substitutes a replacement character or stops. Trimming and splitting return
 * views into the caller's characters, which must outlive them.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "base/log.h"

namespace plinth {
namespace {

template <class Number, class... Options>
std::optional<Number> ParseNumber(std::string_view text, Options... options) {
    text = Trim(text);
    // from_chars takes no leading plus, so it is dropped here. "+-5" keeps its plus and is
    // refused; without that test it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, options...);
    // A number that stops early, as in "12px", fails just like one out of range.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::optional<std::string> TryFill(std::string_view rest, std::span<const std::string> arguments) {
    std::string filled;
    while (!rest.empty()) {
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            filled += rest.front();
            rest.remove_prefix(2);
        } else if (rest.front() == '{') {
            const std::size_t close = rest.find('}');
            // Without a closing brace, close - 1 is still a huge count, which substr clips; the
            // next line then refuses the placeholder.
            const auto index = ParseNumber<std::size_t>(rest.substr(1, close - 1));
            if (close == std::string_view::npos || !index || *index >= arguments.size()) return std::nullopt;
            filled += arguments[*index];
            rest.remove_prefix(close + 1);
        } else if (rest.front() == '}') {
            return std::nullopt;
        } else {
            filled += rest.front();
            rest.remove_prefix(1);
        }
    }
    return filled;
}

std::optional<char32_t> TakeValidCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the length: 0xC3 has two, so one byte follows. A stray
    // continuation byte gives 0 and is refused.
    const auto trailing = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (trailing < 1 || trailing > 3 || trailing > text.size()) return std::nullopt;

    // C3 A9 starts as 0xC3 & 0x1F = 3, and the loop makes it 3 << 6 | 0x29 = 0xE9.
    char32_t point = lead & (0x3F >> trailing);
    for (const char byte : text.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (byte & 0x3F);
    }

    constexpr std::array<char32_t, 4> kSmallestOfLength{0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    // Overlong forms fail here: C0 80 decodes to 0, below 0x80. The trailing bytes are removed
    // only after this test, so a malformed sequence costs its lead byte alone and reading resumes
    // right behind it.
    if (point < kSmallestOfLength[trailing] || point > 0x10FFFF || surrogate) return std::nullopt;
    text.remove_prefix(trailing);
    return point;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseNumber<float>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::uint32_t> ParseHex(std::string_view text) {
    text = Trim(text);
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    return ParseNumber<std::uint32_t>(text, 16);
}

std::string FillTemplate(std::string_view pattern, std::span<const std::string> arguments) {
    if (auto filled = TryFill(pattern, arguments)) return *std::move(filled);
    Log::Error("Bad placeholder in the text \"{}\"", pattern);
    return std::string(pattern);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b". The tail is pushed after the loop, so an empty text still
    // yields one empty piece.
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    pieces.push_back(text);
    return pieces;
}

char32_t TakeCodePoint(std::string_view& text) { return TakeValidCodePoint(text).value_or(kReplacementCharacter); }

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        // Asks the strict decoder, since a genuine U+FFFD in the text is valid and TakeCodePoint
        // could not tell it from an error.
        if (!TakeValidCodePoint(text)) return false;
    }
    return true;
}

}  // namespace plinth
