#include "online/service/user_name.h"

#include <stdexcept>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "base/text.h"

namespace plinth::online {

std::string UserNameKey(std::string_view username) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error("The data to fold user names with is missing.");
    const icu::UnicodeString folded = folding->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(username.data(), static_cast<std::int32_t>(username.size()))),
        status);
    if (U_FAILURE(status)) throw std::runtime_error("A user name cannot be folded.");
    std::string key;
    folded.toUTF8String(key);
    return key;
}

bool HoldsInvisibles(std::string_view username) {
    while (!username.empty()) {
        const auto character = static_cast<UChar32>(TakeCodePoint(username));
        if (u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
            u_charType(character) == U_FORMAT_CHAR) {
            return true;
        }
    }
    return false;
}

}  // namespace plinth::online
