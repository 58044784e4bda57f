/*
 * Checks that JSON text leaves Encode exactly as nlohmann would dump it and comes back through
 * Decode, and that invalid UTF-8 throws DataError.
 */
#include "online/wire.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/bytes.h"
#include "online/messages.h"

namespace plinth::online {
namespace {

TEST(Wire, WritesEveryCharacterAsClientsHaveAlwaysReadIt) {
    // The third text is U+10FFFF, the last code point; NUL needs the counted constructor.
    std::vector<std::string> texts{"中文 and ✓", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF", std::string(1, '\0')};
    for (int byte = 1; byte < 0x80; ++byte) texts.emplace_back(1, static_cast<char>(byte));

    for (const std::string& text : texts) {
        const std::string written = Encode(UserData{{{text, text}, {"k", text}}});
        EXPECT_EQ(written, nlohmann::json({{"data", {{text, text}, {"k", text}}}}).dump()) << written;
        EXPECT_EQ(Decode<UserData>(written).data.at("k"), text);
    }
}

TEST(Wire, WillNotWriteATextThatIsNotUtf8) {
    // In order: a missing continuation, a stray one, an overlong slash, a surrogate, a value past
    // U+10FFFF, a cut sequence.
    for (const char* text : {"\xC3(", "a\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF0\x9F\x98"}) {
        EXPECT_THROW(Encode(PlayerProfile{"id", text, ""}), DataError) << text;
        EXPECT_THROW(Encode(UserData{{{text, "v"}}}), DataError) << text;
    }
}

}  // namespace
}  // namespace plinth::online
