#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plinth::engine {

/// A fault in a scene or a template. Its message begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML file that remembers where it was written.
struct Data {
    enum class Kind : std::uint8_t { Empty, Scalar, List, Map };

    /// Throws ContentError.
    static Data Parse(std::string file, const std::string& yaml);

    /// The value under `name` in a map, or null.
    const Data* Find(std::string_view name) const;
    /// The text of a scalar. Throws ContentError for anything else.
    const std::string& Text() const;
    /// The items of a list; anything else counts as a list of itself.
    std::span<const Data> AsList() const { return kind == Kind::List ? std::span(items) : std::span(this, 1); }

    /// `message` behind the file and the line.
    std::string Locate(std::string_view message) const;
    [[noreturn]] void Fail(std::string_view message) const { throw ContentError(Locate(message)); }

    Kind kind = Kind::Empty;
    /// Its name in the map that holds it.
    std::string key;
    std::string scalar;
    /// Of a list or a map, in the order written.
    std::vector<Data> items;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace plinth::engine
