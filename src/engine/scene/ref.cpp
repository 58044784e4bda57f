#include "engine/scene/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace plinth::engine {
namespace {

struct GenerationStore {
    std::deque<Generations> all;
    std::vector<Generations*> unused;
};

GenerationStore& Store() {
    // Never destroyed: handles in static variables are still asked while the program ends.
    static auto& store = *new GenerationStore;
    return store;
}

}  // namespace

Tracked::Tracked() {
    auto& [all, unused] = Store();
    if (unused.empty()) unused.push_back(&all.emplace_back());
    _generations = unused.back();
    unused.pop_back();
}

Tracked::~Tracked() {
    ++_generations->life;
    ++_generations->lease;
    Store().unused.push_back(_generations);
}

void FailOnEmptyHandle() { throw std::logic_error("Followed a handle that is empty"); }

}  // namespace plinth::engine
