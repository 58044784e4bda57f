#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/codec.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace plinth::engine {

/// For each node and component of a tree that is being copied, its copy.
using Counterparts = std::unordered_map<const Tracked*, Tracked*>;

/// What one component lets templates set and call. The same list loads it, copies it and checks it.
///
///     void Describe(Fields& fields) override {
///         fields.Value("speed", _speed);
///         fields.Link("Title", _title);
///         fields.Action("Close", [this] { Close(); });
///     }
class Fields {
public:
    struct NamedAction {
        std::string_view name;
        std::function<void(int)> call;
        bool takesArgument = false;
    };

    explicit Fields(Component& component) : _component(component) { component.Describe(*this); }

    /// A value of any type that has a Codec. It keeps its default when the template does not give it.
    template <class T>
    void Value(std::string_view name, T& value) {
        const auto read = [&value](const Data& data, AssetSource& assets) { value = Codec<T>::Read(data, assets); };
        _fields.push_back({name, &value, read, &Assign<T>});
    }

    /// An enumeration that counts from 0, with the word for each of its values.
    template <class Enum>
    void Choice(std::string_view name, Enum& value, std::initializer_list<std::string_view> words) {
        const auto read = [&value, choices = std::vector(words)](const Data& data, AssetSource&) {
            value = static_cast<Enum>(ReadChoice(data, choices));
        };
        _fields.push_back({name, &value, read, &Assign<Enum>});
    }

    /// A node or a component that must be there: where the template says, or else at `path`, or else the nearest
    /// descendant that is called `name`.
    template <class T>
    void Link(std::string_view name, Ref<T>& link, std::string_view path = {}) {
        OptionalLink(name, link, path);
        _fields.back().required = true;
    }
    template <class T>
    void OptionalLink(std::string_view name, Ref<T>& link, std::string_view path = {}) {
        const auto read = [this, &link](const Data& data, AssetSource&) { link = Follow<T>(data); };
        const auto copy = [](void* to, const void* from, const Counterparts& counterparts) {
            *static_cast<Ref<T>*>(to) = Remap(*static_cast<const Ref<T>*>(from), counterparts);
        };
        const auto guess = [this, &link, where = path.empty() ? name : path] {
            return static_cast<bool>(link = _component.Object().template Find<T>(where));
        };
        _fields.push_back({name, &link, read, copy, guess});
    }

    /// Several links: a list of paths, or one path, found as for a single link, to the node whose children they are.
    template <class T>
    void Link(std::string_view name, std::vector<Ref<T>>& links, std::string_view path = {}) {
        const auto read = [this, &links](const Data& data, AssetSource&) {
            for (const Data& item : data.items) links.push_back(Follow<T>(item));
            if (data.kind != Data::Kind::List && !LinkChildren(Follow<Node>(data), links))
                data.Fail("no child of '" + data.scalar + "' is of the wanted kind");
        };
        const auto copy = [](void* to, const void* from, const Counterparts& counterparts) {
            for (const Ref<T>& link : *static_cast<const std::vector<Ref<T>>*>(from))
                static_cast<std::vector<Ref<T>>*>(to)->push_back(Remap(link, counterparts));
        };
        const auto guess = [this, &links, where = path.empty() ? name : path] {
            return LinkChildren(_component.Object().Find(where), links);
        };
        _fields.push_back({name, &links, read, copy, guess, true});
    }

    /// An event that a template binds actions to: "Close", "SelectDeck(2)", "Board.SelectDeck(2)" or a list of such.
    /// Without a path, the action is that of the nearest component, on this node or above, that has it.
    void Emits(std::string_view name, Event& event);

    /// What an event can be bound to. It takes nothing or one int.
    template <class Callable>
    void Action(std::string_view name, Callable call) {
        if constexpr (std::invocable<Callable, int>) {
            _actions.push_back({name, std::move(call), true});
        } else {
            _actions.push_back({name, [call = std::move(call)](int) { call(); }, false});
        }
    }

    /// Sets the fields from a component's entry in a template, and adds to `faults` what is wrong with that.
    void Load(const Data& entry, AssetSource& assets, std::vector<std::string>& faults) const;
    /// `original` lists a component of the same class.
    void CopyFrom(const Fields& original, const Counterparts& counterparts) const;
    const NamedAction* FindAction(std::string_view name) const;

private:
    struct Field {
        std::string_view name;
        void* address = nullptr;
        std::function<void(const Data&, AssetSource&)> read;
        void (*copy)(void* to, const void* from, const Counterparts&) = nullptr;
        /// Tries to bind a link that the template does not mention.
        std::function<bool()> guess;
        bool required = false;
    };

    template <class T>
    static void Assign(void* to, const void* from, const Counterparts&) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    }
    template <class T>
    static Ref<T> Remap(const Ref<T>& link, const Counterparts& counterparts) {
        const auto copy = counterparts.find(link.Get());
        return copy == counterparts.end() ? link : Ref<T>(static_cast<T*>(copy->second));
    }
    template <class T>
    static bool LinkChildren(Node* parent, std::vector<Ref<T>>& links) {
        if (!parent) return false;
        for (Node* child : parent->Children())
            if (T* found = child->Find<T>()) links.emplace_back(found);
        return !links.empty();
    }
    template <class T>
    T* Follow(const Data& path) const {
        return FindOutward(path, path.Text(), [](Node& node) { return node.Find<T>() != nullptr; }).template Find<T>();
    }
    /// Looks below the component's node first, then below each ancestor in turn.
    Node& FindOutward(const Data& where, std::string_view path, Node::Filter accepts) const;
    Event::Binding ReadBinding(const Data& data) const;

    Component& _component;
    std::vector<Field> _fields;
    std::vector<NamedAction> _actions;
};

}  // namespace plinth::engine
