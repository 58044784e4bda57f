#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace plinth {

/// A map that is walked in the order in which its keys were added.
/// A value keeps its address until it is removed, so rows and cards can be pointed at.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    /// False, and no change, when the key is taken.
    bool Add(const Key& key, Value value) {
        if (Contains(key)) return false;
        _index.emplace(key, _entries.emplace(_entries.end(), key, std::move(value)));
        return true;
    }

    /// The key's value, added last with its default when the key is new.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        Add(key, Value{});
        return _entries.back().second;
    }

    template <class K>
    bool Remove(const K& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        _entries.erase(found->second);
        _index.erase(found);
        return true;
    }

    void Clear() {
        _index.clear();
        _entries.clear();
    }

    template <class K>
    bool Contains(const K& key) const {
        return _index.contains(key);
    }

    /// Null when the key is absent.
    template <class K>
    const Value* Find(const K& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    /// Throws std::out_of_range when the key is absent.
    template <class K>
    const Value& At(const K& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map.");
    }
    template <class K>
    Value& At(const K& key) {
        return const_cast<Value&>(std::as_const(*this).At(key));
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    /// Equal maps hold the same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._entries == b._entries; }

private:
    std::list<value_type> _entries;
    std::map<Key, iterator, std::less<>> _index;
};

}  // namespace plinth
