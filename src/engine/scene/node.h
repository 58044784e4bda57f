#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace plinth::engine {

/// Where a node lies in its parent. Every node is a rectangle, though most in the world have no extent.
struct Placement {
    /// Of the pivot, from the anchor.
    Vec2 position;
    /// Added to what the anchors span, which is nothing when they coincide.
    Vec2 size;
    /// Fractions of the parent's rectangle.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The fraction of its own rectangle that is its origin, about which it turns and scales.
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    /// Added to the parent's. Within one layer and order, what is deeper is drawn first.
    float depth = 0;
    /// Multiplies the alpha of all that is drawn on it and below it.
    float opacity = 1;

    void SetScale(float uniform) { scale = {uniform, uniform}; }
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }

    /// Its rectangle in its own space, and that space in the parent's, given the parent's rectangle.
    Rect BoundsWithin(const Rect& parent) const;
    Affine ToParent(const Rect& parent) const;
};

/// An object of a scene. It owns its components and its children.
class Node final : public Tracked, public Placement {
public:
    explicit Node(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to it.
    std::string Path() const;

    void Show(bool shown = true);
    void Hide() { Show(false); }
    bool IsShown() const { return _shown; }
    /// Shown, as are all above it, and on the stage.
    bool IsActive() const { return _active; }

    /// Hides it now and removes it at the end of the frame; until then no search finds it.
    void Destroy();
    bool IsDoomed() const { return _doomed; }
    /// For a pool that takes the node back: empties the leases on it and on all below it, which ends their tweens,
    /// delayed calls and routines.
    void EndLeases();
    /// Only for a node at the top of the scene.
    void KeepAcrossScenes() { _persistent = true; }

    /// Null at the top of the scene.
    Node* Parent() const { return _parent && !_parent->_isStageRoot ? _parent : nullptr; }
    /// The topmost of its ancestors, or itself.
    Node& Root();
    /// Makes it the last child, keeping its placement. Null is the top of the scene.
    void SetParent(Node* parent);
    void SetParent(Node& parent) { SetParent(&parent); }
    /// Makes it the last of its siblings, which is drawn over the others.
    void MoveToFront() { SetParent(_parent); }

    /// A snapshot, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    /// Throws std::out_of_range.
    Node& Child(std::size_t index) const { return *Children().at(index); }
    Node& AddChild(std::string name);
    /// A copy of it and all below it, made the last child of `parent`. Links within the copied tree lead into the copy.
    Node& CopyTo(Node* parent) const;
    /// A copy beside it.
    Node& Copy() const { return CopyTo(_parent); }

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(&MakeComponent<T>));
    }
    Component& Add(Component::Factory factory);

    /// The node at `path`, or the component of that kind on it; null when there is none. A path is names joined by
    /// "/", each meaning the nearest such descendant; "." is the node itself and ".." its parent.
    template <class T = Node>
    T* Find(std::string_view path = ".") {
        return As<T>(FindNode(path, [](Node& node) { return As<T>(&node) != nullptr; }));
    }
    /// As Find, but throws std::logic_error when there is none.
    template <class T = Node>
    T& Get(std::string_view path = ".") {
        T* found = Find<T>(path);
        if (!found) FailToFind(path);
        return *found;
    }
    /// The components of that kind on it and below it, shown or not, in drawing order.
    template <class T>
    std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (Component* component : ComponentsOfTree())
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        return found;
    }
    /// The first of FindAll, or null.
    template <class T>
    T* FindBelow() {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// The component of that kind on it or on its nearest ancestor that has one, or null.
    template <class T>
    T* FindAbove() {
        for (Node* node = this; node; node = node->Parent())
            if (T* found = As<T>(node)) return found;
        return nullptr;
    }
    using Filter = bool (*)(Node&);
    /// Of the nodes that the last name of `path` could mean, the nearest that passes `accepts`.
    Node* FindNode(std::string_view path, Filter accepts);

    /// Its rectangle in its own space.
    Rect Bounds() const { return BoundsWithin(ParentBounds()); }
    float Width() const { return Bounds().Size().x; }
    float Height() const { return Bounds().Size().y; }

    /// For the interface, the world is the screen.
    Affine ToWorld() const;
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 point);
    /// The world position with the depth as z.
    Vec3 WorldPoint() const;
    void SetWorldPoint(Vec3 point);
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse()(point); }
    bool Contains(Vec2 worldPoint) const;

    /// For walks that change nothing. The children include the doomed.
    std::span<const std::unique_ptr<Component>> OwnedComponents() const { return _components; }
    std::span<const std::unique_ptr<Node>> OwnedChildren() const { return _children; }

private:
    friend class Stage;

    template <class T>
    static T* As(Node* node) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            if (!node) return nullptr;
            for (const auto& component : node->_components)
                if (auto* match = dynamic_cast<T*>(component.get())) return match;
            return nullptr;
        }
    }
    [[noreturn]] void FailToFind(std::string_view path) const;
    Node* FindDescendant(std::string_view name, Filter accepts);
    std::vector<Component*> ComponentsOfTree() const;

    Rect ParentBounds() const { return _parent ? _parent->Bounds() : Rect{}; }
    float WorldDepth() const { return depth + (_parent ? _parent->WorldDepth() : 0); }
    bool IsOnStage() const { return _isStageRoot || (_parent && _parent->IsOnStage()); }
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);

    struct Copier;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    bool _shown = true;
    bool _active = false;
    bool _doomed = false;
    bool _persistent = false;
    bool _isStageRoot = false;
};

}  // namespace plinth::engine
