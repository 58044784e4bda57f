/*
 * Finds assets by bare name across the bundles of one folder and loads them when first asked for.
 * A name goes through the catalogue to a bundle and a path, and from there sprites and sounds load
 * the same way as in a direct request. Bundles and sheets stay in caches until cleared or
 * released, while sounds live only as long as someone uses them.
 */
#include "engine/assets/asset_library.h"

#include <filesystem>

#include "base/log.h"
#include "base/text.h"
#include "engine/render/picture_cache.h"
#include "engine/render/texture.h"

namespace plinth::engine {
namespace {

namespace fs = std::filesystem;

// Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The ending goes first: ui/icons.png becomes ui/icons and then icons.
std::string_view Stem(std::string_view path) { return FileName(path.substr(0, path.rfind('.'))); }

std::string IndexPath(std::string_view sheetPath) { return std::string(sheetPath).append(kIndexEnding); }

}  // namespace

void AssetLibrary::KeepPicturesIn(const std::filesystem::path& folder) {
    _pictures = std::make_shared<PictureCache>(folder);
}

std::shared_ptr<const Bundle> AssetLibrary::OpenBundle(std::string_view url, int version) {
    auto bundle = Open(url);
    // Only requests through here are held to a version; the catalogue opens bundles of any
    // version.
    if (bundle->Version() != version) {
        throw DataError(fmt::format("{}/{} has version {}, not {}", _folder, url, bundle->Version(), version));
    }
    return bundle;
}

std::shared_ptr<const Bundle> AssetLibrary::Open(std::string_view url) {
    // The catalogue opens its bundles here too, under their paths relative to the folder, so a
    // request with the same url finds them open.
    if (const auto found = _bundles.find(url); found != _bundles.end()) return found->second;
    return _bundles.emplace(url, std::make_shared<Bundle>(fmt::format("{}/{}", _folder, url))).first->second;
}

void AssetLibrary::ClearBundleCache() {
    // The catalogue's places own their bundles as well, so emptying the map alone would keep them
    // alive. The next lookup by name builds it anew.
    _catalogue.reset();
    _bundles.clear();
}

std::vector<SpriteRef> AssetLibrary::LoadSheet(const Bundle& bundle, std::string_view path) {
    std::vector<SpriteRef> sprites;
    if (const Sheet sheet = OpenSheet(bundle, path)) {
        // Each reference points at one sprite but shares ownership of the whole sheet, which
        // ReleaseUnused relies on.
        for (const Sprite& sprite : *sheet) sprites.emplace_back(sheet, &sprite);
    }
    return sprites;
}

AssetLibrary::Sheet AssetLibrary::OpenSheet(const Bundle& bundle, std::string_view path) {
    const std::string indexPath = IndexPath(path);
    if (!bundle.Has(indexPath) || !bundle.Has(path)) return nullptr;
    // Sheets are cached by path alone, so paths have to differ between bundles.
    if (const auto found = _sheets.find(path); found != _sheets.end()) return found->second;

    const auto texture = std::make_shared<Texture>(std::string(path), *bundle.Read(path), _pictures);
    if (_detail) texture->Prepare(*_detail);

    std::vector<Sprite> sprites = ReadSheetIndex(bundle.Read(indexPath)->view);
    // The index carries no texture, so the sheet's sprites are all given this one.
    for (Sprite& sprite : sprites) sprite.texture = texture;
    return _sheets.emplace(path, std::make_shared<std::vector<Sprite>>(std::move(sprites))).first->second;
}

SoundRef AssetLibrary::LoadSound(const Bundle& bundle, std::string_view path) {
    if (!bundle.Has(path)) return nullptr;

    // Held weakly, so the clip is freed with its last user; the empty entry stays and is filled
    // again at the next load.
    std::weak_ptr<const SoundClip>& inUse = _sounds[std::string(path)];
    SoundRef sound = inUse.lock();
    // `sound` takes ownership first and the weak entry follows; a clip assigned straight to the
    // entry would be gone at once.
    if (!sound) inUse = sound = std::make_shared<SoundClip>(SoundClip{std::string(FileName(path)), *bundle.Read(path)});
    return sound;
}

SpriteRef AssetLibrary::FindSprite(std::string_view name) {
    const std::size_t slash = name.find('/');
    // Paths are lower case, so the sheet's part is lowered to match: Icons/Coin looks for Coin, as
    // written, in the sheet icons.
    const std::string sheetName = slash == name.npos ? "" : ToLower(name.substr(0, slash));

    const SpritePlace* match = nullptr;
    for (auto [entry, end] = Names().sprites.equal_range(FileName(name)); entry != end; ++entry) {
        const SpritePlace& place = entry->second;
        if (!sheetName.empty() && Stem(place.sheet->path) != sheetName) continue;
        // The search runs on past a match, so an ambiguous name fails instead of depending on the
        // order of the catalogue.
        if (match) {
            throw DataError(fmt::format("both {0} and {1} have a sprite {2}: write {0}/{2} or {1}/{2}",
                                        Stem(match->sheet->path), Stem(place.sheet->path), name));
        }
        match = &place;
    }
    if (!match) return nullptr;

    const Sheet sheet = OpenSheet(*match->sheet->bundle, match->sheet->path);
    return {sheet, &sheet->at(match->index)};
}

SoundRef AssetLibrary::FindSound(std::string_view name) {
    const Place* place = name.ends_with(".wav") || name.ends_with(".ogg") ? FindPlace(name) : nullptr;
    return place ? LoadSound(*place->bundle, place->path) : nullptr;
}

std::optional<SharedBytes> AssetLibrary::FindFile(std::string_view name) {
    const Place* place = FindPlace(name);
    return place ? place->bundle->Read(place->path) : std::nullopt;
}

std::optional<SourceText> AssetLibrary::FindTemplate(std::string_view name) {
    // Templates have no ending, so a name with a dot cannot be one.
    const auto file = name.find('.') == name.npos ? FindFile(name) : std::nullopt;
    return file ? std::optional(ReadSourceText(file->view)) : std::nullopt;
}

std::optional<SourceText> AssetLibrary::FindScene(std::string_view name) {
    const auto file = FindFile(std::string(name).append(kSceneEnding));
    return file ? std::optional(ReadSourceText(file->view)) : std::nullopt;
}

void AssetLibrary::ReleaseUnused() {
    // A count of 1 means that only this cache holds the sheet. One sprite in use keeps the whole
    // sheet.
    std::erase_if(_sheets, [](const auto& entry) { return entry.second.use_count() == 1; });
}

const AssetLibrary::Place* AssetLibrary::FindPlace(std::string_view fileName) {
    const ByName<Place>& files = Names().files;
    const auto found = files.find(ToLower(fileName));
    return found != files.end() ? &found->second : nullptr;
}

const AssetLibrary::Catalogue& AssetLibrary::Names() {
    if (_catalogue) return *_catalogue;

    // Set before it is filled, because AddNames writes into it.
    _catalogue.emplace();
    // With an error code, a missing folder gives an empty walk and not an exception.
    std::error_code noFolder;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(_folder, noFolder)) {
        if (!file.is_regular_file()) continue;
        // A bad bundle hides only its own names. The player hears of it when the game asks for the bundle.
        try {
            AddNames(Open(file.path().lexically_relative(_folder).string()));
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
        }
    }
    return *_catalogue;
}

void AssetLibrary::AddNames(const std::shared_ptr<const Bundle>& bundle) {
    for (const std::string& path : bundle->Paths()) {
        // The sprites below keep a pointer to this place, so entries of `files` must stay put as
        // it grows.
        const Place& place = _catalogue->files.emplace(FileName(path), Place{bundle, path}).first->second;
        const std::optional<SharedBytes> sheetIndex = bundle->Read(IndexPath(path));
        // Only sheets have an index; other files are done once their name is in.
        if (!sheetIndex) continue;

        // The index is the sprite's position in its sheet, by which FindSprite picks it out after
        // loading.
        for (std::size_t index = 0; Sprite & sprite : ReadSheetIndex(sheetIndex->view)) {
            _catalogue->sprites.emplace(std::move(sprite.name), SpritePlace{&place, index++});
        }
    }
}

}  // namespace plinth::engine
