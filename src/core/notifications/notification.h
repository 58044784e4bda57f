#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/notifications/notification_name.h"

namespace plinth {

/// An object of any type, handed back only to a reader who names that very type.
class Payload {
public:
    Payload() = default;

    /// Holds a copy. Every kind of text is held as a std::string.
    template <class T>
    static Payload Own(T&& value) {
        using Stored = std::conditional_t<kIsText<T>, std::string, std::remove_cvref_t<T>>;
        auto owned = std::make_shared<Stored>(std::forward<T>(value));
        return Payload(owned.get(), typeid(Stored), owned);
    }

    /// Refers to a changeable object, so that a reader can change it, and holds a copy of anything else.
    /// The object goes by its static type: pass an entity as an Entity&.
    template <class T>
    static Payload BorrowOrOwn(T&& value) {
        if constexpr (std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>> && !kIsText<T>) {
            return Payload(&value, typeid(T), nullptr);
        } else {
            return Own(std::forward<T>(value));
        }
    }

    /// Throws std::logic_error when the payload is not a T.
    template <class T>
    T& As() const {
        if (*_type != typeid(T)) ThrowWrongType(typeid(T));
        return *static_cast<T*>(_object);
    }

private:
    template <class T>
    static constexpr bool kIsText = std::convertible_to<T, std::string_view>;

    Payload(void* object, const std::type_info& type, std::shared_ptr<void> owner)
        : _object(object), _type(&type), _owner(std::move(owner)) {}

    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

    void* _object = nullptr;
    const std::type_info* _type = &typeid(void);
    std::shared_ptr<void> _owner;
};

/// One announcement. A receiver does not keep it: its data may live on the poster's stack.
struct Notification {
    NotificationName name;
    Payload data;
    Payload sender;

    template <class T>
    T& Data() const {
        return data.As<T>();
    }

    template <class T>
    T& Sender() const {
        return sender.As<T>();
    }
};

}  // namespace plinth
