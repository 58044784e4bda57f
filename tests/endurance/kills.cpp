#include <csignal>
#include <optional>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "core/settings/names.h"
#include "data/model/access_key.h"
#include "endurance/log_watch.h"
#include "endurance/random_player.h"
#include "endurance/trials.h"
#include "support/temporary_folder.h"

namespace plinth::endurance {
namespace {

/// Stands for the ten saved parts.
using Digest = std::size_t;

Digest DigestOf(const engine::Preferences& preferences) {
    std::string parts;
    for (const std::string_view key : AccessKey::Keys) parts += preferences.GetString(key).value_or("") + '\n';
    return std::hash<std::string>{}(parts);
}

/// Reports what it finds stored and then, just before each frame's commit, what that is about to store.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, unsigned seed, int reports) {
    LogWatch log;
    RandomPlayer player(seed);
    const auto report = [&] {
        log.Check();
        const Digest digest = DigestOf(Game::Current().ThePreferences());
        if (write(reports, &digest, sizeof digest) != sizeof digest) _exit(EXIT_FAILURE);
    };

    try {
        RunningGame game(TestOptions(folder), [&](engine::Engine& engine) {
            report();
            engine.frameEnded.Connect(report);
        });
        game.DecodeOnlyWhatIsDrawn();
        game.WaitForScene(SceneName::Home);
        for (;;) player.Touch(game);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\nafter\n{}\n", failure.what(), player.Trail());
        _exit(EXIT_FAILURE);
    }
}

/// The game in a process of its own.
class Victim {
public:
    Victim(const std::filesystem::path& folder, unsigned seed) {
        int ends[2];
        if (pipe(ends) != 0 || (_process = fork()) < 0) throw std::system_error(errno, std::generic_category());
        if (_process == 0) {
            close(ends[0]);
            PlayUntilKilled(folder, seed, ends[1]);
        }
        close(ends[1]);
        _reports = ends[0];
    }
    Victim(const Victim&) = delete;
    Victim& operator=(const Victim&) = delete;

    ~Victim() {
        Kill();
        close(_reports);
    }

    /// Waits for it. None once the game is dead and all its reports are read.
    std::optional<Digest> NextReport() const {
        Digest digest = 0;
        return read(_reports, &digest, sizeof digest) == sizeof digest ? std::optional(digest) : std::nullopt;
    }

    /// Returns whether it had lived until then.
    bool Kill() {
        if (_process == 0) return false;
        int status = 0;
        kill(_process, SIGKILL);
        waitpid(std::exchange(_process, 0), &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t _process = 0;
    int _reports = -1;
};

/// What the disk may hold: the state of the last frame to be committed for sure, or that of the frame after it.
struct LastFrames {
    void Add(Digest digest) { committed = std::exchange(committing, digest); }
    bool InASave() const { return committed != committing; }

    Digest committed = 0;
    Digest committing = 0;
};

}  // namespace

std::string KillAtRandom(int kills, unsigned seed) {
    const TemporaryFolder folder;
    RandomPlayer chance(seed);
    std::optional<LastFrames> last;
    int inSaves = 0;
    int rolledBack = 0;

    // One start more than there are kills to check.
    for (int start = 0; start <= kills; ++start) {
        const auto expect = [start](bool holds, std::string_view otherwise) {
            if (!holds) throw std::runtime_error(fmt::format("Start {}: {}", start, otherwise));
        };
        Victim game(folder.Path(), chance.Between(0, 1'000'000));
        const std::optional<Digest> found = game.NextReport();
        expect(found.has_value(), "the game does not start");
        if (last) {
            expect(found == last->committed || found == last->committing, "the saved game is that of no recent frame");
            inSaves += last->InASave();
            rolledBack += found != last->committing;
        }

        // A blind kill would hardly ever fall into a save, so every other one lies in wait for the next.
        last = {*found, *found};
        const int earliest = chance.Between(1, 1000);
        const int latest = earliest + (start % 2 == 1 ? 2000 : 0);
        for (int frame = 0; frame < earliest || (frame < latest && !last->InASave()); ++frame) {
            const std::optional<Digest> digest = game.NextReport();
            expect(digest.has_value(), "the game stopped by itself");
            last->Add(*digest);
        }
        // Somewhere within the commit, or just after it.
        usleep(chance.Between(0, 3000));
        expect(game.Kill(), "the game stopped by itself");
        while (const std::optional<Digest> digest = game.NextReport()) last->Add(*digest);
    }
    return fmt::format("{} kills, {} of them in a frame that saved, of which {} left the frame before", kills, inSaves,
                       rolledBack);
}

}  // namespace plinth::endurance
