#include "online/wire.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/bytes.h"
#include "online/messages.h"

namespace plinth::online {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxReportedReason = 200;

struct ErrorBody {
    std::string error;

    FieldList Fields() { return {{"error", &error}}; }
};

Json ToObject(const FieldList& fields);

template <class Value>
Json ToJson(Value& value) {
    return value;
}

template <class Message>
requires std::is_aggregate_v<Message> Json ToJson(std::vector<Message>& messages) {
    Json list = Json::array();
    for (Message& message : messages) list.push_back(ToObject(message.Fields()));
    return list;
}

Json ToObject(const FieldList& fields) {
    Json object = Json::object();
    for (const Field& field : fields) {
        object[field.name] = std::visit([](auto* value) { return ToJson(*value); }, field.value);
    }
    return object;
}

void Expect(bool holds, std::string_view name, std::string_view kind) {
    if (!holds) throw DataError(fmt::format("{} must be {}", name, kind));
}

void Read(const Json& json, std::string_view name, const FieldList& fields);

void Read(const Json& json, std::string_view name, int& number) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<int>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
    Expect(fits, name, "a whole number of 32 bits");
    number = json.get<int>();
}

void Read(const Json& json, std::string_view name, std::string& text) {
    Expect(json.is_string(), name, "a text");
    text = json.get<std::string>();
}

template <class Value>
void Read(const Json& json, std::string_view name, std::map<std::string, Value>& values) {
    Expect(json.is_object(), name, "an object");
    for (const auto& member : json.items()) Read(member.value(), name, values[member.key()]);
}

template <class Value>
void Read(const Json& json, std::string_view name, std::vector<Value>& values) {
    Expect(json.is_array(), name, "a list");
    for (const Json& element : json) {
        if constexpr (std::is_aggregate_v<Value>) {
            Read(element, name, values.emplace_back().Fields());
        } else {
            Read(element, name, values.emplace_back());
        }
    }
}

void Read(const Json& json, std::string_view name, const FieldList& fields) {
    Expect(json.is_object(), name, "a JSON object in UTF-8");
    for (const Field& field : fields) {
        const auto member = json.find(field.name);
        if (member == json.end() || member->is_null()) {
            Expect(field.presence == Presence::Optional, field.name, "given");
        } else {
            std::visit([&](auto* value) { Read(*member, field.name, *value); }, field.value);
        }
    }
}

}  // namespace

std::string WriteFields(const FieldList& fields) {
    try {
        return ToObject(fields).dump();
    } catch (const Json::type_error&) {
        throw DataError("a text is not UTF-8");
    }
}

void ReadFields(std::string_view json, const FieldList& fields) {
    // The parser would take a zero byte for the end, and pass over whatever follows it.
    Expect(json.find('\0') == std::string_view::npos, "the body", "a JSON object in UTF-8");
    // The parser's own messages quote the input, which may hold a password.
    Read(Json::parse(json, nullptr, /*allow_exceptions=*/false), "the body", fields);
}

Response Response::Failure(Status status, std::string_view reason) {
    return {status, Encode(ErrorBody{std::string(reason)})};
}

std::string Response::ErrorReport() const {
    std::string reason;
    try {
        reason = Decode<ErrorBody>(body).error.substr(0, kMaxReportedReason);
    } catch (const DataError&) {
        reason = "no reason given";
    }
    std::ranges::replace_if(
        reason, [](unsigned char byte) { return byte < ' ' || byte > '~'; }, '?');
    return status == Status::NoAnswer ? reason : fmt::format("{} ({})", reason, static_cast<int>(status));
}

}  // namespace plinth::online
