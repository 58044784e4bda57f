#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/data.h"

namespace plinth::engine {

class AssetSource;
class Node;

/// A scene or a template with its includes, overrides and repeats worked out.
class Blueprint {
public:
    explicit Blueprint(Data root) : _root(std::move(root)) {}

    /// The tree that it describes, on no stage and with no hook called. What is wrong is left out and added to
    /// `faults`, each with its file and line.
    std::unique_ptr<Node> Build(AssetSource& assets, std::vector<std::string>& faults) const;

private:
    Data _root;
};

/// Reads each scene and template once, when it is first asked for.
class Blueprints {
public:
    explicit Blueprints(AssetSource& assets) : _assets(assets) {}

    /// Null when there is none. They throw ContentError.
    const Blueprint* Template(std::string_view name);
    const Blueprint* Scene(std::string_view name);

    /// All that is wrong with it, a line for each fault. They need the components registered, but no stage.
    std::vector<std::string> CheckTemplate(std::string_view name) { return Check(&Blueprints::Template, name); }
    std::vector<std::string> CheckScene(std::string_view name) { return Check(&Blueprints::Scene, name); }

private:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    const Data* File(std::string_view name);
    const Blueprint* Compiled(ByName<Blueprint>& cache, std::string_view name, const Data* file);
    std::vector<std::string> Check(const Blueprint* (Blueprints::*find)(std::string_view), std::string_view name);

    AssetSource& _assets;
    ByName<Data> _files;
    ByName<Blueprint> _templates;
    ByName<Blueprint> _scenes;
};

}  // namespace plinth::engine
