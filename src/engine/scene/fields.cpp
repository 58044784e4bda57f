/*
 * Loads, copies and binds what a component lists in Describe. Load reads the entries of a template
 * into the listed fields and then guesses the links that were not mentioned. CopyFrom carries the
 * fields over to a copy of the component, and ReadBinding resolves the text of an event to a
 * component and an action.
 */
#include "engine/scene/fields.h"

#include "base/text.h"

namespace plinth::engine {

void Fields::Emits(std::string_view name, Event& event) {
    const auto read = [this, &event](const Data& data, AssetSource&) {
        for (const Data& item : data.AsList()) event.bindings.push_back(ReadBinding(item));
    };
    const auto copy = [](void* to, const void* from, const Counterparts& counterparts) {
        auto& bindings = static_cast<Event*>(to)->bindings;
        bindings = static_cast<const Event*>(from)->bindings;
        // A target inside the copied tree is swapped for its copy, and one outside it stays
        // shared.
        for (Event::Binding& binding : bindings) binding.target = Remap(binding.target, counterparts);
    };
    _fields.push_back({name, &event, read, copy});
}

void Fields::Load(const Data& entry, AssetSource& assets, std::vector<std::string>& faults) const {
    for (const Data& given : entry.items) {
        try {
            const auto field = std::ranges::find(_fields, given.key, &Field::name);
            if (field != _fields.end()) {
                field->read(given, assets);
            } else if (given.key == "enabled") {
                _component.SetEnabled(Codec<bool>::Read(given, assets));
            } else {
                given.Fail(fmt::format("{} has no field '{}'", entry.key, given.key));
            }
        } catch (const ContentError& error) {
            faults.emplace_back(error.what());
        }
    }
    for (const Field& field : _fields) {
        // The guess binds the link as it runs, so it must come before the test of `required`,
        // which only decides whether failure is a fault. A field that was given but could not be
        // read is not guessed, and so is reported once.
        if (field.guess && !entry.Find(field.name) && !field.guess() && field.required)
            faults.push_back(entry.Locate(fmt::format("the field '{}' of {} is not bound", field.name, entry.key)));
    }
}

void Fields::CopyFrom(const Fields& original, const Counterparts& counterparts) const {
    // Fields are paired by place, so Describe must list them in the same order for both
    // components.
    for (std::size_t i = 0; i < _fields.size(); ++i)
        _fields[i].copy(_fields[i].address, original._fields[i].address, counterparts);
}

const Fields::NamedAction* Fields::FindAction(std::string_view name) const {
    const auto found = std::ranges::find(_actions, name, &NamedAction::name);
    return found == _actions.end() ? nullptr : &*found;
}

Node& Fields::FindOutward(const Data& where, std::string_view path, Node::Filter accepts) const {
    // A path that begins with '.' is tried from the component's own node only.
    for (Node* from = &_component.Object(); from; from = path.starts_with('.') ? nullptr : from->Parent())
        if (Node* found = from->FindNode(path, accepts)) return *found;
    where.Fail(fmt::format("there is nothing of the wanted kind at '{}'", path));
}

Event::Binding Fields::ReadBinding(const Data& data) const {
    std::string_view name = data.Text();
    std::optional<int> argument;
    if (const std::size_t open = name.find('('); open != std::string_view::npos) {
        // In "SelectDeck(2)" the bracket is at 10 of 13 characters, which leaves one character,
        // "2". The argument is cut off before the path is split at its last dot.
        if (name.ends_with(')')) argument = ParseInt(name.substr(open + 1, name.size() - open - 2));
        if (!argument) data.Fail("an action's argument is a whole number in brackets");
        name = name.substr(0, open);
    }
    Node* start = &_component.Object();
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
        start = &FindOutward(data, name.substr(0, dot), [](Node&) { return true; });
        name.remove_prefix(dot + 1);
    }

    for (Node* node = start; node; node = node->Parent()) {
        for (const auto& component : node->OwnedComponents()) {
            const Fields fields(*component);
            const NamedAction* action = fields.FindAction(name);
            if (!action) continue;
            // The nearest action of that name decides. If its argument does not fit, that is a
            // fault, and the search does not go on upwards.
            if (action->takesArgument != argument.has_value())
                data.Fail(fmt::format("the action '{}' takes {} argument", name, argument ? "no" : "an"));
            // Keeps the name and not `action`, which belongs to the temporary `fields`.
            return {*component, std::string(name), argument.value_or(0)};
        }
    }
    data.Fail(fmt::format("no component here or above has the action '{}'", name));
}

}  // namespace plinth::engine
