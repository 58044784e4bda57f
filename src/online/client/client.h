#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "online/client/transport.h"
#include "online/messages.h"

namespace plinth::online {

/// Calls the service without ever holding up a frame. A thread of its own sends the requests one at a time, in the
/// order made, with the ticket of the last login before them; Pump hands the replies back in the same order.
class Client {
public:
    template <class Message>
    using OnResult = std::function<void(const typename Message::Reply&)>;
    using OnError = std::function<void(const std::string& report)>;
    /// The status is NoAnswer also when the call was not made, or its answer could not be read.
    using OnFailure = std::function<void(const Failure& failure)>;

    explicit Client(std::unique_ptr<Transport> transport);
    /// Gives the waiting requests a moment to reach the service. No more callbacks are made.
    ~Client();

    /// Exactly one of the two callbacks will be made; either may be empty.
    template <class Message>
    void Call(Message message, OnResult<Message> onResult = {}, OnError onError = {}) {
        OnFailure onFailure;
        if (onError) onFailure = [onError = std::move(onError)](const Failure& failure) { onError(failure.report); };
        Call(std::move(message), std::move(onResult), std::move(onFailure));
    }

    /// The same, for a caller that tells a refusal from a call that may not have arrived.
    template <class Message>
    void Call(Message message, OnResult<Message> onResult, OnFailure onFailure) {
        auto read = [onResult = std::move(onResult)](std::string_view body) -> Delivery {
            return [onResult, reply = Decode<typename Message::Reply>(body)] {
                if (onResult) onResult(reply);
            };
        };
        Enqueue({Message::kOperation, Login<Message>, [message = std::move(message)] { return Encode(message); },
                 std::move(read), std::move(onFailure)});
    }

    /// Makes the callbacks that are due; call it once a frame. None is due in the frame of its call.
    void Pump();

    /// Whether a callback has yet to be made.
    bool Busy() const { return _delivered < _made; }
    /// Blocks until every request has been answered, for those whose frames take no real time.
    void WaitForAnswers();

private:
    using Delivery = std::function<void()>;

    struct Job {
        std::string_view operation;
        bool isLogin = false;
        std::function<std::string()> write;
        std::function<Delivery(std::string_view body)> read;
        OnFailure onFailure;
    };

    void Enqueue(Job job);
    Delivery TakeDelivery();
    void Work();
    Delivery Perform(const Job& job);

    // The caller's thread only.
    std::uint64_t _made = 0;
    std::uint64_t _madeBeforeLastPump = 0;
    std::uint64_t _delivered = 0;

    std::mutex _mutex;
    std::condition_variable _changed;
    /// The first stays here while it is being sent.
    std::deque<Job> _jobs;
    std::deque<Delivery> _deliveries;
    bool _quitting = false;

    std::unique_ptr<Transport> _transport;
    /// The worker's only.
    std::string _ticket;
    std::thread _worker;
};

}  // namespace plinth::online
