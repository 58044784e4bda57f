/*
 * Hands out factor keys and keeps factors in places that never shift, so the order of folding
 * survives removals.
 */
#include "core/utils/property.h"

namespace plinth {
namespace {

int lastFactorKey = 0;

}  // namespace

int PropertyFactorKey::Generate() { return lastFactorKey = WrappingAdd(lastFactorKey, 1); }
// Keys start at 1 again, so a factor kept from before could share its key with a new one.
void PropertyFactorKey::Clear() { lastFactorKey = 0; }

void FactorList::Add(int key, float value) {
    const Place place{key, value, true};
    if (_vacated.empty()) {
        _places.push_back(place);
    } else {
        _places[_vacated.back()] = place;
        _vacated.pop_back();
    }
}

void FactorList::Modify(int key, float value) {
    if (Place* place = Find(key)) place->value = value;
}

void FactorList::Remove(int key) {
    if (Place* place = Find(key)) {
        place->taken = false;
        _vacated.push_back(static_cast<std::size_t>(place - _places.data()));
    }
}

FactorList::Place* FactorList::Find(int key) {
    for (Place& place : _places) {
        // A vacated place keeps its old key; without the check, a second Remove would list it as
        // vacant twice.
        if (place.taken && place.key == key) return &place;
    }
    return nullptr;
}

}  // namespace plinth
