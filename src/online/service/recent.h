#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace plinth::online {

/// What is known of the keys used lately, at most so many of them: using one more forgets the one left unused longest.
/// Whatever strangers send, it takes the same memory, and each call the same time however many keys it holds.
template <class Value>
class Recent {
public:
    explicit Recent(std::size_t most) : _most(most) { _where.reserve(most); }

    /// The key's value, made as `fresh` when the key is not known, and now the latest used.
    Value& Use(const std::string& key, const Value& fresh) {
        if (const auto found = _where.find(key); found != _where.end()) {
            _order.splice(_order.begin(), _order, found->second);
            return found->second->second;
        }
        if (_where.size() < _most) {
            _order.emplace_front(key, fresh);
        } else {
            // The stalest entry's memory becomes the new one's.
            _where.erase(_order.back().first);
            _order.splice(_order.begin(), _order, std::prev(_order.end()));
            _order.front() = {key, fresh};
        }
        _where.emplace(key, _order.begin());
        return _order.front().second;
    }

    /// Without making it the latest; null when the key is not known.
    const Value* Find(const std::string& key) const {
        const auto found = _where.find(key);
        return found == _where.end() ? nullptr : &found->second->second;
    }

    void Forget(const std::string& key) {
        if (const auto found = _where.find(key); found != _where.end()) {
            _order.erase(found->second);
            _where.erase(found);
        }
    }

    std::size_t Size() const { return _where.size(); }

private:
    using Entries = std::list<std::pair<std::string, Value>>;

    std::size_t _most;
    /// The latest used first.
    Entries _order;
    std::unordered_map<std::string, typename Entries::iterator> _where;
};

}  // namespace plinth::online
