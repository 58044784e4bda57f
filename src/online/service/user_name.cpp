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
/// Stands for an object that the text leaves out, and shows as nothing or as an empty box.
constexpr UChar32 kObjectPlaceholder = 0xFFFC;

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

icu::UnicodeString Folded(std::string_view username) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error("The data to fold user names with is missing.");
    icu::UnicodeString folded = folding->normalize(FromUtf8(username), status);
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

bool IsMark(UChar32 character) { return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0; }

/// The skeleton of `text`, decomposed, without its combining marks and with each run of blanks as one space: a mark
/// added to a letter, or a second blank, is easily passed over by a reader.
std::string Skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, text, skeleton, &status);
    const icu::Normalizer2* decomposing = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error("A user name cannot be compared.");
    const icu::UnicodeString decomposed = decomposing->normalize(skeleton, status);
    if (U_FAILURE(status)) throw std::runtime_error("A user name cannot be compared.");

    icu::UnicodeString compared;
    bool afterBlank = false;
    for (std::int32_t at = 0; at < decomposed.length(); at = decomposed.moveIndex32(at, 1)) {
        const UChar32 character = decomposed.char32At(at);
        if (IsMark(character)) continue;
        const bool blank = u_isUWhiteSpace(character) != 0;
        if (!blank || !afterBlank) compared.append(blank ? UChar32{U' '} : character);
        afterBlank = blank;
    }
    return ToUtf8(compared);
}

}  // namespace

std::string UserNameKey(std::string_view username) { return ToUtf8(Folded(username)); }

std::string UserNameSkeleton(std::string_view username) { return Skeleton(Folded(username)); }

std::pair<std::string, std::string> NewUserNameSkeletons(std::string_view username) {
    return {UserNameSkeleton(username), Skeleton(FromUtf8(username))};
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

bool ShowsSomething(std::string_view username) {
    while (!username.empty()) {
        const auto character = static_cast<UChar32>(TakeCodePoint(username));
        const auto category = U_GET_GC_MASK(character);
        const bool shows = (category & (U_GC_L_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK)) != 0;
        if (shows && character != kBlankBraillePattern && character != kObjectPlaceholder) return true;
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
