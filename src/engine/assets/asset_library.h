#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_formats.h"
#include "engine/assets/bundle.h"
#include "engine/audio/mixer.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/scene/sole.h"

namespace plinth::engine {

class PictureCache;

/// The bundles in one folder, and the sheets and sounds in use from them.
///
/// The game asks by bundle and path. Scenes and templates ask by name alone, and find an asset in whichever bundle
/// has it, loaded by the game or not. Either way there is one copy of it. A damaged asset throws DataError.
class AssetLibrary final : public AssetSource, public Sole<AssetLibrary> {
public:
    explicit AssetLibrary(std::string folder) : _folder(std::move(folder)) {}

    /// Keeps the sheets decoded at half detail in that folder, for the next run.
    void KeepPicturesIn(const std::filesystem::path& folder);

    /// The detail at which sheets are decoded ahead of their first drawing. None, as at first, decodes nothing ahead.
    void PrepareSheetsAt(std::optional<Detail> detail) { _detail = detail; }

    /// Through the cache of open bundles. Throws std::runtime_error, naming the file, when it cannot be read or has
    /// another version.
    std::shared_ptr<const Bundle> OpenBundle(std::string_view url, int version);
    void ClearBundleCache();

    /// The sprites of a sheet in their stored order; empty when the bundle has no such sheet.
    std::vector<SpriteRef> LoadSheet(const Bundle& bundle, std::string_view path);
    SoundRef LoadSound(const Bundle& bundle, std::string_view path);

    /// By "Name" or "Sheet/Name"; null when there is none. Throws DataError for a bare name that several sheets have.
    SpriteRef FindSprite(std::string_view name) override;
    /// By file name, such as "UI_click.wav"; null when there is none.
    SoundRef FindSound(std::string_view name) override;
    std::optional<SharedBytes> FindFile(std::string_view name);
    /// A template or a piece of one, by its file name without the ending.
    std::optional<SourceText> FindTemplate(std::string_view name) override;
    std::optional<SourceText> FindScene(std::string_view name) override;

    /// Frees the sheets that no sprite in use belongs to. Until then they are kept, so that a popup opens at once.
    void ReleaseUnused();

private:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;
    using Sheet = std::shared_ptr<const std::vector<Sprite>>;

    struct Place {
        std::shared_ptr<const Bundle> bundle;
        std::string path;
    };
    struct SpritePlace {
        const Place* sheet = nullptr;
        std::size_t index = 0;
    };
    struct Catalogue {
        ByName<Place> files;
        std::multimap<std::string, SpritePlace, std::less<>> sprites;
    };

    std::shared_ptr<const Bundle> Open(std::string_view url);
    Sheet OpenSheet(const Bundle& bundle, std::string_view path);
    const Catalogue& Names();
    void AddNames(const std::shared_ptr<const Bundle>& bundle);
    const Place* FindPlace(std::string_view fileName);

    std::string _folder;
    std::optional<Detail> _detail;
    std::shared_ptr<const PictureCache> _pictures;
    ByName<std::shared_ptr<const Bundle>> _bundles;
    std::optional<Catalogue> _catalogue;
    ByName<Sheet> _sheets;
    ByName<std::weak_ptr<const SoundClip>> _sounds;
};

}  // namespace plinth::engine
