#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace plinth::engine {

/// Lets templates use a class of component under `name`, for the rest of the run. Repeating it does no harm.
void RegisterComponent(std::string_view name, Component::Factory factory);

template <class T>
void RegisterComponent(std::string_view name) {
    RegisterComponent(name, &MakeComponent<T>);
}

/// Null for a name that nobody has registered.
Component::Factory FindComponentFactory(std::string_view name);

}  // namespace plinth::engine
