#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/assets/asset_loader.h"

namespace plinth {

/// For a component on the top node of a pooled template.
class IRecyclable {
public:
    /// Called as it leaves the pool, before it is shown.
    virtual void Restore() {}
    /// Called as it goes back. Its tweens, delayed calls, routines and leases end by themselves.
    virtual void Recycle() {}

protected:
    ~IRecyclable() = default;
};

/// A pool of hidden copies of one template. The copies belong to the scene, and stay below the parents they had.
class RecycleBin {
public:
    explicit RecycleBin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// Loads the template. Throws std::logic_error when there is none.
    void Create(const AssetAddress& address);
    /// The copy given back last or else a new one, shown, and named like the bin so that it finds its way back.
    engine::Node& New();
    void Recycle(engine::Node& node);
    /// Makes sure that the next `number` copies need not be made.
    void Prepare(int number);
    /// Leaves the copies that are in use alone.
    void Destroy();

private:
    engine::Node& PopOrCopy();

    std::string _name;
    std::optional<AssetAddress> _address;
    engine::Ref<engine::Node> _original;
    std::vector<engine::Ref<engine::Node>> _stack;
};

/// The pools, by name. A pool is named after its template's path.
namespace RecycleCenter {

void CreateBin(std::string_view name, const AssetAddress& address);
/// Null when there is none.
RecycleBin* GetBin(std::string_view name);
inline bool HasBin(std::string_view name) { return GetBin(name) != nullptr; }
/// Creates the bin first when there is none.
RecycleBin& GetBinSafety(std::string_view name, const AssetAddress& address);

/// A copy from the pool of that template, or its component of that kind. Hold it by a Lease.
///
///     auto& hint = RecycleCenter::Take<FloatingHint>({AssetInfoKey::MiscTemplates, AssetName::FloatingHint});
template <class T = engine::Node>
T& Take(const AssetAddress& address) {
    return GetBinSafety(address.path, address).New().template Get<T>();
}

/// Gives a node to the bin that it is named after, and returns whether there is one.
bool Recycle(engine::Node& node);
void RecycleOrDestroy(engine::Node& node);

void DestroyBin(std::string_view name);
void Destroy();

}  // namespace RecycleCenter
}  // namespace plinth
