#pragma once

#include <string>
#include <utility>

#include "core/notifications/subscriptions.h"

namespace plinth::sim {

/// Writes down the battles that are fought while it exists, a line an event, each beginning with the battle clock:
///
///     T state ID STATE
///     T hit SOURCE_ID TARGET_ID FINAL_DAMAGE TYPE
///     T end blue|red
///
/// Make it before the battle starts, so that it hears of each event before any ability has reacted.
class TraceRecorder {
public:
    TraceRecorder();

    const std::string& Text() const { return _text; }
    /// Hands over the text and starts afresh.
    std::string Take() { return std::exchange(_text, {}); }

private:
    std::string _text;
    Subscriptions _subscriptions;
};

/// The last line of a trace, for the battle as it stands. One that is undecided ends in "none".
std::string EndLine();

}  // namespace plinth::sim
