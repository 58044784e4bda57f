#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/physics/bound3_quadtree.h"
#include "battle/physics/lite_rigidbody.h"

namespace plinth {

/// Bits: the sides of the boundary that a body has crossed.
namespace kWC3WorldOrientation {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t Right = 1;
inline constexpr std::uint32_t Left = 2;
inline constexpr std::uint32_t Top = 4;
inline constexpr std::uint32_t Bottom = 8;
inline constexpr std::uint32_t Forward = 16;
inline constexpr std::uint32_t Backward = 32;
}  // namespace kWC3WorldOrientation

/// Hears of what happens to the bodies during an update.
class IWC3WorldListener {
public:
    virtual ~IWC3WorldListener() = default;

    /// May move the body.
    virtual void OverBoundary(const Bound3& boundary, LiteRigidbody& body, std::uint32_t sides) = 0;
    /// Must move no body.
    virtual void OnIntersection(LiteRigidbody& a, LiteRigidbody& b) = 0;
    virtual void OnLanding(LiteRigidbody& body) = 0;
};

/// The battle's physics, a tick at a time. The ground is the plane y = 0. It owns neither bodies nor listeners.
class WC3World {
public:
    static WC3World& Instance();

    void AddListener(IWC3WorldListener& listener) { _listeners.push_back(&listener); }
    void RemoveListener(IWC3WorldListener& listener) { std::erase(_listeners, &listener); }

    void SetBoundary(const Bound3& bound);
    /// The body takes part from the next update until its Exist turns false.
    void AddRigidbody(LiteRigidbody& body) { _appendBuffer.push_back(&body); }
    /// Forgets the bodies; the listeners and the boundary stay.
    void Clear();

    void Update();

private:
    void AdmitAndDropBodies();
    void TestBoundary(LiteRigidbody& body);
    void ResolveContacts();
    void Touch(LiteRigidbody& a, LiteRigidbody& b);
    void Land(LiteRigidbody& body);

    std::vector<IWC3WorldListener*> _listeners;
    Bound3 _boundary;
    Bound3Quadtree<LiteRigidbody> _quadtree;
    std::vector<LiteRigidbody*> _rigidbodies;
    std::vector<LiteRigidbody*> _appendBuffer;

    // Scratch lists of ResolveContacts, kept for their memory.
    std::vector<LiteRigidbody*> _candidates;
    std::vector<std::pair<LiteRigidbody*, LiteRigidbody*>> _contacts;
};

}  // namespace plinth
