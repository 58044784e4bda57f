/*
 * Runs a server as a child process and learns its URL from the first line it prints, read through
 * a pipe. The constructor blocks until that line comes or the output ends. Stop both signals and
 * reaps the child, and the destructor relies on it.
 */
#include "online/harness/server_process.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "base/files.h"
#include "online/descriptor.h"

namespace plinth::test {

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, const std::filesystem::path& errorFile)
    : ServerProcess({ProgramDirectory() / "plinth-server", "--data-dir", dataFolder, "--listen", "127.0.0.1:0"},
                    errorFile) {}

ServerProcess::ServerProcess(const std::vector<std::string>& command, const std::filesystem::path& errorFile) {
    const std::string& program = command.at(0);
    std::vector<char*> arguments;
    // Built before the fork, so that the child need not allocate memory. The pointers borrow from
    // `command`.
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe.");
    const online::Descriptor output(ends[0]);
    {
        // This scope closes the parent's writing end before the read below, which could otherwise
        // never see the end of the output if the child died.
        const online::Descriptor input(ends[1]);
        const online::Descriptor errors(
            errorFile.empty() ? -1 : ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        _process = ::fork();
        if (_process < 0) throw std::runtime_error("Cannot start a process.");
        if (_process == 0) {
            // A test that crashes leaves no server behind.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(input.Number(), STDOUT_FILENO);
            if (errors.IsOpen()) ::dup2(errors.Number(), STDERR_FILENO);
            ::execv(program.c_str(), arguments.data());
            ::_exit(EXIT_FAILURE);
        }
    }

    std::string line;
    for (char next = 0; ::read(output.Number(), &next, 1) == 1 && next != '\n';) line += next;
    if (line.empty()) {
        // The destructor does not run when the constructor throws, so the child is reaped here.
        Stop(SIGKILL);
        throw std::runtime_error(program + " did not start.");
    }
    // A line without a space is taken whole, since npos + 1 is 0.
    _url = line.substr(line.rfind(' ') + 1);
}

ServerProcess::~ServerProcess() { Stop(SIGTERM); }

int ServerProcess::Stop(int signal) {
    int status = 0;
    // Clearing the number first makes a second Stop do nothing and return 0; kill with process 0
    // would signal this program's own group.
    if (const pid_t process = std::exchange(_process, 0); process != 0) {
        ::kill(process, signal);
        ::waitpid(process, &status, 0);
    }
    return status;
}

void ServerProcess::Freeze() {
    // WUNTRACED makes waitpid return when the child has stopped, not only when it has ended.
    int status = 0;
    ::kill(_process, SIGSTOP);
    ::waitpid(_process, &status, WUNTRACED);
}

}  // namespace plinth::test
