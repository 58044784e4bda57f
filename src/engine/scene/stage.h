#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/blueprint.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/sole.h"

namespace plinth::engine {

class MotionPlayer;

/// The running scene and the passing of its time. It needs no window.
class Stage final : public Sole<Stage> {
public:
    static constexpr float kFixedStep = 0.025f;
    /// A longer frame counts as this long, so a stall is not followed by a burst of steps.
    static constexpr float kLongestFrame = 0.1f;

    explicit Stage(AssetSource& assets);
    ~Stage();

    /// One frame: the fixed steps that are due, the frame hooks, delayed calls and routines, then the destroying and
    /// the scene change that were asked for, then layout.
    void Advance(float seconds);

    /// Scaled seconds since the stage began.
    double Time() const { return _time; }
    /// Of this frame, whatever the time scale: for what answers the finger.
    float RealFrameSeconds() const { return _realFrameSeconds; }
    float timeScale = 1;

    /// Plays the tweens, after the components have had their step or frame.
    MotionPlayer& Motions() { return *_motions; }

    /// Holds the nodes at the top of the scene.
    Node& Root() { return _root; }
    /// See Node::Find.
    template <class T = Node>
    T* Find(std::string_view path) {
        return _root.Find<T>(path);
    }
    /// A new copy of a template, as the last child of `parent` or at the top of the scene. Its faults are logged;
    /// one that is missing or cannot be read throws ContentError.
    Node& Spawn(std::string_view templateName, Node* parent = nullptr);
    AssetSource& Assets() const { return _assets; }

    const std::string& SceneName() const { return _sceneName; }
    /// Changes the scene at the end of the frame. An unknown name is logged and changes nothing.
    void LoadScene(std::string_view name);
    /// The same over several frames, reporting its progress from 0 to 1.
    Routine LoadSceneInSteps(std::string name, std::function<void(float)> report);

    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

private:
    friend class Component;
    friend class Node;

    struct DelayedCall {
        Lease<Component> owner;
        double due = 0;
        std::function<void()> call;
    };
    struct RunningRoutine {
        Lease<Component> owner;
        std::uint64_t lastFrame = 0;
        Routine routine;
    };

    std::unique_ptr<Node> Build(const Blueprint& blueprint);
    std::unique_ptr<Node> BuildScene(std::string_view name);
    Node& Enter(std::unique_ptr<Node> tree, Node* parent);
    void Create(const std::vector<Component*>& components);
    void StartNewcomers();
    void CallHook(void (Component::*hook)());

    void CallLater(Component& owner, float seconds, std::function<void()> call);
    void MakeDueCalls();
    void Run(Component& owner, Routine routine);
    void AdvanceRoutines();

    void Settle();
    void RemoveDoomed();
    void ChangeScene();

    AssetSource& _assets;
    Blueprints _blueprints;
    std::unique_ptr<MotionPlayer> _motions;
    Node _root{""};
    /// In the order of their creation, which is the order of their hooks.
    std::vector<Component*> _components;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Node>> _doomed;
    std::vector<DelayedCall> _delayedCalls;
    std::list<RunningRoutine> _routines;

    std::string _sceneName;
    std::unique_ptr<Node> _nextScene;

    std::uint64_t _frame = 0;
    double _time = 0;
    double _unsteppedSeconds = 0;
    float _realFrameSeconds = 0;
    bool _quitting = false;
};

}  // namespace plinth::engine
