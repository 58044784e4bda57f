/*
 * Turns YAML text into a tree of Data in which each piece knows its file and line. Parse loads the
 * text and Convert copies it piece by piece, so nothing of the YAML library is left in the result.
 * Syntax errors and repeated keys both come out as ContentError.
 */
#include "engine/scene/data.h"

#include <algorithm>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace plinth::engine {
namespace {

// A YAML null matches no branch and stays Empty. All pieces share one file name.
Data Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file, int line) {
    Data data{.file = file, .line = line};
    if (yaml.IsScalar()) {
        data.kind = Data::Kind::Scalar;
        data.scalar = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        data.kind = Data::Kind::List;
        for (const auto& item : yaml) data.items.push_back(Convert(item, file, item.Mark().line + 1));
    } else if (yaml.IsMap()) {
        data.kind = Data::Kind::Map;
        for (const auto& entry : yaml) {
            // A value takes the line of its key, even if it starts further down. Marks count from
            // 0, hence the 1.
            Data item = Convert(entry.second, file, entry.first.Mark().line + 1);
            item.key = entry.first.Scalar();
            if (data.Find(item.key)) item.Fail(fmt::format("'{}' is given twice", item.key));
            data.items.push_back(std::move(item));
        }
    }
    return data;
}

}  // namespace

Data Data::Parse(std::string file, const std::string& yaml) {
    const auto name = std::make_shared<const std::string>(std::move(file));
    try {
        return Convert(YAML::Load(yaml), name, 1);
    } catch (const YAML::Exception& error) {
        // This Data exists only to give the message its file and line.
        Data{.file = name, .line = error.mark.line + 1}.Fail(error.msg);
    }
}

const Data* Data::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Data::key);
    return found == items.end() ? nullptr : &*found;
}

const std::string& Data::Text() const {
    if (kind == Kind::Empty) Fail("the value is missing (one that begins with # needs quotes)");
    if (kind != Kind::Scalar) Fail("expected a single value");
    return scalar;
}

std::string Data::Locate(std::string_view message) const {
    return fmt::format("{}:{}: {}", file ? *file : "?", line, message);
}

}  // namespace plinth::engine
