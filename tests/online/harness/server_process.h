#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace plinth::test {

/// A real plinth-server, or another server, on a free port of the loopback, for as long as this lives.
class ServerProcess {
public:
    /// Returns once it is listening. Throws std::runtime_error when it does not come up. What it tells goes to
    /// `errorFile`, or to this program's standard error when that is empty.
    explicit ServerProcess(const std::filesystem::path& dataFolder, const std::filesystem::path& errorFile = {});
    /// Any program that prints its URL as the last word of its first line once it is listening.
    explicit ServerProcess(const std::vector<std::string>& command, const std::filesystem::path& errorFile = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& Url() const { return _url; }
    pid_t Process() const { return _process; }

    /// Sends it the signal and returns its status, as waitpid gives it.
    int Stop(int signal);
    /// Stops it where it is: it takes calls but answers none until it ends.
    void Freeze();

private:
    pid_t _process = 0;
    std::string _url;
};

}  // namespace plinth::test
