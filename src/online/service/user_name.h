#pragma once

#include <string>
#include <string_view>

namespace plinth::online {

/// The form in which a user name is kept and looked for: normalised and fully case-folded, so that names which differ
/// only in case, in how their letters are composed or by a character that shows nothing are the same name.
std::string UserNameKey(std::string_view username);

/// Whether it holds a character that shows nothing, such as a zero-width space or a joiner, which a new name may not.
bool HoldsInvisibles(std::string_view username);

}  // namespace plinth::online
