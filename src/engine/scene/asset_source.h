#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plinth::engine {

struct SoundClip;
struct Sprite;

/// The text of a scene or a template.
struct SourceText {
    /// Where it was written, for messages.
    std::string file;
    std::string text;
};

/// Turns the names in scenes and templates into assets. Each answers with nothing for a name that it does not know.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual std::shared_ptr<const Sprite> FindSprite(std::string_view name) = 0;
    virtual std::shared_ptr<const SoundClip> FindSound(std::string_view name) = 0;
    virtual std::optional<SourceText> FindTemplate(std::string_view name) = 0;
    virtual std::optional<SourceText> FindScene(std::string_view name) = 0;
};

}  // namespace plinth::engine
