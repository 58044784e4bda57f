/*
 * Drives the scene frame by frame: hooks, tweens, delayed calls and routines run first, then
 * newcomers start, doomed nodes go and a waiting scene takes over, and layout comes last. Trees
 * arrive through Enter or ChangeScene, and both end in Create, which lists the components that
 * CallHook walks. Removal is put off to set points of the frame, so a hook can destroy nodes while
 * the lists are being walked.
 */
#include "engine/scene/stage.h"

#include "base/log.h"
#include "engine/tween/motion.h"

namespace plinth::engine {
namespace {

/// Frame lengths are rounded, and a moment that is reached but for that rounding counts as reached.
constexpr double kTimeTolerance = 1e-6;

// Children come first, so a parent's OnCreated finds everything below it already created. Doomed
// children are included, as they too must be told of their end.
void CollectChildrenFirst(const Node& node, std::vector<Component*>& components) {
    for (const auto& child : node.OwnedChildren()) CollectChildrenFirst(*child, components);
    for (const auto& component : node.OwnedComponents()) components.push_back(component.get());
}

bool AdvanceOrLog(Routine& routine) {
    try {
        return routine.Advance();
    } catch (const std::exception& error) {
        // A routine that throws counts as finished, so its error is logged once and it is dropped.
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace

Stage::Stage(AssetSource& assets) : _assets(assets), _blueprints(assets), _motions(std::make_unique<MotionPlayer>()) {
    _root._isStageRoot = _root._active = true;
}

Stage::~Stage() {
    // What is kept across scenes goes last, because it serves the rest to the end.
    for (Node* node : _root.Children())
        if (!node->_persistent) node->Destroy();
    RemoveDoomed();
    for (Node* node : _root.Children()) node->Destroy();
    RemoveDoomed();
}

void Stage::Advance(float seconds) {
    ++_frame;
    _realFrameSeconds = std::min(seconds, kLongestFrame);
    const float scaled = _realFrameSeconds * timeScale;
    _time += scaled;

    _unsteppedSeconds += scaled;
    // If the step were 0.02 and frames took 0.03, the first frame would make one step and keep
    // 0.01, and the second would make two.
    while (_unsteppedSeconds + kTimeTolerance >= kFixedStep) {
        _unsteppedSeconds -= kFixedStep;
        CallHook(&Component::OnFixedStep);
        _motions->AdvanceFixedStep(kFixedStep);
    }
    CallHook(&Component::OnFrame);
    _motions->AdvanceFrame(scaled);
    MakeDueCalls();
    AdvanceRoutines();

    Settle();
    // The second Settle starts the new scene's components before their first OnLayout.
    if (_nextScene) {
        ChangeScene();
        Settle();
    }
    CallHook(&Component::OnLayout);
}

Node& Stage::Spawn(std::string_view templateName, Node* parent) {
    const Blueprint* blueprint = _blueprints.Template(templateName);
    if (!blueprint) throw ContentError(fmt::format("There is no template '{}'", templateName));
    return Enter(Build(*blueprint), parent);
}

void Stage::LoadScene(std::string_view name) {
    // A failed build leaves any scene already waiting in place; a successful one replaces it.
    if (auto scene = BuildScene(name)) _nextScene = std::move(scene);
}

Routine Stage::LoadSceneInSteps(std::string name, std::function<void(float)> report) {
    report(0);
    co_await NextFrame{};
    auto scene = BuildScene(name);
    if (!scene) co_return;
    report(0.5f);
    co_await NextFrame{};
    report(1);
    co_await NextFrame{};
    // Set last, so the change waits until the final report has had its frame. The build itself is
    // not spread out: it takes place whole between the first two reports.
    _nextScene = std::move(scene);
}

std::unique_ptr<Node> Stage::Build(const Blueprint& blueprint) {
    std::vector<std::string> faults;
    auto tree = blueprint.Build(_assets, faults);
    for (const std::string& fault : faults) Log::Error("{}", fault);
    return tree;
}

std::unique_ptr<Node> Stage::BuildScene(std::string_view name) {
    if (const Blueprint* blueprint = _blueprints.Scene(name)) return Build(*blueprint);
    Log::Error("Scene not found: {}", name);
    return nullptr;
}

Node& Stage::Enter(std::unique_ptr<Node> tree, Node* parent) {
    Node& node = (parent ? *parent : _root).Adopt(std::move(tree));
    // Done before Create, so OnCreated sees the right active state.
    node.RefreshActive();
    std::vector<Component*> components;
    CollectChildrenFirst(node, components);
    Create(components);
    return node;
}

void Stage::Create(const std::vector<Component*>& components) {
    for (Component* component : components) {
        _components.push_back(component);
        component->OnCreated();
        component->_age = Component::Age::Created;
    }
    // A second loop, so that every component of the batch has been created before any begins to
    // run.
    for (Component* component : components) component->RefreshRunning();
}

void Stage::StartNewcomers() {
    while (!_starting.empty()) {
        // Takes the whole batch out, so entries added by OnFirstFrame fall to the next turn of the
        // outer loop. The age check skips a component queued twice.
        for (const Ref<Component>& component : std::exchange(_starting, {})) {
            if (!component || !component->_running || component->_age != Component::Age::Created) continue;
            component->_age = Component::Age::Started;
            component->OnFirstFrame();
        }
    }
}

void Stage::CallHook(void (Component::*hook)()) {
    StartNewcomers();
    // By index: a hook may create components, which then wait for the next round.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        if (component._running && component._age == Component::Age::Started) (component.*hook)();
    }
}

void Stage::CallLater(Component& owner, float seconds, std::function<void()> call) {
    const double due = _time + seconds;
    // Keeps the list sorted by due time, with a new call after those due at the same moment, so
    // equals run in the order they were asked for.
    const auto place = std::ranges::upper_bound(_delayedCalls, due, {}, &DelayedCall::due);
    _delayedCalls.insert(place, {owner, due, std::move(call)});
}

void Stage::MakeDueCalls() {
    const auto end = std::ranges::upper_bound(_delayedCalls, _time + kTimeTolerance, {}, &DelayedCall::due);
    // Due calls leave the list before any is made, because a call may add others. One added now
    // with no delay waits for the next frame.
    const std::vector due(std::move_iterator(_delayedCalls.begin()), std::move_iterator(end));
    _delayedCalls.erase(_delayedCalls.begin(), end);
    for (const DelayedCall& delayed : due)
        if (delayed.owner) delayed.call();
}

void Stage::Run(Component& owner, Routine routine) {
    // Taken before the first step: if that step gives the owner back, the lease reads as empty.
    // One taken afterwards would count as valid and keep the routine going.
    const Lease<Component> lease = owner;
    if (AdvanceOrLog(routine)) _routines.push_back({lease, _frame, std::move(routine)});
}

void Stage::AdvanceRoutines() {
    // A routine started during this frame has already had its step in Run, so it is passed over.
    // Finished ones lose their owner and are removed after the walk.
    for (RunningRoutine& running : _routines)
        if (running.owner && running.lastFrame != _frame && !AdvanceOrLog(running.routine)) running.owner = nullptr;
    _routines.remove_if([](const RunningRoutine& running) { return !running.owner; });
}

void Stage::Settle() {
    // Starting a component may doom nodes, and removal may bring in newcomers, so both repeat
    // until neither is left.
    while (!_starting.empty() || !_doomed.empty()) {
        StartNewcomers();
        RemoveDoomed();
    }
}

void Stage::RemoveDoomed() {
    if (_doomed.empty()) return;

    // A hook may doom more, or put more below what is doomed. Nothing is freed until all have been told.
    for (bool toldAny = true; toldAny;) {
        std::vector<Component*> components;
        for (const Ref<Node>& node : _doomed) CollectChildrenFirst(*node, components);
        toldAny = false;
        for (Component* component : components) {
            // The age marks who has been told, so each pass reaches only the new ones, and a pass
            // that finds none ends the loop.
            if (std::exchange(component->_age, Component::Age::Destroyed) == Component::Age::Destroyed) continue;
            component->OnDestroyed();
            toldAny = true;
        }
    }
    // Must come before the nodes are freed, since it reads the age of each component.
    std::erase_if(_components, [](const Component* component) { return component->_age == Component::Age::Destroyed; });

    // Holds the nodes until the function returns, so a doomed node below another doomed one can
    // still be detached, whichever comes first.
    std::vector<std::unique_ptr<Node>> removed;
    for (const Ref<Node>& node : std::exchange(_doomed, {})) {
        node->EndLeases();
        removed.push_back(node->Detach());
    }
    // A routine's locals may refer to its owner, so they go first.
    _routines.remove_if([](const RunningRoutine& running) { return !running.owner; });
}

void Stage::ChangeScene() {
    const auto scene = std::move(_nextScene);
    const auto isLeaving = [](const auto& node) { return !node->_persistent; };
    // Repeats because an OnDestroyed hook may put new nodes at the top of the old scene.
    while (std::ranges::any_of(_root._children, isLeaving)) {
        for (Node* node : _root.Children())
            if (isLeaving(node)) node->Destroy();
        RemoveDoomed();
    }

    _sceneName = scene->Name();
    std::vector<Component*> components;
    // Only the children move to the stage; the scene's own top node gives its name and is freed at
    // the end.
    for (auto& node : scene->_children) {
        CollectChildrenFirst(*node, components);
        _root.Adopt(std::move(node)).RefreshActive();
    }
    // Waits until all the top nodes are in place, so OnCreated can reach any part of the new
    // scene.
    Create(components);
    Log::Info("Scene loaded: {}", _sceneName);
}

}  // namespace plinth::engine
