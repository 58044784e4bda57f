#pragma once

#include <stdexcept>

#include "core/tables/local_text.h"
#include "support/log_capture.h"

namespace plinth::endurance {

/// Keeps the log quiet, and takes an error in it for a failure.
class LogWatch {
public:
    /// Throws when an error has been logged since the last call.
    void Check() {
        _log.lines.clear();
        for (const std::string& line : std::exchange(_log.errors, {})) {
            // At every start the backend's inventory names the bought statues again.
            const std::string& unlockedAgain = LocalText::ERROR_STATUES_UNLOCK_DUPLICATED();
            if (unlockedAgain.empty() || !line.starts_with("Error:" + unlockedAgain))
                throw std::runtime_error("The log says: " + line);
        }
    }

private:
    LogCapture _log;
};

}  // namespace plinth::endurance
