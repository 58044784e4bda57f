/*
 * Steps the physics of the bodies once per Update. Bodies are admitted or dropped, forces become
 * acceleration, the quadtree is refilled, and contacts then push velocities apart before anything
 * moves. Integration comes last, so a push takes effect in the same tick, and landing is judged on
 * the new position. Listeners hear of boundary crossings, contacts and landings on the way.
 */
#include "battle/physics/wc3_world.h"

#include <algorithm>

#include "battle/physics/lite_solver.h"
#include "core/settings/game_constant.h"

namespace plinth {
namespace {

constexpr float GRAVITY = GameConstant::STANDARD_GRAVITY;
constexpr float IGNORE_VELOCITY = 0.001f;
constexpr float IGNORE_VELOCITY_SQR = 0.000001f;
constexpr float IGNORE_ACCELERATION_SQR = 0.000001f;

void GatherForces(LiteRigidbody& body) {
    if (body.Gravity) body.AddForce({0, GRAVITY, 0}, kForceMode::Acceleration);
    for (const auto& [force, mode] : body.ForceBuffer) {
        // A force of 10 on a mass of 5 adds 2, while an acceleration, gravity included, ignores
        // the mass.
        body.Acceleration += mode == kForceMode::Force ? force / body.Mass : force;
    }
    body.ForceBuffer.clear();
}

std::uint32_t CrossedSides(const Bound3& bound, const Bound3& boundary) {
    using namespace kWC3WorldOrientation;
    std::uint32_t sides = None;
    // Strict comparisons: a bound that just touches the boundary has not crossed it. Past a
    // corner, several bits are set together.
    if (bound.Max().x > boundary.Max().x) sides |= Right;
    if (bound.Min().x < boundary.Min().x) sides |= Left;
    if (bound.Max().y > boundary.Max().y) sides |= Top;
    if (bound.Min().y < boundary.Min().y) sides |= Bottom;
    if (bound.Max().z > boundary.Max().z) sides |= Forward;
    if (bound.Min().z < boundary.Min().z) sides |= Backward;
    return sides;
}

bool CanMeet(const LiteRigidbody& a, const LiteRigidbody& b) {
    return (a.InterestedGroup & b.Group) != 0 && (b.InterestedGroup & a.Group) != 0;
}

void Integrate(LiteRigidbody& body) {
    if (body.Acceleration.SqrMagnitude() > IGNORE_ACCELERATION_SQR) {
        // Friction acts only in ticks with acceleration, so a body moving at a set velocity is not
        // slowed. Velocity 1, acceleration 1 and friction 0.1 give 1.8.
        body.Velocity = (body.Velocity + body.Acceleration) * (1 - body.Friction);
    }
    if (body.Velocity.SqrMagnitude() > IGNORE_VELOCITY_SQR) body.SetPosition(body.Position() + body.Velocity);
}

}  // namespace

WC3World& WC3World::Instance() {
    static WC3World world;
    return world;
}

void WC3World::SetBoundary(const Bound3& bound) {
    _boundary = bound;
    _quadtree = Bound3Quadtree<LiteRigidbody>(bound);
}

void WC3World::Clear() {
    // Listeners stay registered. The quadtree is emptied by the next Update before it is searched.
    _rigidbodies.clear();
    _appendBuffer.clear();
}

void WC3World::Update() {
    AdmitAndDropBodies();
    for (LiteRigidbody* body : _rigidbodies) GatherForces(*body);

    _quadtree.Clear();
    for (LiteRigidbody* body : _rigidbodies) {
        // Tested before insertion, so that if a listener moves the body, the tree files it by its
        // new bound.
        TestBoundary(*body);
        _quadtree.Insert(*body);
    }
    ResolveContacts();

    for (LiteRigidbody* body : _rigidbodies) {
        Integrate(*body);
        if (body->Position().y <= 0 && body->Velocity.y < 0) Land(*body);
        // GatherForces adds to the acceleration, so without this reset old forces would act again
        // in the next tick.
        body->Acceleration = Vec3::zero;
    }
}

void WC3World::AdmitAndDropBodies() {
    _rigidbodies.insert(_rigidbodies.end(), _appendBuffer.begin(), _appendBuffer.end());
    _appendBuffer.clear();
    // Runs after the admission, so a body that ceased to exist while still in the buffer is never
    // simulated.
    std::erase_if(_rigidbodies, [](const LiteRigidbody* body) { return !body->Exist; });
}

void WC3World::TestBoundary(LiteRigidbody& body) {
    const std::uint32_t sides = CrossedSides(body.Bound(), _boundary);
    if (sides == kWC3WorldOrientation::None) return;
    for (IWC3WorldListener* listener : _listeners) listener->OverBoundary(_boundary, body, sides);
}

void WC3World::ResolveContacts() {
    // No body moves meanwhile, so only the pairs that touch need remembering for each to be handled once.
    _contacts.clear();
    for (LiteRigidbody* a : _rigidbodies) {
        _candidates.clear();
        _quadtree.Retrieve(_candidates, *a);
        for (LiteRigidbody* b : _candidates) {
            if (!LiteSolver::TestIntersection(*a, *b) || !CanMeet(*a, *b)) continue;
            // Two bodies in one node find each other twice, and the reversed pair gives the second
            // away. A body straddling a centre line does not see into the quarters below it, so
            // such a pair turns up only in the deeper body's turn.
            if (std::ranges::find(_contacts, std::pair(b, a)) != _contacts.end()) continue;
            _contacts.emplace_back(a, b);
            Touch(*a, *b);
        }
    }
}

void WC3World::Touch(LiteRigidbody& a, LiteRigidbody& b) {
    for (IWC3WorldListener* listener : _listeners) listener->OnIntersection(a, b);
    if (!a.Sensor && !b.Sensor) LiteSolver::Repulsion(a, b);
}

void WC3World::Land(LiteRigidbody& body) {
    for (IWC3WorldListener* listener : _listeners) listener->OnLanding(body);
    const float fall = body.Velocity.y * body.Bounciness;
    // The fall is turned into a rise: -0.5 with bounciness 0.5 becomes 0.25. A rebound slower than
    // IGNORE_VELOCITY becomes 0, which ends the bouncing.
    body.Velocity.y = fall > -IGNORE_VELOCITY ? 0 : -fall;
}

}  // namespace plinth
