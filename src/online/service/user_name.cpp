#include "online/service/user_name.h"

#include <stdexcept>

#include <unicode/localpointer.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include "base/text.h"

namespace plinth::online {
namespace {

/// A glyph without a dot, which shows as a blank although Unicode counts it as a symbol.
constexpr UChar32 kBlankBraillePattern = 0x2800;

icu::UnicodeString Folded(std::string_view username) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error("The data to fold user names with is missing.");
    icu::UnicodeString folded = folding->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(username.data(), static_cast<std::int32_t>(username.size()))),
        status);
    if (U_FAILURE(status)) throw std::runtime_error("A user name cannot be folded.");
    return folded;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

/// Made once; it only reads its tables from then on, and so serves every thread at once.
const USpoofChecker& SpoofChecker() {
    static const icu::LocalUSpoofCheckerPointer checker([] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* made = uspoof_open(&status);
        if (U_FAILURE(status)) throw std::runtime_error("The data to compare user names with is missing.");
        return made;
    }());
    return *checker.getAlias();
}

}  // namespace

std::string UserNameKey(std::string_view username) { return ToUtf8(Folded(username)); }

std::string UserNameSkeleton(std::string_view username) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, Folded(username), skeleton, &status);
    if (U_FAILURE(status)) throw std::runtime_error("A user name cannot be compared.");
    return ToUtf8(skeleton);
}

bool HoldsInvisibles(std::string_view username) {
    while (!username.empty()) {
        const auto character = static_cast<UChar32>(TakeCodePoint(username));
        if (u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
            u_charType(character) == U_FORMAT_CHAR || character == kBlankBraillePattern) {
            return true;
        }
    }
    return false;
}

bool HasBlankEnds(std::string_view username) {
    if (username.empty()) return false;
    std::string_view rest = username;
    const auto first = static_cast<UChar32>(TakeCodePoint(rest));
    auto last = first;
    while (!rest.empty()) last = static_cast<UChar32>(TakeCodePoint(rest));
    return u_isUWhiteSpace(first) || u_isUWhiteSpace(last);
}

}  // namespace plinth::online
