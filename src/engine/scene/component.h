#pragma once

#include <functional>
#include <memory>

#include "engine/scene/ref.h"

namespace plinth::engine {

class Drawable;
class Fields;
class Node;
class Routine;

/// One thing that a node is or does. Its constructor and destructor touch nothing outside it, because the packer
/// builds components without a stage; that is what OnCreated and OnDestroyed are for.
class Component : public Tracked {
public:
    using Factory = std::unique_ptr<Component> (*)();

    virtual ~Component() = default;

    /// Lists what a template may set and call. A copy takes over these fields and no others.
    virtual void Describe(Fields&) {}
    /// Spares the renderer a dynamic cast for every component in every frame.
    virtual Drawable* AsDrawable() { return nullptr; }

    /// The node that it is part of.
    Node& Object() const { return *_node; }
    /// The parent of that node, which must have one.
    Node& Parent() const;
    /// These show and hide the whole node.
    void Show(bool shown = true);
    void Hide() { Show(false); }

    void SetEnabled(bool enabled);
    /// Enabled, on an active node: only then does it get steps and frames, and is drawn and touched.
    bool IsRunning() const { return _running; }

    /// These go on while the node is hidden, and end when it is destroyed or goes back to its pool.
    /// `seconds` are of scaled time.
    void After(float seconds, std::function<void()> call);
    /// Starts at once and goes on once a frame. An exception ends the routine and is logged.
    void Run(Routine routine);

protected:
    /// As it is put on its node, before its fields are set and perhaps with no stage. It may only shape that node.
    virtual void OnAttached() {}
    /// Once, shown or not, with all fields set; children before their parents.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, when it is running and before its first step, frame or drawing.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After everything has moved, before drawing.
    virtual void OnLayout() {}
    virtual void OnDisabled() {}
    /// Everything that is destroyed with it still exists.
    virtual void OnDestroyed() {}

private:
    friend class Node;
    friend class Stage;

    enum class Age { Built, Created, Started, Destroyed };

    void RefreshRunning();

    Node* _node = nullptr;
    Factory _factory = nullptr;
    Age _age = Age::Built;
    bool _enabled = true;
    bool _running = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

}  // namespace plinth::engine
