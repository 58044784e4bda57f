#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The program's log. Any thread may write to it.
namespace plinth::Log {

enum class Level { Info, Error };

using Sink = std::function<void(Level, std::string_view line)>;

/// Sends all later lines to `sink` and returns the sink that it replaces. The first sink is WriteToStandardError.
Sink SetSink(Sink sink);
void WriteToStandardError(Level level, std::string_view line);

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace plinth::Log
