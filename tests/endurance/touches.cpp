/*
 * Touches a running game at random until a wanted count is reached, over as many starts as that
 * takes, and returns a line of figures. Each start builds a new game on the same folder, while the
 * player, the log watch and the counts live on in the trial. An exception from the run is thrown
 * on with the touch it came at and the player's trail.
 */
#include <stdexcept>

#include "core/notifications/subscriptions.h"
#include "data/model/game_data.h"
#include "endurance/log_watch.h"
#include "endurance/random_player.h"
#include "endurance/trials.h"
#include "play/fixture/way_home.h"
#include "support/temporary_folder.h"

namespace plinth::endurance {
namespace {

class TouchTrial {
public:
    explicit TouchTrial(unsigned seed) : _player(seed) {
        _subscriptions.On(NotificationName::NotifyBattleEnd, [this] { ++_battles; });
    }

    std::string Run(int touches) {
        try {
            while (_touches < touches) {
                // The last start is cut so that the count ends on exactly the wanted touches.
                PlayOneStart(std::min(touches, _touches + _player.Between(1, 6000)));
                // The game is gone by now, so this also catches what it logged while closing.
                _log.Check();
            }
        } catch (const std::exception& failure) {
            throw std::runtime_error(
                fmt::format("{}\nat touch {}, after\n{}", failure.what(), _touches, _player.Trail()));
        }
        return fmt::format("{} touches on {} controls, {} starts, {} battles ended, {} ways home, grade {} reached",
                           _touches, _player.Pressed().size(), _starts, _battles, _waysHome, _highestGrade);
    }

private:
    void PlayOneStart(int lastTouch) {
        ++_starts;
        RunningGame game(TestOptions(_folder.Path()));
        game.DecodeOnlyWhatIsDrawn();
        game.TheEngine().frameEnded.Connect([this] { _log.Check(); });
        while (_touches < lastTouch && !game.TheStage().IsQuitting()) {
            if (_player.OneIn(2000)) game.TheEngine().Draw();
            if (_player.OneIn(300)) {
                GoHome(game);
                ++_waysHome;
                _highestGrade = std::max(_highestGrade, TheProfile().Grade);
            }
            // Counted before the touch, so that a failure inside it is reported under its own
            // number.
            ++_touches;
            _player.Touch(game);
        }
    }

    LogWatch _log;
    TemporaryFolder _folder;
    RandomPlayer _player;
    Subscriptions _subscriptions;
    int _touches = 0;
    int _starts = 0;
    int _battles = 0;
    int _waysHome = 0;
    int _highestGrade = 0;
};

}  // namespace

std::string TouchAtRandom(int touches, unsigned seed) { return TouchTrial(seed).Run(touches); }

}  // namespace plinth::endurance
