/*
 * Turns messages into JSON and back through their field lists, which pair a member's name with a
 * pointer to the variable that holds it. Writing sorts the fields and appends straight to a
 * string; reading parses the whole body first, then fills the variables through the pointers. Both
 * pick the overload for a variable by its type and call themselves again for nested lists, maps
 * and messages. Data that breaks the format is thrown as DataError, and failure responses are
 * built and taken apart with the same two paths.
 */
#include "online/wire.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/bytes.h"
#include "base/text.h"
#include "online/messages.h"

namespace plinth::online {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxReportedReason = 200;

// An empty code or a negative number stands for a member that is left out. A fresh one therefore
// lists only "error", so decoding into it looks at nothing else.
struct ErrorBody {
    std::string error;
    std::string code;
    int balance = -1;
    int purchase = -1;

    FieldList Fields() {
        FieldList fields{{"error", &error}};
        if (!code.empty()) fields.push_back({"code", &code, Presence::Optional});
        if (balance >= 0) fields.push_back({"balance", &balance, Presence::Optional});
        if (purchase >= 0) fields.push_back({"purchase", &purchase, Presence::Optional});
        return fields;
    }
};

/// Reads every member that there may be.
struct ErrorDetail {
    std::string error;
    std::string code;
    int balance = -1;
    int purchase = -1;

    // Absent members keep their defaults, so -1 still means "not told" after reading.
    FieldList Fields() {
        return {{"error", &error, Presence::Optional},
                {"code", &code, Presence::Optional},
                {"balance", &balance, Presence::Optional},
                {"purchase", &purchase, Presence::Optional}};
    }
};

/// Writes JSON as the parser's own writer would, key for key and byte for byte, but straight into the text.
class Writer {
public:
    explicit Writer(std::string& out) : _out(out) {}

    void Object(const FieldList& fields) {
        // Members in the order of their names, as clients have always had them.
        std::array<const Field*, kMaxFields> sorted{};
        // Must come before the span is cut: taking more than the array holds would be undefined.
        Require(fields.size() <= sorted.size());
        const auto named = std::span(sorted).first(fields.size());
        std::ranges::transform(fields, named.begin(), [](const Field& field) { return &field; });
        std::ranges::sort(named, [](const Field* a, const Field* b) { return std::strcmp(a->name, b->name) < 0; });

        _out += '{';
        for (const Field* field : named) {
            if (field != named.front()) _out += ',';
            Text(field->name);
            _out += ':';
            std::visit([this](auto* value) { Value(*value); }, field->value);
        }
        _out += '}';
    }

private:
    static constexpr std::size_t kMaxFields = 8;

    static void Require(bool holds) {
        if (!holds) throw std::logic_error("a message has too many members");
    }

    void Value(int number) { fmt::format_to(std::back_inserter(_out), "{}", number); }
    void Value(const std::string& text) { Text(text); }

    // The elements are not const because Fields() hands out pointers through which they could also
    // be written.
    template <class Element>
    void Value(std::vector<Element>& elements) {
        _out += '[';
        for (Element& element : elements) {
            if (&element != elements.data()) _out += ',';
            if constexpr (std::is_aggregate_v<Element>) {
                Object(element.Fields());
            } else {
                Value(element);
            }
        }
        _out += ']';
    }

    // The map iterates in the order of its keys, so these members come out sorted as those of
    // Object do.
    template <class Element>
    void Value(std::map<std::string, Element>& members) {
        _out += '{';
        for (auto& [name, element] : members) {
            if (&name != &members.begin()->first) _out += ',';
            Text(name);
            _out += ':';
            Value(element);
        }
        _out += '}';
    }

    // Throws before adding anything of this text, but what was written earlier stays in the
    // output.
    void Text(std::string_view text) {
        const bool ascii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!ascii && !IsValidUtf8(text)) throw DataError("a text is not UTF-8");

        _out += '"';
        // No byte of a longer character is one that needs escaping.
        for (std::size_t plain = 0; !text.empty(); text.remove_prefix(plain + 1)) {
            plain = std::ranges::find_if(text, NeedsEscape) - text.begin();
            _out.append(text.substr(0, plain));
            // Leaves before the index and the prefix removal would run past the end. For a"b the
            // first round appends a and the escaped quote and drops two bytes; the second finds b
            // plain to its end and stops here.
            if (plain == text.size()) break;
            Escape(text[plain]);
        }
        _out += '"';
    }

    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would count
    // as control characters.
    static bool NeedsEscape(char c) { return static_cast<unsigned char>(c) < ' ' || c == '"' || c == '\\'; }

    void Escape(char c) {
        switch (c) {
            case '"': _out += "\\\""; break;
            case '\\': _out += "\\\\"; break;
            case '\b': _out += "\\b"; break;
            case '\f': _out += "\\f"; break;
            case '\n': _out += "\\n"; break;
            case '\r': _out += "\\r"; break;
            case '\t': _out += "\\t"; break;
            default: fmt::format_to(std::back_inserter(_out), "\\u{:04x}", static_cast<unsigned char>(c));
        }
    }

    std::string& _out;
};

// The message names the field and the expected kind, never the value that was found.
void Expect(bool holds, std::string_view name, std::string_view kind) {
    if (!holds) throw DataError(fmt::format("{} must be {}", name, kind));
}

// Declared ahead because the list overload calls it for nested messages, while it calls that
// overload in turn.
void Read(const Json& json, std::string_view name, const FieldList& fields);

// Unsigned numbers are tested as such first: 18446744073709551615 taken as a signed 64-bit number
// would become -1 and seem to fit. 3000000000 is refused as too large, and 1.0 because it is not
// an integer.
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

// Errors inside carry the field's name, not the member's key, which comes from the input.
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
            // The pointers in this list lead into the new element, and are used up before another
            // one can move it.
            Read(element, name, values.emplace_back().Fields());
        } else {
            Read(element, name, values.emplace_back());
        }
    }
}

// A null counts as absent, an optional field that is absent keeps its value, and unknown members
// are passed over. Fields read before a failure stay changed.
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
    std::string json;
    Writer(json).Object(fields);
    return json;
}

// Text that does not parse gives a discarded value, which is no object, so Read refuses it with
// DataError.
void ReadFields(std::string_view json, const FieldList& fields) {
    // The parser would take a zero byte for the end, and pass over whatever follows it.
    Expect(json.find('\0') == std::string_view::npos, "the body", "a JSON object in UTF-8");
    // The parser's own messages quote the input, which may hold a password.
    Read(Json::parse(json, nullptr, /*allow_exceptions=*/false), "the body", fields);
}

// Only an absent number becomes -1 and is left out: a balance of 0 with no code and no purchase
// gives {"balance":0,"error":"..."}.
Response Response::Failure(Status status, std::string_view reason, std::string_view code, std::optional<int> balance,
                           std::optional<int> purchase) {
    return {status,
            Encode(ErrorBody{std::string(reason), std::string(code), balance.value_or(-1), purchase.value_or(-1)})};
}

Failure Failure::Of(const Response& response, std::string_view operation) {
    Failure failure{response.status, fmt::format("{}: {}", operation, response.ErrorReport())};
    try {
        // Decoded before anything is assigned, so a body that fails leaves the code, reason and
        // numbers as they were.
        const auto detail = Decode<ErrorDetail>(response.body);
        failure.code = detail.code;
        failure.reason = detail.error;
        if (detail.balance >= 0) failure.balance = detail.balance;
        if (detail.purchase >= 0) failure.purchase = detail.purchase;
    } catch (const DataError&) {
        // A body that is not the service's own tells nothing more.
    }
    return failure;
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
