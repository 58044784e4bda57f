/*
 * Swaps the log's sink for one that keeps lines in memory; nested captures must end in reverse
 * order.
 */
#include "support/log_capture.h"

namespace plinth {

LogCapture::LogCapture()
    : _previous(Log::SetSink([this](Log::Level level, std::string_view line) {
          lines.emplace_back(line);
          if (level == Log::Level::Error) errors.emplace_back(line);
      })) {}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

}  // namespace plinth
