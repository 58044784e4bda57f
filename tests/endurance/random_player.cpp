#include "endurance/random_player.h"

#include <fmt/format.h>

#include "battle/core/battle_core.h"
#include "core/settings/names.h"
#include "data/model/game_data.h"
#include "data/rules/game_request.h"

namespace plinth::endurance {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

constexpr std::size_t kTrailLength = 12;
constexpr std::array kTypedTexts{"a", "Wren", " ", "雕像", "{0}", "<color=#ff0000>", "';--", "\xff"};

/// Waits for the troops, starts the fight and sees it out.
void WatchBattle(RunningGame& game) {
    game.WaitUntil([] { return BattleCore::Instance().State() != BattleCoreState::Formating; }, 60);
    game.Wait(1);
    if (game.Sees("PromptPanel")) game.TapAt(game.Centre("PromptPanel"));
    game.Press({});
    game.WaitUntil([] { return BattleCore::Instance().State() != BattleCoreState::Fighting; }, 600);
    game.Release();
}

}  // namespace

void RandomPlayer::Touch(RunningGame& game) {
    const Vec2 point = OneIn(4) ? AnyPoint() : Aim(game);
    Note(game, point);

    if (OneIn(30)) {
        // Two taps within one frame, before anything that the first destroys is gone.
        for (const Kind kind : {Kind::Down, Kind::Up}) Input::Current().Handle({kind, point});
    }
    game.Press(point);
    if (OneIn(4)) Drag(game);
    OneIn(50) ? game.Send({Kind::Lost}) : game.Release();

    if (Input::Current().Focus()) UseKeyboard(game);
    if (OneIn(50)) game.Send({.kind = Kind::Wheel, .position = point, .notches = static_cast<float>(Between(-9, 9))});
    if (OneIn(150)) game.TheClock().Advance(Between(-3 * 60, 9 * 60) * Clock::kMinute);
    if (OneIn(15) && game.TheStage().SceneName() == SceneName::Road) HelpAlong();
    Pause(game);
}

/// What a better player would have won in this battle. Without it the later grades would never be touched.
void RandomPlayer::HelpAlong() {
    TheProfile().AddGem(Between(0, 200));
    GameRequest::AddBox(false, 1);
    if (OneIn(2)) TheProfile().GradeGates = 0b1111;
}

std::string RandomPlayer::Trail() const { return fmt::format("{}", fmt::join(_trail, "\n")); }

Vec2 RandomPlayer::AnyPoint() {
    const auto across = [this](float length) { return length * static_cast<float>(Between(-520, 520)) / 1000; };
    return {across(kScreenSize.x), across(kScreenSize.y)};
}

Vec2 RandomPlayer::Aim(RunningGame& game) {
    std::vector<Control*> controls = game.TheStage().Root().FindAll<Control>();
    // Pressed as often as the others, this one would never let a profile grow old.
    const bool mayDelete = OneIn(30);
    std::erase_if(controls, [mayDelete](const Control* control) {
        return !control->IsRunning() || (!mayDelete && control->Object().Name() == "DeleteButton");
    });
    while (!controls.empty()) {
        std::swap(controls[Between(0, static_cast<int>(controls.size()) - 1)], controls.back());
        if (game.Reaches(controls.back()->Object())) return Driver::Centre(controls.back()->Object());
        controls.pop_back();
    }
    return AnyPoint();
}

void RandomPlayer::Drag(RunningGame& game) {
    for (int legs = Between(1, 2); legs > 0; --legs) {
        const Vec2 to = OneIn(4) ? Aim(game) : AnyPoint();
        game.MoveTo(to, static_cast<float>(Between(1, 4)) * Driver::kFrame);
    }
}

void RandomPlayer::UseKeyboard(RunningGame& game) {
    for (int strokes = Between(0, 6); strokes > 0; --strokes) {
        const std::array kinds{Kind::Typed, Kind::Typed, Kind::Composing, Kind::Key};
        game.Send({.kind = kinds[Between(0, kinds.size() - 1)],
                   .text = kTypedTexts[Between(0, kTypedTexts.size() - 1)],
                   .key = static_cast<Key>(Between(0, static_cast<int>(Key::Enter)))});
    }
}

void RandomPlayer::Pause(RunningGame& game) {
    if (game.TheStage().SceneName() == SceneName::Road && OneIn(12)) {
        // Otherwise it would walk out of every battle, and never see a result, a box or a promotion.
        WatchBattle(game);
    } else if (OneIn(16)) {
        game.Frames(Between(1, 40));
    }
}

void RandomPlayer::Note(RunningGame& game, Vec2 point) {
    const Control* control = Input::ControlAt(point);
    const std::string path = control ? control->Object().Path() : "nothing";
    if (control) _pressed.insert(path);
    _trail.push_back(fmt::format("  {} ({}, {}) {}", game.TheStage().SceneName(), point.x, point.y, path));
    if (_trail.size() > kTrailLength) _trail.pop_front();
}

}  // namespace plinth::endurance
