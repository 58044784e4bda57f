/*
 * Loads unit atlases, groups their sprites into ordered clips and shares the result through a
 * cache. GetSpriteAnimation fills the cache on demand, while KeepOnly trims it to the units of
 * given cards and reports what still has to be loaded. Animations are held by shared pointer, so
 * one dropped from the cache lives on while an animator uses it.
 */
#include "screen/effects/sprite_animation_library.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "base/text.h"
#include "battle/core/battle_queue.h"
#include "core/assets/asset_loader.h"
#include "core/tables/battle_rows.h"
#include "core/tables/table_data_manager.h"

namespace plinth {

bool SpriteNameComparer::operator()(const engine::SpriteRef& x, const engine::SpriteRef& y) const {
    return x->name.size() != y->name.size() ? x->name.size() < y->name.size() : x->name < y->name;
}

SpriteAnimation::SpriteAnimation(SpriteFrames sprites) {
    // Sorting before grouping leaves the frames of each clip in order, as they are appended one by
    // one.
    std::ranges::sort(sprites, SpriteNameComparer{});
    for (engine::SpriteRef& sprite : sprites) {
        // Cuts at the last underscore: Attack_D0_12 goes under Attack_D0. A name without one is
        // its own key.
        SpriteFrames& frames = _frames[sprite->name.substr(0, sprite->name.rfind('_'))];
        frames.push_back(std::move(sprite));
    }
}

const SpriteFrames& SpriteAnimation::Frames(std::string_view clip, std::string_view sector) const {
    // Static, because a reference to it is returned.
    static const SpriteFrames kNone;
    const auto found = _frames.find(fmt::format("{}_{}", clip, sector));
    return found == _frames.end() ? kNone : found->second;
}

namespace SpriteAnimationLibrary {
namespace {

std::map<std::string, std::shared_ptr<const SpriteAnimation>> cache;

std::string KeyOf(std::string_view asset, std::string_view atlas) { return ToLower(asset) + ToLower(atlas); }

}  // namespace

std::shared_ptr<const SpriteAnimation> GetSpriteAnimation(std::string_view asset, std::string_view atlas) {
    const std::string key = KeyOf(asset, atlas);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;

    SpriteFrames sprites = AssetLoader::LoadAssetWithSubAssets({ToLower(asset), atlas});
    // Thrown before anything is cached, so a later call tries to load again.
    if (sprites.empty()) throw std::out_of_range(fmt::format("The atlas {}/{} has no sprites.", asset, atlas));
    return cache[key] = std::make_shared<const SpriteAnimation>(std::move(sprites));
}

std::vector<Atlas> KeepOnly(const std::vector<int>& cardEntries) {
    std::set<std::string> needed;
    std::vector<Atlas> missing;
    for (const int entry : cardEntries) {
        const auto& unit = GetRow<UnitTableData>(GetRow<CardTableData>(entry).Generate);
        // Cards of the same unit give the same key, and isNew lets just the first of them report a
        // missing atlas.
        const auto [key, isNew] = needed.insert(KeyOf(unit.AssetName, unit.AtlasName));
        if (isNew && !cache.contains(*key)) missing.push_back({unit.AssetName, unit.AtlasName});
    }
    std::erase_if(cache, [&needed](const auto& cached) { return !needed.contains(cached.first); });
    return missing;
}

void Clear() { cache.clear(); }

}  // namespace SpriteAnimationLibrary

std::vector<SpriteAnimationLibrary::Atlas> MonoUtils::SpriteAnimationLibrarySmartProcess() {
    std::vector<int> cardEntries;
    for (const Agent* side : {BattleQueue::Instance().CurrentBlue(), BattleQueue::Instance().CurrentRed()}) {
        // An absent side adds no cards. If both are absent, KeepOnly gets an empty list and
        // empties the cache.
        if (!side) continue;
        for (const Card& card : side->Cards) cardEntries.push_back(card.Entry());
    }
    return SpriteAnimationLibrary::KeepOnly(cardEntries);
}

}  // namespace plinth
