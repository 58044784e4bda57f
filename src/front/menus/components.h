#pragma once

namespace plinth {

/// Lets templates use the menus and their rows.
void RegisterMenusComponents();

}  // namespace plinth
