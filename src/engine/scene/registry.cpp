/*
 * Keeps one table from component names to factories.
 */
#include "engine/scene/registry.h"

#include <map>
#include <stdexcept>
#include <string>

namespace plinth::engine {
namespace {

// Built on first use, so registration works even while static variables are being initialised.
auto& Factories() {
    static std::map<std::string, Component::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void RegisterComponent(std::string_view name, Component::Factory factory) {
    // An existing entry stays as it is, so repeating the same pair passes the check.
    const auto entry = Factories().emplace(name, factory).first;
    if (entry->second != factory) throw std::logic_error("Two classes of component are called " + entry->first);
}

Component::Factory FindComponentFactory(std::string_view name) {
    const auto entry = Factories().find(name);
    return entry == Factories().end() ? nullptr : entry->second;
}

}  // namespace plinth::engine
