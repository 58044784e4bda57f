/*
 * Packs a small content folder made of one picture, its sprite index and one template, then opens
 * the result with AssetLibrary to see what a game would load from it. The fixture writes valid
 * sources first, and each test overwrites some of them before packing. Content and assets share
 * one temporary folder, so a second Pack in the same test meets the output of the first.
 */
#include "apps/pack/bundle_packer.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/assets/asset_library.h"
#include "support/png_file.h"
#include "support/temporary_folder.h"

namespace plinth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BundlePackerTest : public testing::Test {
protected:
    BundlePackerTest() {
        WriteFile(folder.Path() / "content/baked/textures/ui/Kit.png", PngFile(8, 8, Bytes(8 * 8 * 4)));
        WriteIndex("{name: Bar, rect: [0, 4, 8, 4], pivot: [0.5, -1], border: [1, 2, 3, 0]}");
        Write("templates/misc/menus/Shop.yaml", "name: Shop");
    }

    void Write(std::string_view file, std::string_view text) {
        WriteFile(folder.Path() / "content" / file, AsBytes(text));
    }
    void WriteIndex(const std::string& entry) {
        Write("baked/textures/ui/Kit.yaml",
              "pixelsPerUnit: 50\nsprites:\n  - {name: Gem, rect: [0, 0, 4, 4], pivot: [0, 0]}\n  - " + entry);
    }
    PackedContent Pack() { return PackBundles(folder.Path() / "content", AsBytes("rows"), folder.Path() / "assets"); }

    TemporaryFolder folder;
};

TEST_F(BundlePackerTest, PacksEveryBundleOnceAndThenOnlyWhatChanged) {
    EXPECT_EQ(Pack().written.size(), 28 + 1);

    engine::AssetLibrary library(folder.Path() / "assets");
    // The menus subfolder and the capital letter are gone from the key, while the template's file
    // keeps its full path.
    EXPECT_TRUE(library.OpenBundle("templates/misc", 1)->Has("assets/templates/misc/shop"));
    EXPECT_EQ(library.FindTemplate("Shop")->file, "content/templates/misc/menus/Shop.yaml");
    const engine::SpriteRef bar = library.FindSprite("Bar");
    EXPECT_EQ(bar->rect, (engine::Sprite::Area{0, 4, 8, 4}));
    EXPECT_EQ(bar->pivot.y, -1);
    EXPECT_EQ(bar->border.right, 3);
    EXPECT_EQ(bar->pixelsPerUnit, 50);

    Write("templates/misc/menus/Shop.yaml", "name: Store");
    EXPECT_THAT(Pack().written, ElementsAre("templates/misc"));
}

TEST_F(BundlePackerTest, MarksTheSpritesThatAreOpaqueAlsoInHalvedCopies) {
    // Rows 5 to 11 are opaque, the rest clear.
    Bytes rgba(8 * 12 * 4);
    // Each row is 8 pixels of 4 bytes, so row 5 starts at byte 160. Block covers rows 8 to 11,
    // which halve in the opaque pairs 8/9 and 10/11; Strip starts at row 5, which is paired with
    // the clear row 4.
    for (std::size_t i = 8 * 5 * 4; i < rgba.size(); ++i) rgba[i] = 255;
    WriteFile(folder.Path() / "content/baked/textures/ui/Kit.png", PngFile(8, 12, rgba));
    WriteIndex(
        "{name: Block, rect: [0, 8, 8, 4], pivot: [0, 0]}\n"
        "  - {name: Strip, rect: [0, 5, 8, 3], pivot: [0, 0]}");
    Pack();

    engine::AssetLibrary library(folder.Path() / "assets");
    // The strip is opaque, but halving mixes it with the clear row above it.
    const std::pair<const char*, bool> cases[] = {{"Gem", false}, {"Block", true}, {"Strip", false}};
    for (const auto& [name, opaque] : cases) EXPECT_EQ(library.FindSprite(name)->opaque, opaque) << name;
}

TEST_F(BundlePackerTest, RefusesBadSourcesByFileAndLine) {
    const auto fails = [](const char* message) { return testing::ThrowsMessage<std::exception>(HasSubstr(message)); };
    // This differs from Shop.yaml in folder and case, yet clashes with it. It stays there for the
    // cases below, so a fault in the index has to be reported even while the names clash.
    Write("templates/parts/shop.yaml", "");
    EXPECT_THAT([&] { Pack(); }, fails("Shop.yaml has the same name"));

    // In the second case the sprite spans 4 + 5 = 9 columns of a picture that is 8 wide.
    const std::pair<const char*, const char*> cases[] = {
        {"{name: Gem, rect: [0, 4, 4, 4], pivot: [0, 0]}", "Kit.yaml:4: Gem is listed twice"},
        {"{name: Bar, rect: [4, 4, 5, 4], pivot: [0, 0]}", "Kit.yaml:4: Bar leaves the picture"},
        {"{name: Bar, rect: [0, 4, 4, 4]}", "Kit.yaml:4: pivot is missing"},
    };
    for (const auto& [entry, message] : cases) {
        WriteIndex(entry);
        EXPECT_THAT([&] { Pack(); }, fails(message));
    }
}

}  // namespace
}  // namespace plinth
