#pragma once

namespace plinth {

/// Lets templates use the home screen, its boards and its statue views.
void RegisterHomeComponents();

}  // namespace plinth
