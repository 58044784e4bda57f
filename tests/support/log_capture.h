#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace plinth {

/// Collects the log, in place of printing it, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    Log::Sink _previous;
};

}  // namespace plinth
