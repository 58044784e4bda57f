#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// How the backend's messages travel: as JSON objects, in a request and a response that need not be HTTP.
namespace plinth::online {

inline constexpr std::size_t kMaxRequestBytes = std::size_t{16} * 1024;
inline constexpr std::size_t kMaxResponseBytes = std::size_t{1024} * 1024;

enum class Status {
    /// The service was not reached, or did not answer in time.
    NoAnswer = 0,
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    TooManyRequests = 429,
    InternalError = 500,
    NotSupported = 501,
    ServiceUnavailable = 503,
};

struct Request {
    std::string operation;
    std::string ticket;
    std::string body;
    /// The address that the request came from; empty inside the game. Costly calls are rationed by it.
    std::string caller;
};

struct Response {
    Status status = Status::NoAnswer;
    std::string body;

    /// `code` names the refusal for the caller's program, `balance` is the caller's when it was refused for that, and
    /// `purchase` the last of the caller's purchases given up, when one given up was asked for.
    static Response Failure(Status status, std::string_view reason, std::string_view code = {},
                            std::optional<int> balance = std::nullopt, std::optional<int> purchase = std::nullopt);
    /// The status and reason of a failure, as one line that is safe to log whoever sent it.
    std::string ErrorReport() const;
};

/// A call that failed, as its caller hears of it.
struct Failure {
    Status status = Status::NoAnswer;
    /// One line that is safe to log.
    std::string report;
    /// The service's own name for its refusal. Something else between the caller and the service, such as a proxy or
    /// a server of before, gives none, and then the call may or may not have been made.
    std::string code;
    /// The service's reason, as it gave it; empty when the body gives none.
    std::string reason;
    /// The caller's balance, when it was refused for that.
    std::optional<int> balance;
    /// The last purchase of the caller's that was given up, when one of those was asked for.
    std::optional<int> purchase;

    /// What the body of a failed response tells, as it stands.
    static Failure Of(const Response& response, std::string_view operation);
};

struct Item;
struct Statistic;
struct LeaderboardRow;

enum class Presence { Required, Optional };

/// One member of a message. A message lists its members once, and that list both writes and reads it.
struct Field {
    const char* name;
    std::variant<int*, std::string*, std::vector<std::string>*, std::map<std::string, int>*,
                 std::map<std::string, std::string>*, std::vector<Item>*, std::vector<Statistic>*,
                 std::vector<LeaderboardRow>*>
        value;
    Presence presence = Presence::Required;
};

using FieldList = std::vector<Field>;

std::string WriteFields(const FieldList& fields);
void ReadFields(std::string_view json, const FieldList& fields);

/// Throws DataError when a text is not UTF-8.
template <class Message>
std::string Encode(Message message) {
    return WriteFields(message.Fields());
}

/// Throws DataError unless the bytes are a JSON object with the message's members. Other members are passed over.
template <class Message>
Message Decode(std::string_view json) {
    Message message;
    ReadFields(json, message.Fields());
    return message;
}

}  // namespace plinth::online
