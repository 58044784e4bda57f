/*
 * Turns a failed Payload::As into an exception that names both types; an empty payload reports
 * void.
 */
#include "core/notifications/notification.h"

#include <stdexcept>

#include <fmt/core.h>

namespace plinth {

void Payload::ThrowWrongType(const std::type_info& wanted) const {
    throw std::logic_error(fmt::format("A notification carries {}, not {}", _type->name(), wanted.name()));
}

}  // namespace plinth
