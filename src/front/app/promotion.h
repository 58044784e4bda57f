#pragma once

namespace plinth {

/// Raises the grade if all its keepers are beaten, gives what comes with that, and queues the grade-up page for the
/// home screen. Returns whether it did.
bool PromoteIfDue(bool tellBackend);

}  // namespace plinth
