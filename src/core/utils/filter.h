/*
 * Combines conditions on an item into larger ones; a combination is itself a filter and can be
 * nested. Only pointers are kept, so an added filter must outlive the last Match.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace plinth {

template <class T>
class IFilter {
public:
    virtual ~IFilter() = default;
    virtual bool Match(const T& item) const = 0;
};

/// A filter made of others, which it asks in the order added and does not own.
template <class T>
class CompositeFilter : public IFilter<T> {
public:
    void AddFilter(const IFilter<T>& filter) { _filters.push_back(&filter); }
    // Refuses temporaries, whose pointer would dangle after the call.
    void AddFilter(const IFilter<T>&&) = delete;

protected:
    std::vector<const IFilter<T>*> _filters;
};

// Stops at the first refusal; without filters it matches everything.
template <class T>
class FilterAnd final : public CompositeFilter<T> {
public:
    bool Match(const T& item) const override {
        return std::ranges::all_of(this->_filters, [&](const IFilter<T>* filter) { return filter->Match(item); });
    }
};

// Stops at the first acceptance; without filters it matches nothing.
template <class T>
class FilterOr final : public CompositeFilter<T> {
public:
    bool Match(const T& item) const override {
        return std::ranges::any_of(this->_filters, [&](const IFilter<T>* filter) { return filter->Match(item); });
    }
};

}  // namespace plinth
