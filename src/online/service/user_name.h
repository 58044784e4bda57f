#pragma once

#include <string>
#include <string_view>

namespace plinth::online {

/// The form in which a user name is kept and looked for: normalised and fully case-folded, so that names which differ
/// only in case, in how their letters are composed or by a character that shows nothing are the same name.
std::string UserNameKey(std::string_view username);

/// What the name's key looks like, after Unicode's table of characters that are confused with others: "pаypal" with a
/// Cyrillic "а", "paypa1" and "paypal" have one skeleton. A new name may not share a kept one's.
std::string UserNameSkeleton(std::string_view username);

/// Whether it holds a character that shows nothing, such as a zero-width space, a joiner or a blank Braille pattern,
/// which a new name may not.
bool HoldsInvisibles(std::string_view username);

/// Whether it begins or ends with a blank, which a new name may not: "abcd " would look like "abcd".
bool HasBlankEnds(std::string_view username);

}  // namespace plinth::online
