/*
 * Places each node's rectangle within its parent's and keeps the tree of owned nodes consistent
 * through moves, copies and searches. Adopt and Detach only move ownership and the parent link, so
 * code that changes links must afterwards bring the active flags up to date, mostly through
 * RefreshActive. Destroy frees nothing: it marks the node and queues it on the stage, which
 * detaches it later, so searches have to skip doomed children until then.
 */
#include "engine/scene/node.h"

#include <numbers>
#include <stdexcept>

#include "base/text.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace plinth::engine {

// A parent 100 wide with anchors at 0 and 1 and a size of -20 gives an extent of 80; a pivot of
// 0.5 then puts the edges at -40 and 40.
Rect Placement::BoundsWithin(const Rect& parent) const {
    const Vec2 extent = size + parent.Size() * (anchorMax - anchorMin);
    return {-extent * pivot, extent - extent * pivot};
}

Affine Placement::ToParent(const Rect& parent) const {
    // The pivot also picks the point between the anchors from which position is measured: anchors
    // at 0 and 1 with a pivot of 0.25 start a quarter of the way across.
    const Vec2 origin = parent.At(anchorMin + (anchorMax - anchorMin) * pivot) + position;
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, origin};
    const float radians = rotation * (std::numbers::pi_v<float> / 180);
    const Vec2 along{std::cos(radians), std::sin(radians)};
    // The second axis is the first turned by a quarter: at 90 degrees they are (0, 1) and (-1, 0),
    // each before scaling.
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, origin};
}

/// Copies the shape of a tree first and its fields after, when every link has somewhere to lead.
struct Node::Copier {
    // Doomed children are left out, because Children skips them. The copy has no parent yet, so
    // Add attaches its components but does not create them on the stage.
    std::unique_ptr<Node> CopyShape(const Node& original) {
        auto copy = std::make_unique<Node>(original._name);
        static_cast<Placement&>(*copy) = original;
        copy->_shown = original._shown;
        counterparts[&original] = copy.get();
        for (const auto& component : original._components) {
            Component& twin = copy->Add(component->_factory);
            twin._enabled = component->_enabled;
            counterparts[component.get()] = &twin;
            components.emplace_back(component.get(), &twin);
        }
        for (const Node* child : original.Children()) copy->Adopt(CopyShape(*child));
        return copy;
    }

    // Needs the finished shape of the whole tree, since a field of the first component may link to
    // the last node, whose counterpart must be known by then.
    void CopyFields() const {
        for (const auto& [original, twin] : components) Fields(*twin).CopyFrom(Fields(*original), counterparts);
    }

    Counterparts counterparts;
    std::vector<std::pair<Component*, Component*>> components;
};

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + _name : _name; }

void Node::Show(bool shown) {
    if (_shown == shown) return;
    _shown = shown;
    RefreshActive();
}

void Node::Destroy() {
    if (_doomed) return;
    // Set before RefreshActive, which reads it to switch the subtree off. It also keeps the node
    // from being queued twice, as each queued node is detached once.
    _doomed = true;
    Stage::Current()._doomed.emplace_back(this);
    EndLeases();
    RefreshActive();
}

void Node::EndLeases() {
    ExpireLeases();
    for (const auto& component : _components) component->ExpireLeases();
    for (const auto& child : _children) child->EndLeases();
}

Node& Node::Root() { return Parent() ? Parent()->Root() : *this; }

void Node::SetParent(Node* parent) {
    if (!parent) parent = &Stage::Current().Root();
    // Starts at the new parent itself, so a node cannot become its own child either. The test
    // comes before Detach, so a refused move leaves the tree as it was.
    for (const Node* above = parent; above; above = above->_parent)
        if (above == this) throw std::logic_error(Path() + " cannot be put below itself");
    parent->Adopt(Detach()).RefreshActive();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        if (!child->_doomed) children.push_back(child.get());
    return children;
}

