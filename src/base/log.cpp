#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace plinth::Log {
namespace {

std::mutex sinkMutex;

// Never destroyed, so that the destructors of other statics may still log.
Sink& CurrentSink() {
    static Sink& sink = *new Sink(WriteToStandardError);
    return sink;
}

}  // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(CurrentSink(), std::move(sink));
}

void WriteToStandardError(Level level, std::string_view line) {
    std::fputs(fmt::format("{}{}\n", level == Level::Error ? "[error] " : "", line).c_str(), stderr);
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    CurrentSink()(level, line);
}

}  // namespace plinth::Log
