#pragma once

namespace plinth {

/// Raises the grade if all its keepers are beaten, and gives what comes with that but the box. Returns whether it did.
bool PromoteIfDue();

/// Queues the grade-up page for the home screen when a promotion's box has not been given yet.
void QueueOwedGradeUp();

}  // namespace plinth
