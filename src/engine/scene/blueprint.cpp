/*
 * Works a scene or template out into one tree of Data whose nodes keep no 'use' or 'repeat'.
 * Template and Scene look in their caches, and on a miss Compiled lays the parsed file over an
 * empty root with a Compiler. The Compiler asks File for the templates that are used, so parsed
 * files are shared while each result is worked out from them afresh. A result that ends in a
 * ContentError is not cached, and Check turns that error into a line of text.
 */
#include "engine/scene/blueprint.h"

#include <algorithm>
#include <functional>

#include "base/text.h"
#include "engine/scene/asset_source.h"
#include "engine/scene/node.h"

namespace plinth::engine {
namespace {

// A 'use' and a step into a child each count as a level, so a template that uses itself, directly
// or through others, ends in an error at level 65 instead of recursing without end.
constexpr int kDeepestNesting = 64;

// Asked only about the entries of a node. Inside a component, a field with the value 'remove' is
// simply set to that word.
bool IsRemoval(const Data& entry) { return entry.kind == Data::Kind::Scalar && entry.scalar == "remove"; }

// Empty passes, so a child or component with nothing written after its key is still made, with its
// defaults.
void RequireMap(const Data& data) {
    if (data.kind != Data::Kind::Map && data.kind != Data::Kind::Empty) data.Fail("expected keys and values");
}

/// The entry of `map` under `key`, begun as an empty map from where `origin` was written if it is new.
Data& Entry(Data& map, std::string_view key, const Data& origin) {
    // An entry that exists keeps its place, so an override does not reorder children. The
    // reference holds only until `map` gains or loses an entry.
    const auto found = std::ranges::find(map.items, key, &Data::key);
    if (found != map.items.end()) return *found;
    return map.items.emplace_back(
        Data{.kind = Data::Kind::Map, .key = std::string(key), .file = origin.file, .line = origin.line});
}

void Remove(Data& map, std::string_view key, const Data& origin) {
    if (std::erase_if(map.items, [key](const Data& item) { return item.key == key; }) == 0)
        origin.Fail(fmt::format("there is no '{}' to remove", key));
}

void FillInIndex(Data& data, const std::string& index) {
    // The index is made of digits and cannot bring in another "$i", so this ends. Keys are left as
    // they are.
    for (std::size_t at; (at = data.scalar.find("$i")) != std::string::npos;) data.scalar.replace(at, 2, index);
    for (Data& item : data.items) FillInIndex(item, index);
}

/// Lays descriptions of a node over one another: first what it uses, then what it says itself.
class Compiler {
public:
    using Includes = std::function<const Data*(std::string_view name)>;

    explicit Compiler(Includes includes) : _includes(std::move(includes)) {}

