/*
 * Turns a request into a response: the operation's name picks an instance of Serve, which decodes
 * the body, runs the message and encodes its reply. Logins and new credentials go to the accounts,
 * along with the caller; other messages are served by a Player made for that one call, inside the
 * store's Read or Transact. What is thrown on the way ends in Handle, which makes a failed
 * Response of it.
 */
#include "online/service/service.h"

#include "base/bytes.h"
#include "base/log.h"
#include "online/service/damage_watch.h"
#include "online/service/player.h"
#include "online/service/refusal.h"

namespace plinth::online {
namespace {

/// Calls that change nothing, and so are answered beside the writes rather than after them.
template <class Message>
concept Reading =
    std::same_as<Message, GetProfile> || std::same_as<Message, GetUserData> || std::same_as<Message, GetStatistics> ||
    std::same_as<Message, GetLeaderboard> || std::same_as<Message, GetLeaderboardAround>;

/// Whether the call changes nothing. An inventory does, when it gives up a purchase first; every other call not
/// listed above is a write.
bool OnlyReads(const GetInventory& request) { return request.voidPurchase == 0; }

// GetInventory takes the overload above, since a plain function wins over a template that fits as
// well.
template <class Message>
bool OnlyReads(const Message& /*request*/) {
    return Reading<Message>;
}

}  // namespace

// Members are made in the order the class declares them, so the title and the store have to stay
// declared before the accounts, which use both.
Service::Service(const std::filesystem::path& folder, Title title, Accounts::TimeSource now, Store::Check check)
    : _title(std::move(title)), _store(folder, check), _accounts(_store, _title.startingBalance, std::move(now)) {}

template <class Message>
std::string Service::Serve(const Request& request) {
    // Turns away only an empty ticket, before the body is decoded; Authenticate looks at what a
    // ticket says.
    Require(Login<Message> || !request.ticket.empty(), Status::Unauthorized, "not logged in");
    const auto message = Decode<Message>(request.body);

    typename Message::Reply reply;
    if constexpr (Login<Message>) {
        reply = _accounts.LogIn(message, request.caller);
    } else if constexpr (std::same_as<Message, AddUsernamePassword>) {
        reply = _accounts.AddCredentials(request.ticket, message, request.caller);
    } else {
        // The ticket is looked up inside the same Read or Transact as the work, so both see one
        // state of the store.
        const auto serve = [&] {
            reply = Player(_store, _title, _accounts.Authenticate(request.ticket)).Serve(message);
        };
        if (OnlyReads(message)) {
            _store.Read(serve);
        } else {
            _store.Transact(serve);
        }
    }
    // Reached only once Read or Transact has returned: if either throws, no reply is sent as done.
    return Encode(std::move(reply));
}

template <class... Messages>
Service::Handler Service::FindHandler(std::string_view operation) {
    // Built once for the list of messages, at the first call; a message missing from Handle's list
    // is answered with NotFound.
    static const std::map<std::string_view, Handler> handlers{{Messages::kOperation, &Service::Serve<Messages>}...};
    const auto found = handlers.find(operation);
    if (found == handlers.end()) throw Refusal(Status::NotFound, "there is no such operation");
    return found->second;
}

Response Service::Handle(const Request& request) {
    try {
        Require(request.body.size() <= kMaxRequestBytes, Status::TooLarge, "the body is too large");
        const Handler handler =
            FindHandler<LoginCustom, LoginPassword, AddUsernamePassword, SendRecoveryEmail, GetProfile,
                        UpdateDisplayName, UpdateAvatarUrl, GetUserData, UpdateUserData, AddCurrency, SubtractCurrency,
                        ApplyChange, PurchaseItem, GetInventory, UpdateStatistic, GetStatistics, GetLeaderboard,
                        GetLeaderboardAround>(request.operation);
        return {Status::Ok, (this->*handler)(request)};
    } catch (const Refusal& refusal) {
        // A Refusal is a std::exception too, so it has to be caught before the last handler, which
        // would turn its status and code into a plain InternalError.
        return Response::Failure(refusal.status, refusal.what(), refusal.code, refusal.balance, refusal.purchase);
    } catch (const DataError& error) {
        return Response::Failure(Status::BadRequest, error.what());
    } catch (const StoreDamaged&) {
        // The store has told the operator, and tells how many it refuses.
        return Response::Failure(Status::ServiceUnavailable,
                                 "the store is damaged, and takes no writes until it is mended",
                                 RefusalCode::kStoreDamaged);
    } catch (const std::bad_alloc&) {
        Log::Error("The backend ran out of memory at {}.", request.operation);
        return Response::Failure(Status::InternalError, "the server is out of memory; try again later");
    } catch (const std::exception& error) {
        // The exception's own text goes to the log alone; the caller learns only that the call
        // failed.
        Log::Error("The backend failed at {}: {}", request.operation, error.what());
        return Response::Failure(Status::InternalError, "the service failed");
    }
}

}  // namespace plinth::online
