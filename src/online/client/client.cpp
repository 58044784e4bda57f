/*
 * Runs the service calls on a worker thread and brings their callbacks back to the caller's
 * thread. Enqueue adds a job to _jobs; Work has Perform send it and turn the answer into a
 * Delivery, which Pump later runs. _mutex guards both queues and _quitting, while the counters
 * stay with the caller's thread and _ticket with the worker, so neither needs the lock.
 */
#include "online/client/client.h"

#include <chrono>
#include <utility>

#include <fmt/core.h>

namespace plinth::online {
namespace {

constexpr std::chrono::seconds kQuitGrace{2};

}  // namespace

Client::Client(std::unique_ptr<Transport> transport) : _transport(std::move(transport)), _worker([this] { Work(); }) {}

Client::~Client() {
    {
        std::unique_lock lock(_mutex);
        // The wait releases the lock, so the worker can go on emptying the queue. After two
        // seconds the jobs behind the current one are dropped.
        _changed.wait_for(lock, kQuitGrace, [this] { return _jobs.empty(); });
        _quitting = true;
    }
    _changed.notify_all();
    // Must come before the join, since the worker may be inside Send and the join would wait for
    // it.
    _transport->Close();
    _worker.join();
}

// A call made before the pump of frame 1 raises _made to 1, but that pump still has 0 due; the
// callback runs in frame 2 at the earliest.
void Client::Pump() {
    // The owner may pump at any point of its frame, so only what was asked before the last pump is surely older.
    const std::uint64_t due = std::exchange(_madeBeforeLastPump, _made);
    while (_delivered < due) {
        const Delivery deliver = TakeDelivery();
        // The answer that is due has not come yet; the next Pump tries again instead of blocking
        // the frame.
        if (!deliver) return;
        // Counted first, so a callback that asks Busy() no longer counts its own call as open.
        ++_delivered;
        deliver();
    }
}

void Client::WaitForAnswers() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty(); });
}

void Client::Enqueue(Job job) {
    ++_made;
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    _changed.notify_all();
}

Client::Delivery Client::TakeDelivery() {
    const std::scoped_lock lock(_mutex);
    if (_deliveries.empty()) return {};
    Delivery delivery = std::move(_deliveries.front());
    _deliveries.pop_front();
    return delivery;
}

void Client::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _quitting || !_jobs.empty(); });
        if (_quitting) return;

        // The reference holds without the lock: push_back on a deque leaves references to its
        // elements valid, and only this thread removes jobs.
        const Job& job = _jobs.front();
        lock.unlock();
        Delivery delivery = Perform(job);
        lock.lock();

        _deliveries.push_back(std::move(delivery));
        // Removed only once its delivery is queued, so an empty _jobs tells WaitForAnswers that
        // every answer is there.
        _jobs.pop_front();
        _changed.notify_all();
    }
}

Client::Delivery Client::Perform(const Job& job) {
    const auto deliver = [&job](Failure failure) -> Delivery {
        // Copies the callback, because the job is gone from the queue by the time the delivery
        // runs.
        return [onFailure = job.onFailure, failure = std::move(failure)] {
            if (onFailure) onFailure(failure);
        };
    };
    const auto failure = [&](std::string_view reason) {
        return deliver({Status::NoAnswer, fmt::format("{}: {}", job.operation, reason)});
    };

    if (job.isLogin) {
        // The old ticket goes before the new login is sent, so after a failed login the later
        // calls fail at once until another succeeds.
        _ticket.clear();
    } else if (_ticket.empty()) {
        // Asking anyway would make every call wait out a dead server.
        return failure("not logged in");
    }

    try {
        const Response response = _transport->Send({std::string(job.operation), _ticket, job.write()});
        if (response.status != Status::Ok) return deliver(Failure::Of(response, job.operation));
        if (job.isLogin) _ticket = Decode<Session>(response.body).ticket;
        return job.read(response.body);
    } catch (const std::exception& error) {
        // Writing, sending and decoding may all throw, and an exception that left the worker's
        // thread would end the program.
        return failure(error.what());
    }
}

}  // namespace plinth::online