    void Apply(Data& node, const Data& description, int nesting) const {
        RequireMap(description);
        if (nesting > kDeepestNesting) description.Fail("a template uses itself");
        if (const Data* uses = description.Find("use"))
            for (const Data& use : uses->AsList()) Apply(node, Included(use), nesting + 1);

        for (const Data& entry : description.items) {
            if (entry.key == "use" || entry.key == "repeat") continue;
            // Comes before the test for removal, because "/Panel/Title: remove" must first walk to
            // the panel and take the title out there.
            if (entry.key.starts_with('/')) {
                ApplyToChild(node, entry.key, entry, nesting + 1);
            } else if (IsRemoval(entry)) {
                Remove(node, entry.key, entry);
            } else if (entry.key[0] >= 'A' && entry.key[0] <= 'Z') {
                RequireMap(entry);
                Data& component = Entry(node, entry.key, entry);
                // Merged field by field, so fields that an override does not name survive. One
                // that it names is replaced whole, lists included.
                for (const Data& field : entry.items) Entry(component, field.key, field) = field;
            } else {
                Entry(node, entry.key, entry) = entry;
            }
        }
    }

private:
    void ApplyToChild(Data& node, std::string_view path, const Data& description, int nesting) const {
        // "/Panel/Title" goes into "/Panel", which must exist by now, and carries on there with
        // "/Title". Only the last part of a path may be new.
        if (const std::size_t slash = path.find('/', 1); slash != std::string_view::npos) {
            const std::string_view first = path.substr(0, slash);
            if (!node.Find(first)) description.Fail(fmt::format("there is no child '{}' to change", first));
            return ApplyToChild(Entry(node, first, description), path.substr(slash), description, nesting);
        }
        if (IsRemoval(description)) return Remove(node, path, description);

        const Data* repeat = description.Find("repeat");
        if (!repeat) return Apply(Entry(node, path, description), description, nesting);

        const int count = ParseInt(repeat->Text()).value_or(0);
        if (count <= 0) repeat->Fail("'repeat' takes a number above 0");
        for (int i = 0; i < count; ++i) {
            Data index = *repeat;
            index.key = "index";
            index.scalar = std::to_string(i);
            // "/Slot" with a repeat of 3 becomes the ordinary children "/Slot0", "/Slot1" and
            // "/Slot2", which a later layer can change or remove one by one.
            Data& child = Entry(node, std::string(path) + index.scalar, description);
            Apply(child, description, nesting);
            // Done once the child is complete, so text from its templates is filled in too. An
            // inner repeat has already put its own index into its children, and the outer one
            // fills in what is left.
            FillInIndex(child, index.scalar);
            Entry(child, index.key, index) = index;
        }
    }

    /// "Kit" is a whole template, and "Kit/Title" one of its children.
    const Data& Included(const Data& use) const {
        const std::string_view name = use.Text();
        const std::size_t slash = name.find('/');
        const Data* found = _includes(name.substr(0, slash));
        // Finds "/Title" among the entries written in the file of "Kit" itself, not among those
        // that "Kit" takes from other templates.
        if (found && slash != std::string_view::npos) found = found->Find(name.substr(slash));
        if (!found) use.Fail(fmt::format("there is no template '{}'", name));
        return *found;
    }

    Includes _includes;
};

}  // namespace

const Blueprint* Blueprints::Template(std::string_view name) { return Compiled(_templates, name, File(name)); }

const Blueprint* Blueprints::Scene(std::string_view name) {
    // Looked up before Compiled does so, to spare a known scene from being fetched and parsed
    // again.
    if (const auto known = _scenes.find(name); known != _scenes.end()) return &known->second;
    auto source = _assets.FindScene(name);
    if (!source) return nullptr;
    const Data file = Data::Parse(std::move(source->file), source->text);
    return Compiled(_scenes, name, &file);
}

const Data* Blueprints::File(std::string_view name) {
    if (const auto known = _files.find(name); known != _files.end()) return &known->second;
    auto source = _assets.FindTemplate(name);
    // A std::map does not move its values as it grows. The Compiler relies on that, since it is
    // still reading one file when a 'use' loads the next.
    return source ? &_files.emplace(name, Data::Parse(std::move(source->file), source->text)).first->second : nullptr;
}

const Blueprint* Blueprints::Compiled(ByName<Blueprint>& cache, std::string_view name, const Data* file) {
    if (const auto known = cache.find(name); known != cache.end()) return &known->second;
    if (!file) return nullptr;
    Data root{.kind = Data::Kind::Map, .key = std::string(name), .file = file->file, .line = file->line};
    Compiler([this](std::string_view used) { return File(used); }).Apply(root, *file, 0);
    return &cache.emplace(name, Blueprint(std::move(root))).first->second;
}

std::vector<std::string> Blueprints::Check(const Blueprint* (Blueprints::*find)(std::string_view),
                                           std::string_view name) {
    std::vector<std::string> faults;
    try {
        if (const Blueprint* blueprint = (this->*find)(name)) {
            blueprint->Build(_assets, faults);
        } else {
            faults.push_back(fmt::format("there is no '{}'", name));
        }
    } catch (const ContentError& error) {
        // Parsing and compiling stop at their first fault, whereas Build carries on and can add
        // several.
        faults.emplace_back(error.what());
    }
    return faults;
}

}  // namespace plinth::engine
