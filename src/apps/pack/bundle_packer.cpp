/*
 * Packs the game's content folder into bundle files, one for each entry of the asset dictionary
 * and then the boot bundle. One Packer serves them all in turn: Begin empties it, the Add methods
 * fill it, and Finish turns what it holds into bytes, which are written only where they differ
 * from the file on disk. The names of templates, scenes and rewritten bundles are returned.
 */
#include "apps/pack/bundle_packer.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "apps/pack/sheet_source.h"
#include "base/files.h"
#include "base/text.h"
#include "core/settings/game_setting.h"
#include "core/settings/names.h"
#include "engine/assets/asset_formats.h"
#include "engine/assets/bundle.h"

namespace plinth {
namespace {

namespace fs = std::filesystem;

/// In a fixed order, and none when the folder is missing.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // The iterator's order is unspecified; sorting keeps the returned names, and which of two
    // clashing files is reported, the same from run to run.
    std::ranges::sort(files);
    return files;
}

/// Gathers the assets of one bundle after another.
class Packer {
public:
    // The directory is put before names as it stands, so it must end in a slash. _sources is not
    // cleared, which is what lets Add find a name used in an earlier bundle.
    void Begin(std::string directory) {
        _directory = std::move(directory);
        _assets.clear();
    }

    /// Templates name assets without their bundle, so no two in the whole game may share a name.
    void Add(std::string_view name, Bytes bytes, const fs::path& source) {
        // On a clash emplace keeps the old entry and returns it, so the message can name both
        // files. Case and subfolders don't count: a/Hero.png clashes with b/hero.png.
        const auto [first, isNew] = _sources.emplace(ToLower(name), source);
        if (!isNew) {
            throw std::runtime_error(fmt::format("{}: {} has the same name", source.string(), first->second.string()));
        }
        _assets.emplace(_directory + ToLower(name), std::move(bytes));
    }

    void AddBaked(const fs::path& folder) {
        for (const fs::path& file : FilesBelow(folder)) {
            const fs::path ending = file.extension();
            if (ending != ".png" && ending != ".wav" && ending != ".ogg") continue;

            const std::string name = file.filename();
            Bytes bytes = ReadFile(file);
            // A hero.yaml beside hero.png becomes an asset of its own, named hero.png plus the
            // index ending. It needs the picture's bytes, so it must be made before they are moved
            // below.
            if (const fs::path index = fs::path(file).replace_extension(".yaml"); fs::exists(index)) {
                Add(name + std::string(engine::kIndexEnding), engine::WriteSheetIndex(ReadSheetSource(index, bytes)),
                    index);
            }
            Add(name, std::move(bytes), file);
        }
    }

    /// Returns their names.
    std::vector<std::string> AddTexts(const fs::path& content, const fs::path& folder, std::string_view ending = "") {
        std::vector<std::string> names;
        for (const fs::path& file : FilesBelow(content / folder)) {
            if (file.extension() != ".yaml") continue;
            // The recorded path starts at "content" wherever that folder lies on the disk, so the
            // packed bytes don't depend on the location.
            const engine::SourceText source{.file = "content" / file.lexically_relative(content),
                                            .text = std::string(AsText(ReadFile(file)))};
            // The ending goes into the asset's name only; the returned name is the bare stem.
            Add(names.emplace_back(file.stem()) + std::string(ending), engine::WriteSourceText(source), file);
        }
        return names;
    }

    Bytes Finish(int version) const { return engine::Bundle::Pack(version, _assets); }

private:
    std::string _directory;
    std::map<std::string, Bytes> _assets;
    std::map<std::string, fs::path> _sources;
};

}  // namespace

PackedContent PackBundles(const fs::path& content, ByteView gameData, const fs::path& assets) {
    PackedContent packed;
    Packer packer;
    const auto write = [&](std::string_view url, int version) {
        if (WriteIfChanged(assets / url, packer.Finish(version))) packed.written.emplace_back(url);
    };

    for (const auto& [key, info] : GameSetting::AssetInfoDict()) {
        const fs::path folder = fs::path(info.AssetDirectory).lexically_relative("assets");
        packer.Begin(info.AssetDirectory);
        packer.AddBaked(content / "baked" / folder);
        std::ranges::move(packer.AddTexts(content, folder), std::back_inserter(packed.templates));
        if (key == AssetInfoKey::AllTables) {
            // The tables come ready-made from the caller; the path serves only to name them if
            // their name clashes.
            packer.Add(AssetName::AllTables, {gameData.begin(), gameData.end()}, content / "tables");
        }
        write(info.AssetBundleUrl, info.AssetBundleVersion);
    }

    packer.Begin("assets/boot/");
    packer.AddBaked(content / "baked/boot");
    // The names of these parts are dropped, so they don't appear among the packed templates.
    packer.AddTexts(content, "templates/parts");
    packed.scenes = packer.AddTexts(content, "scenes", engine::kSceneEnding);
    write(engine::kBootBundle, engine::kBootBundleVersion);
    return packed;
}

// Returns whether it wrote. A missing file counts as changed, and an equal one isn't touched, so
// it keeps its modification time.
bool WriteIfChanged(const fs::path& file, ByteView bytes) {
    if (fs::exists(file) && AsText(ReadFile(file)) == AsText(bytes)) return false;
    WriteFile(file, bytes);
    return true;
}

}  // namespace plinth
