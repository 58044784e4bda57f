#pragma once

#include <csignal>
#include <cstdint>

#include <sys/resource.h>

namespace plinth {

/// No file can be written past its first `room` bytes while it lives: the writes fail as on a full disk.
class FullDisk {
public:
    explicit FullDisk(std::uintmax_t room = 0) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit full{static_cast<rlim_t>(room), _limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*_handler)(int);
    rlimit _limit{};
};

}  // namespace plinth
