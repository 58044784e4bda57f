#pragma once

#include <filesystem>
#include <fstream>

#include "base/log.h"

namespace plinth::engine {

/// Copies the log into a file, with the time of each line, for as long as it lives. The file of the run before is
/// kept beside it. A file that cannot be written is done without.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    void Write(Log::Level level, std::string_view line);

    std::ofstream _file;
    Log::Sink _next;
};

}  // namespace plinth::engine
