/*
 * Checks how packed bundles are searched, shared, freed and refused, and how a texture halves its
 * picture and keeps the result on disk. The library tests work on two small bundles that their
 * fixture writes to a temporary folder; one test drops its references and another damages a bundle
 * to see what the library does. The texture tests build PNG files in memory and compare pixels.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/assets/asset_library.h"
#include "engine/render/picture_cache.h"
#include "engine/render/texture.h"
#include "support/log_capture.h"
#include "support/png_file.h"
#include "support/temporary_folder.h"

namespace plinth::engine {
namespace {

using Pixel = Picture::Pixel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Views the vector's pixels as raw bytes, so it must hold at least one, and should hold width
// times height of them, row by row.
Bytes Png(unsigned width, unsigned height, const std::vector<Pixel>& pixels) {
    return PngFile(width, height, {&pixels[0].r, pixels.size() * sizeof(Pixel)});
}

class AssetLibraryTest : public testing::Test {
protected:
    AssetLibraryTest() {
        const Bytes png = Png(1, 1, {{}});
        WriteFile(uiFile, Bundle::Pack(3, {{"ui/kit.png", png},
                                           {"ui/kit.png.index", WriteSheetIndex({{"Gem"}, {"Bar", {}, {4, 8, 16, 2}}})},
                                           {"ui/click.wav", {1, 2, 3}}}));
        WriteFile(folder.Path() / "boot",
                  Bundle::Pack(1, {{"boot/cover.png", png},
                                   {"boot/cover.png.index", WriteSheetIndex({{"Bar"}})},
                                   {"boot/home", WriteSourceText({"parts/Home.yaml", "a piece"})},
                                   {"boot/home.scene", WriteSourceText({"scenes/Home.yaml", "a scene"})}}));
    }

    // Stands before the two members below, which are built from its path. The library is thus made
    // while the folder is still empty, and the constructor's body writes the bundles before a test
    // asks for anything.
    TemporaryFolder folder;
    std::filesystem::path uiFile = folder.Path() / "textures/ui";
    AssetLibrary library{folder.Path()};
};

// Letter case does not matter, and a sprite may be named with its sheet or without. Bar alone is
// refused, since both sheets have one; Gem is only in the kit, so Cover/Gem gives null.
TEST_F(AssetLibraryTest, FindsAssetsByNameInAnyBundle) {
    EXPECT_EQ(library.FindSprite("Kit/Bar")->rect, (Sprite::Area{4, 8, 16, 2}));
    EXPECT_THAT([&] { library.FindSprite("Bar"); }, ThrowsMessage<DataError>(HasSubstr("kit/Bar")));
    EXPECT_EQ(library.FindSprite("Cover/Gem"), nullptr);
    EXPECT_THAT(library.FindSound("Click.wav")->file.view, ElementsAre(1, 2, 3));
    EXPECT_EQ(library.FindSound("kit.png"), nullptr);
    EXPECT_EQ(library.FindTemplate("Home")->text, "a piece");
    EXPECT_EQ(library.FindScene("Home")->file, "scenes/Home.yaml");
}

TEST_F(AssetLibraryTest, SharesASheetAndFreesItOnlyWhenUnused) {
    SpriteRef gem = library.FindSprite("Gem");
    const std::weak_ptr<Texture> texture = gem->texture;
    library.ReleaseUnused();
    EXPECT_EQ(library.LoadSheet(*library.OpenBundle("textures/ui", 3), "ui/kit.png").front(), gem);

    // With the last outside reference gone the library still holds the sheet, until ReleaseUnused
    // lets it go.
    gem.reset();
    EXPECT_FALSE(texture.expired());
    library.ReleaseUnused();
    EXPECT_TRUE(texture.expired());
}

TEST_F(AssetLibraryTest, RefusesABadBundleByName) {
    const auto namesTheFile = ThrowsMessage<std::runtime_error>(HasSubstr("textures/ui"));
    EXPECT_THAT([&] { library.OpenBundle("textures/ui", 4); }, namesTheFile);

    Bytes file = ReadFile(uiFile);
    file.back() ^= 1;
    // Cuts the file at each length from empty to whole. At full length only the flipped last bit
    // is wrong, and that too must be noticed. The cache is cleared first, or a bundle opened
    // earlier could answer for the new bytes.
    for (std::size_t size = 0; size <= file.size(); ++size) {
        library.ClearBundleCache();
        WriteFile(uiFile, ByteView(file).first(size));
        EXPECT_THAT([&] { library.LoadSheet(*library.OpenBundle("textures/ui", 3), "ui/kit.png"); }, namesTheFile);
    }

    const LogCapture log;
    EXPECT_TRUE(library.FindScene("Home"));
}

TEST(Texture, KeepsTheColourOfEdgesWhenHalved) {
    constexpr Pixel red{200, 0, 0, 255}, clear{0, 255, 0, 0};
    // clang-format off
    const Bytes png = Png(5, 2, {red, clear, clear, clear, clear,
                                 red, clear, clear, clear, clear});
    // clang-format on
    Texture texture("edge", {png});
    texture.Prepare(Detail::Half);
    // Five by two pixels become three by one, the odd column rounding up. The first covers two red
    // and two clear pixels: alpha is 510 / 4, so 128, while red stays 200, where a plain average
    // would give 100 with green mixed in.
    EXPECT_THAT(texture.TakePicture(Detail::Half).pixels, ElementsAre(Pixel{200, 0, 0, 128}, Pixel{200}, Pixel{}));
    EXPECT_THAT(std::span<const Pixel>(texture.TakePicture(Detail::Full).pixels).first(3),
                ElementsAre(red, Pixel{200}, clear));

    const LogCapture log;
    Texture cutShort("edge", {ByteView(png).first(png.size() - 20)});
    EXPECT_THAT(cutShort.TakePicture(Detail::Full).pixels, ElementsAre(Pixel{}));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("edge")));
}

TEST(Texture, ReadsAHalvedPictureKeptForItsVeryFileAndRemakesOneThatIsNotSound) {
    const TemporaryFolder folder;
    const auto cache = std::make_shared<PictureCache>(folder.Path());
    const Bytes png = Png(3, 2, {{10, 20, 30, 255}, {40, 50, 60, 255}, {0, 0, 0, 0}, {}, {1, 2, 3, 255}, {9, 9, 9, 9}});
    // Makes a new Texture each time, so that a halved picture can carry over only through the
    // cache.
    const auto halved = [&](const Bytes& file) {
        return Texture("ui/kit.png", {file}, cache).TakePicture(Detail::Half);
    };
    const Picture decoded = Texture("ui/kit.png", {png}).TakePicture(Detail::Half);
    const std::filesystem::path kept = folder.Path() / "ui_kit.png.half";

    EXPECT_EQ(halved(png).pixels, decoded.pixels);
    ASSERT_TRUE(std::filesystem::exists(kept));
    // What is kept is what is drawn, so a start that finds it decodes nothing.
    cache->Write("ui/kit.png", png, {1, 1, {Pixel{7, 7, 7, 7}}});
    EXPECT_THAT(halved(png).pixels, ElementsAre(Pixel{7, 7, 7, 7}));
    cache->Write("ui/kit.png", png, decoded);
    const Bytes sound = ReadFile(kept);

    const Bytes other = Png(1, 1, {{255, 0, 0, 255}});
    const auto flipped = [&](std::size_t at) {
        Bytes bytes = sound;
        bytes.at(at) ^= 1;
        return bytes;
    };
    const std::pair<const char*, Bytes> damages[] = {
        {"a pixel", flipped(sound.size() - 1)},
        {"the size of its file", flipped(8)},
        {"its width", flipped(20)},
        {"cut short", Bytes(sound.begin(), sound.end() - 4)},
        {"too long",
         [&] {
             Bytes bytes = sound;
             bytes.push_back(0);
             return bytes;
         }()},
        {"empty", {}},
    };
    // Damage must cost no more than a decode: the right picture comes back, and the file is
    // written again byte for byte.
    for (const auto& [damage, bytes] : damages) {
        WriteFile(kept, bytes);
        EXPECT_EQ(halved(png).pixels, decoded.pixels) << damage;
        EXPECT_EQ(ReadFile(kept), sound) << damage;
    }
    // Kept for another file under the same name.
    EXPECT_THAT(halved(other).pixels, ElementsAre(Pixel{255, 0, 0, 255}));
    // There is one kept file to a name, and it now belongs to the other PNG, so this one finds
    // nothing.
    EXPECT_FALSE(cache->Read("ui/kit.png", png).has_value());
}

}  // namespace
}  // namespace plinth::engine
