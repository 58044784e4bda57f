/*
 * Puts itself in front of the current log sink: each line goes to that sink first, then to the
 * file, and destruction puts the sink back.
 */
#include "engine/storage/log_file.h"

#include "base/clock.h"

namespace plinth::engine {

LogFile::LogFile(const std::filesystem::path& path) {
    std::error_code firstRun;
    // Must come before the open, which would empty the last run's file.
    std::filesystem::rename(path, path.string() + ".old", firstRun);
    _file.open(path);
    _next = Log::SetSink([this](Log::Level level, std::string_view line) { Write(level, line); });
}

LogFile::~LogFile() { Log::SetSink(_next); }

void LogFile::Write(Log::Level level, std::string_view line) {
    _next(level, line);

    const Clock::DateTime now = Clock::ToDateTime(Clock::SystemNow());
    _file << fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} {}{}\n", now.year, now.month, now.day, now.hour,
                         now.minute, now.second, now.millisecond, level == Log::Level::Error ? "[error] " : "", line)
          << std::flush;
}

}  // namespace plinth::engine
