#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

// Text and numbers, the same in every locale. All text is UTF-8.
namespace plinth {

/// The whole text as a number; white space around it and a leading sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<std::uint32_t> ParseHex(std::string_view text);

/// Fills the numbered placeholders of a text from the game data: "{0}", "{1}", with "{{" and "}}" for braces.
/// A template with a bad placeholder is logged and returned as it stands.
std::string FillTemplate(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
    return FillTemplate(pattern, std::initializer_list<std::string>{fmt::format("{}", arguments)...});
}

std::string_view Trim(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
/// Puts the letters of every script in one case, where one letter becomes one, so that texts which differ only in
/// case become the same. A malformed byte becomes kReplacementCharacter.
std::string FoldCase(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Removes the first character from a text that is not empty. A malformed byte reads as kReplacementCharacter.
char32_t TakeCodePoint(std::string_view& text);
std::size_t CountCodePoints(std::string_view text);
bool IsValidUtf8(std::string_view text);

}  // namespace plinth
