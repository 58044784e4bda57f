/*
 * Runs the life of a buff: Install hands it to its host, Update counts its ticks and Uninstall
 * takes it back. Update and SetStacks dereference the host, so they may be called only between the
 * two.
 */
#include "battle/entities/buff.h"

#include <algorithm>

#include "battle/entities/entity.h"
#include "core/notifications/notification_center.h"

namespace plinth {
namespace {

int idCount = 0;

}  // namespace

Buff::Buff(int ability, int casterID, int duration)
    : _id(++idCount), _ability(ability), _casterID(casterID), _duration(duration) {}

void Buff::ZeroIDCount() { idCount = 0; }

void Buff::Install(Entity& host, std::unique_ptr<Buff> buff) {
    if (Buff* earlier = host.HasBuff(buff->_ability)) Uninstall(host, *earlier);

    Buff& installed = *buff;
    installed._host = &host;
    host.AddBuff(std::move(buff));
    if (installed.OnAttach) installed.OnAttach(installed, host);
    Post(NotificationName::NotifyAddBuff, installed);
}

void Buff::Uninstall(Entity& host, Buff& buff) {
    buff._host = nullptr;
    // The buff has left the host's list before OnDetach runs, so HasBuff no longer finds it there,
    // while this pointer keeps it alive until the function returns.
    const std::unique_ptr<Buff> keptUntilAnnounced = host.RemoveBuff(buff._id);
    if (buff.OnDetach) buff.OnDetach(buff, host);
    Post(NotificationName::NotifyRemoveBuff, buff);
}

void Buff::SetStacks(int stacks) {
    _stacks = std::min(stacks, _maxStacks);
    if (OnStacks) OnStacks(*this, *_host);
    Post(NotificationName::NotifyBuffStack, *this);
}

void Buff::Update() {
    ++_elapse;
    // The division drops the remainder: 100 ticks in 3 periods give an interval of 33, so OnPeriod
    // runs at ticks 33, 66 and 99.
    const int periodInterval = _periodCount > 0 ? _duration / _periodCount : 0;
    if (periodInterval > 0 && _elapse % periodInterval == 0 && OnPeriod) OnPeriod(*this, *_host);
    // This destroys the buff, so no member may be touched afterwards. A period that falls on the
    // last tick has already run.
    if (_elapse >= _duration) Uninstall(*_host, *this);
}

}  // namespace plinth
