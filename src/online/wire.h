#pragma once

#include <cstddef>
#include <map>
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

    static Response Failure(Status status, std::string_view reason);
    /// The status and reason of a failure, as one line that is safe to log whoever sent it.
    std::string ErrorReport() const;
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
