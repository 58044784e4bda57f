/*
 * Reuses nodes instead of building them anew: each bin keeps a hidden original to copy from and a
 * stack of nodes that were handed back. New pops the stack or copies the original, and Recycle
 * hides a node and pushes it again. RecycleCenter files the bins by name and finds a node's bin by
 * the node's own name.
 */
#include "core/assets/recycle_center.h"

#include <algorithm>
#include <map>

namespace plinth {

using engine::Node;

void RecycleBin::Create(const AssetAddress& address) {
    _address = address;
    _original = AssetLoader::Spawn(address);
    // Recycling looks the bin up by this name, so a node renamed later no longer finds its way
    // back.
    _original->SetName(_name);
    _original->Hide();
}

Node& RecycleBin::New() {
    Node& node = PopOrCopy();
    if (auto* recyclable = node.Find<IRecyclable>()) recyclable->Restore();
    node.Show();
    return node;
}

// A scene that ends takes the pooled copies and the original with it.
Node& RecycleBin::PopOrCopy() {
    const auto isUsable = [](const engine::Ref<Node>& node) { return node && !node->IsDoomed(); };
    while (!_stack.empty()) {
        const engine::Ref<Node> node = _stack.back();
        _stack.pop_back();
        if (isUsable(node)) return *node;
    }
    // The address is copied first because Create assigns its argument to _address, which would
    // otherwise be the same object.
    if (!isUsable(_original)) Create(AssetAddress(_address.value()));
    return _original->Copy();
}

void RecycleBin::Recycle(Node& node) {
    // A node stacked twice would be handed to two users at once.
    if (std::ranges::find(_stack, &node, &engine::Ref<Node>::Get) != _stack.end()) return;
    if (auto* recyclable = node.Find<IRecyclable>()) recyclable->Recycle();
    node.Hide();
    node.EndLeases();
    _stack.emplace_back(node);
}

void RecycleBin::Prepare(int number) {
    std::vector<Node*> taken;
    // All are taken before any goes back, or each round would get the same node again. With 2
    // pooled, Prepare(3) makes 1 copy and leaves 3.
    for (int count = 0; count < number; ++count) taken.push_back(&New());
    for (Node* node : taken) Recycle(*node);
}

void RecycleBin::Destroy() {
    _stack.push_back(std::exchange(_original, nullptr));
    for (const engine::Ref<Node>& node : std::exchange(_stack, {})) {
        if (node) node->Destroy();
    }
}

namespace RecycleCenter {
namespace {

std::map<std::string, RecycleBin, std::less<>> bins;

}  // namespace

void CreateBin(std::string_view name, const AssetAddress& address) { GetBinSafety(name, address); }

RecycleBin* GetBin(std::string_view name) {
    const auto found = bins.find(name);
    return found != bins.end() ? &found->second : nullptr;
}

RecycleBin& GetBinSafety(std::string_view name, const AssetAddress& address) {
    // A bin that exists keeps its first address; the one passed in is ignored.
    if (RecycleBin* bin = GetBin(name)) return *bin;
    RecycleBin bin{std::string(name)};
    // Filled before it is stored, so a template that fails to load throws without leaving an empty
    // bin.
    bin.Create(address);
    return bins.emplace(name, std::move(bin)).first->second;
}

bool Recycle(Node& node) {
    RecycleBin* bin = GetBin(node.Name());
    if (bin) bin->Recycle(node);
    return bin != nullptr;
}

void RecycleOrDestroy(Node& node) {
    if (!Recycle(node)) node.Destroy();
}

void DestroyBin(std::string_view name) {
    if (auto entry = bins.extract(std::string(name))) entry.mapped().Destroy();
}

void Destroy() {
    // The map is emptied first, so a lookup made during the destruction finds no bin.
    for (auto& [name, bin] : std::exchange(bins, {})) bin.Destroy();
}

}  // namespace RecycleCenter
}  // namespace plinth