Node& Node::AddChild(std::string name) {
    Node& child = Adopt(std::make_unique<Node>(std::move(name)));
    // Enough without RefreshActive: a new node is shown, not doomed, and has no components to
    // tell.
    child._active = _active;
    return child;
}

Node& Node::CopyTo(Node* parent) const {
    Copier copier;
    auto copy = copier.CopyShape(*this);
    // Before Enter, so that OnCreated already sees the copied values.
    copier.CopyFields();
    return Stage::Current().Enter(std::move(copy), parent);
}

Component& Node::Add(Component::Factory factory) {
    Component& component = *_components.emplace_back(factory());
    // The node and factory are set before OnAttached, which may use them. Off the stage, creation
    // waits until the tree enters it.
    component._node = this;
    component._factory = factory;
    component.OnAttached();
    if (IsOnStage()) Stage::Current().Create({&component});
    return component;
}

// For "a/b" it takes the nearest "a" and searches only there for "b"; it does not go back to try
// another "a". Only the last name has to pass `accepts`.
Node* Node::FindNode(std::string_view path, Filter accepts) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const bool isLast = slash == std::string_view::npos;
    const Filter filter = isLast ? accepts : +[](Node&) { return true; };

    Node* next = name == "." ? this : name == ".." ? _parent : FindDescendant(name, filter);
    if (!next || !filter(*next)) return nullptr;
    return isLast ? next : next->FindNode(path.substr(slash + 1), accepts);
}

Node* Node::FindDescendant(std::string_view name, Filter accepts) {
    // Breadth first, so a child wins over a grandchild of the same name, and among equals the
    // earlier one wins. Skipping a doomed child skips all below it.
    std::vector<Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (child->_doomed) continue;
            if (child->_name == name && accepts(*child)) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::FailToFind(std::string_view path) const {
    throw std::logic_error(fmt::format("{} has nothing of the wanted kind at '{}'", Path(), path));
}

std::vector<Component*> Node::ComponentsOfTree() const {
    std::vector<Component*> found;
    const auto collect = [&found](const auto& self, const Node& node) -> void {
        for (const auto& component : node._components) found.push_back(component.get());
        for (const auto& child : node._children)
            if (!child->_doomed) self(self, *child);
    };
    collect(collect, *this);
    return found;
}

Affine Node::ToWorld() const { return _parent ? _parent->ToWorld() * ToParent(_parent->Bounds()) : ToParent({}); }

void Node::SetWorldPosition(Vec2 point) {
    // With the position cleared, ToParent yields the anchor point alone. If that is 50 and the
    // target is 70 in the parent's space, the position becomes 20; an old position left in would
    // be subtracted too.
    position = {};
    position = (_parent ? _parent->WorldToLocal(point) : point) - ToParent(ParentBounds()).origin;
}

Vec3 Node::WorldPoint() const {
    const auto [x, y] = WorldPosition();
    return {x, y, WorldDepth()};
}

void Node::SetWorldPoint(Vec3 point) {
    SetWorldPosition({point.x, point.y});
    depth = point.z - (_parent ? _parent->WorldDepth() : 0);
}

bool Node::Contains(Vec2 worldPoint) const {
    const Affine toWorld = ToWorld();
    // A scale of zero leaves no inverse, so such a node contains no point.
    return toWorld.Determinant() != 0 && Bounds().Contains(toWorld.Inverse()(worldPoint));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

// The node must have a parent. The pointer is moved out before the erase, which would otherwise
// delete the node; the caller now owns it.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::RefreshActive() {
    // The hooks may change the tree, so they are called only when the walk is over.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->RefreshRunning();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = _shown && !_doomed && _parent && _parent->_active;
    // Nodes below depend on this one only through its active flag, so an unchanged flag ends the
    // walk. It is stored before the children are visited, because they read it.
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActive(affected);
}

}  // namespace plinth::engine
