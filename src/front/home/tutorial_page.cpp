#include "front/home/tutorial_page.h"

#include <optional>
#include <utility>

#include <fmt/core.h>

#include "core/assets/audio_manager.h"
#include "core/settings/names.h"
#include "core/tables/table_data_manager.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

namespace {

constexpr float IMAGE_FADE_DURATION = 0.5f;
constexpr float IMAGE_MOVE_DISTANCE = 50;
constexpr float TEXT_FADE_DURATION = 0.6f;
constexpr float TEXT_FADE_DELAY = 0.25f;

/// The way in which a bubble slides, from its digit on a numeric keypad.
Vec2 Direction(int keypad) {
    switch (keypad) {
        case 2: return {0, -1};
        case 4: return {-1, 0};
        case 6: return {1, 0};
        case 8: return {0, 1};
        default: return {};
    }
}

}  // namespace

void TutorialPage::OpenIfDue(int chapter, Chessboard& board, StatueBelt& belt) {
    if (TheProfile().Tutorial != chapter) return;
    const auto prepare = [&](TutorialPage& page) {
        page._board = board;
        page._belt = belt;
        page.Init(chapter);
    };
    OpenPopup<TutorialPage>(AssetName::TutorialPage, prepare, {.modal = true, .animated = false, .mask = 0});
}

void TutorialPage::Describe(Fields& fields) {
    fields.Action("NextStep", [this] { NextStep(); });
}

void TutorialPage::OnCreated() {
    _sections = Object().FindAll<Text>();
    for (Text* section : _sections) section->Parent().Hide();
}

void TutorialPage::OnDestroyed() {
    // However the page goes, the board and the belt go back to their places.
    if (_board && _board->Object().IsActive()) _board->TakeBackRoom();
    if (_belt && _belt->Object().IsActive()) _belt->KeepBelow(std::nullopt);
}

void TutorialPage::Init(int startValue) {
    _chapter = startValue;
    for (const auto& [entry, step] : TableDataManager::GetRawDataTable<TutorialTableData>()) {
        if (step.StartValue == startValue) _steps.push_back(&step);
    }
    if (!_steps.empty()) ToStep(0);
}

void TutorialPage::ToStep(std::size_t index) {
    _index = index;
    const TutorialTableData& step = *_steps[index];
    Text& text = *_sections.at(step.Section);
    text.SetText(step.Content());
    text.color.a = 0;

    Node& bubble = text.Parent();
    bubble.opacity = 0;
    bubble.Show();
    // The board gives up only the room that the bubbles shown so far need. Before the page's first layout, that makes
    // the room.
    if (_shape == Screen::Size()) MakeRoom();
    const Vec2 place = bubble.position;
    bubble.position -= Direction(step.FadeInDir) * IMAGE_MOVE_DISTANCE;

    _busy = true;
    Timeline(*this)
        .Then(Animate::FadeTree(bubble, 1, IMAGE_FADE_DURATION))
        .Then(Animate::Move(bubble, place, IMAGE_FADE_DURATION))
        .With(Animate::Fade(text, 1, TEXT_FADE_DURATION).Delay(TEXT_FADE_DELAY))
        .Call([this] { _busy = false; });
}

void TutorialPage::OnLayout() {
    // The rooms keep to the screen's edges, so a window of another shape moves them.
    if (std::exchange(_shape, Screen::Size()) != Screen::Size()) MakeRoom();
}

void TutorialPage::MakeRoom() {
    // The room that holds from the latest step that names one, or else for the whole chapter.
    const auto room = [this](std::string_view name) {
        for (std::size_t step = _index + 1; step-- > 0;)
            if (Node* node = Object().Find<Node>(fmt::format("{}{}_{}", name, _chapter, step))) return node;
        return Object().Find<Node>(fmt::format("{}{}", name, _chapter));
    };
    if (const Node* board = room("BoardRoom"); board && _board)
        _board->KeepWithin(MonoUtils::RectangleOnScreen(*board), board->pivot);
    if (const Node* belt = room("BeltRoom"); belt && _belt) _belt->KeepBelow(MonoUtils::RectangleOnScreen(*belt).max.y);
}

void TutorialPage::NextStep() {
    if (_busy) return;
    if (_index + 1 < _steps.size()) return ToStep(_index + 1);

    if (!_steps.empty()) {
        TheProfile().Tutorial = _steps.back()->EndValue;
        RequestSave({AccessKey::Base});
    }
    PlaySound(AssetName::UI_switch);
    Pop();
}

}  // namespace plinth
