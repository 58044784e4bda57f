#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace plinth::online {

/// The form in which a user name is kept and looked for: normalised and fully case-folded, so that names which differ
/// only in case, in how their letters are composed or by a character that shows nothing are the same name.
std::string UserNameKey(std::string_view username);

/// What the name's key looks like, after Unicode's table of characters that are confused with others, with every run of
/// blanks as one and without combining marks: "pаypal" with a Cyrillic "а", "paypa1", "paypal" and "pàypal" have one
/// skeleton. It is kept with the name.
std::string UserNameSkeleton(std::string_view username);

/// The skeletons that a new name may share with no kept one: its key's, and that of the name as it is written, since
/// folding can take a letter away from its look-alike (a capital I looks like an l, and is folded to an i).
std::pair<std::string, std::string> NewUserNameSkeletons(std::string_view username);

/// Whether it holds a character that shows nothing, such as a zero-width space, a joiner or a blank Braille pattern,
/// which a new name may not.
bool HoldsInvisibles(std::string_view username);

/// Whether it has a character that shows, which a new name must: one made only of marks or of placeholders shows
/// nothing.
bool ShowsSomething(std::string_view username);

/// Whether it begins or ends with a blank, which a new name may not: "abcd " would look like "abcd".
bool HasBlankEnds(std::string_view username);

}  // namespace plinth::online
