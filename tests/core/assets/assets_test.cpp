/*
 * Packs small bundles into a temporary folder and checks how sprites, pooled objects and sounds
 * are taken from them. A bundle has to be downloaded to its end through Load before its assets can
 * be found. The managers are global and ResetAssets clears them after each test; faults are read
 * from the captured log.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/assets/asset_bundle_manager.h"
#include "core/assets/audio_manager.h"
#include "core/assets/global_asset.h"
#include "core/assets/recycle_center.h"
#include "core/assets/reset.h"
#include "core/settings/names.h"
#include "core/settings/switches.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/registry.h"
#include "engine/scene/stage.h"
#include "support/log_capture.h"
#include "support/png_file.h"
#include "support/temporary_folder.h"

namespace plinth {
namespace {

using namespace engine;
using testing::ElementsAre;

struct Spark final : Component, IRecyclable {
    // Writes "late " if the component is already running, so the recorded calls show whether a
    // pooled object is restored before it runs again.
    void Restore() override { calls += IsRunning() ? "late " : "restore "; }
    void Recycle() override { calls += "recycle "; }

    std::string calls;
};

/// Its sounds last until they are stopped.
struct EndlessMixer final : Mixer {
    struct EndlessVoice final : Voice {
        bool IsPlaying() const override { return true; }
        void SetVolume(float) override {}
    };

    std::unique_ptr<Voice> Play(const SoundRef&, float, bool) override { return std::make_unique<EndlessVoice>(); }
    void SetPaused(bool) override {}
};

class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        RegisterComponent<Spark>("Spark");
        Write("templates/fx", {{"assets/templates/fx/spark", WriteSourceText({"Spark.yaml", "Spark: {}"})}});
        Write("audios/sounds", {{"assets/audios/sounds/a.wav", {}}, {"assets/audios/sounds/b.wav", {}}});
        Write("textures/ui", {{"assets/textures/ui/kit.png", PngFile(1, 1, Bytes(4))},
                              {"assets/textures/ui/kit.png.index", WriteSheetIndex({{"IconB"}, {"Bar"}, {"AnIcon"}})}});
    }
    // Runs before the stage, library and folder are destroyed, so the global managers let go of
    // their assets while these still exist.
    ~AssetsTest() override { ResetAssets(); }

    void Write(const char* url, const std::map<std::string, Bytes>& contents) {
        WriteFile(folder.Path() / url, Bundle::Pack(1, contents));
    }
    static void Finish(Routine routine) {
        while (routine.Advance()) {
        }
    }
    static void Load(std::string_view key) { Finish(AssetBundleManager::DownloadAssetBundle(key)); }

    LogCapture log;
    TemporaryFolder folder;
    // Needs the folder's path and is needed by the stage, so these three members must keep their
    // order.
    AssetLibrary library{folder.Path()};
    EndlessMixer mixer;
    Stage stage{library};
};

TEST_F(AssetsTest, GivesSpritesOnlyFromLoadedBundlesAndSaysWhatIsMissing) {
    EXPECT_EQ(AssetLoader::LoadAsset<Sprite>({AssetInfoKey::UiTextures, "Kit.png"}), nullptr);
    Load(AssetInfoKey::UiTextures);
    // The second Kit.png is refused as a duplicate. Other.png is not in the bundle and causes two
    // errors, one for the missing asset and one for a sheet without sprites.
    for (const char* sheet : {"Kit.png", "Kit.png", "Other.png"}) {
        GlobalAsset::LoadSpriteSheet(AssetInfoKey::UiTextures, sheet);
    }
    EXPECT_THAT(log.errors, ElementsAre("AssetBundle not found at url: textures/ui version: 1",
                                        "GlobalAsset LoadSpriteSheet duplication spritesheet name: Kit.png",
                                        "Asset not found at path: assets/textures/ui/other.png",
                                        "GlobalAsset LoadSpriteSheet spritesheet's subsprites number is 0."));

    const auto sprite = [](const char* name) { return GlobalAsset::GetSpriteFromSheet("Kit.png", name); };
    // "Icon" matches anywhere in a name, and the sprites come in the order of the sheet, not of
    // the alphabet.
    EXPECT_THAT(GlobalAsset::GetSpritesFromSheet("Kit.png", "Icon"), ElementsAre(sprite("IconB"), sprite("AnIcon")));

    // A weak pointer does not keep the sprite alive, so it expires once the sheet and the bundle
    // have both let go.
    const std::weak_ptr<const Sprite> bar = sprite("Bar");
    GlobalAsset::DeleteSpriteSheet("Kit.png");
    AssetBundleManager::UnloadAssetBundle(AssetInfoKey::UiTextures);
    EXPECT_TRUE(bar.expired());

    EXPECT_THAT([] { Finish(AssetBundleManager::DownloadAssetBundle("textures/ui", 2)); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("WWW download:")));
    EXPECT_EQ(AssetBundleManager::GetAssetBundle("textures/ui", 2), nullptr);
}

TEST_F(AssetsTest, APoolHandsBackWhatItTookOnceAndOutlivesItsScene) {
    Load(AssetInfoKey::FXTemplates);
    const auto take = [] { return Lease<Spark>(RecycleCenter::Take<Spark>({AssetInfoKey::FXTemplates, "Spark"})); };

    const Lease<Spark> first = take();
    Spark& spark = *first;
    EXPECT_TRUE(RecycleCenter::Recycle(spark.Object()));
    // Recycling twice succeeds but stores the object once: calls shows a single "recycle ", and of
    // the next two takes only the first returns this spark.
    EXPECT_TRUE(RecycleCenter::Recycle(spark.Object()));
    EXPECT_FALSE(first);

    // The lease made here ends with the statement, yet calls gains no further "recycle ", so
    // dropping a lease does not give the object back.
    EXPECT_EQ(take().Get(), &spark);
    EXPECT_EQ(spark.calls, "restore recycle restore ");
    EXPECT_NE(take().Get(), &spark);

    RecycleCenter::Recycle(spark.Object());
    for (Node* node : stage.Root().Children()) node->Destroy();
    stage.Advance(0);
    // The pooled spark went with its scene, so this take has to supply a living one. It keeps
    // running after the pool is destroyed, but can no longer be recycled.
    const Lease<Spark> inUse = take();
    RecycleCenter::Destroy();
    EXPECT_TRUE(inUse->IsRunning());
    EXPECT_FALSE(RecycleCenter::Recycle(inUse->Object()));
}

TEST_F(AssetsTest, ASoundTakesAnIdleTrackOrThatOfALessImportantSound) {
    Load(AssetInfoKey::Sounds);
    AudioManager& audio = AudioManager::Instance();
    Node& tracks = stage.Root().AddChild("AudioTracks");
    AudioSource& first = tracks.Add<AudioSource>();
    AudioSource& second = tracks.Add<AudioSource>();
    audio.Init(tracks);
    const auto play = [&](const char* name, int priority) { return audio.LoadSound(name, false, priority); };
    // Reads both clips, so each track must have been given a sound before this is called.
    const auto playing = [&] { return first.clip->name + " " + second.clip->name; };

    // A priority of 0 is refused even with both tracks idle.
    EXPECT_FALSE(play("a.wav", 0));
    // The first two sounds fill the tracks at 60 and 20, and the third takes the second track from
    // the 20. After that another 60 is refused, as an equal priority does not displace, while 61
    // does.
    EXPECT_TRUE(play("a.wav", 60) && play("a.wav", 20) && play("b.wav", 60));
    EXPECT_EQ(playing(), "a.wav b.wav");
    EXPECT_FALSE(play("a.wav", 60));
    EXPECT_TRUE(play("b.wav", 61));
    EXPECT_EQ(playing(), "b.wav b.wav");

    first.Stop();
    EXPECT_TRUE(play("a.wav", 1));
    EXPECT_EQ(playing(), "a.wav b.wav");

    // A missing sound counts as handled, and its error is logged just once.
    EXPECT_TRUE(play("missing.wav", 100) && play("missing.wav", 100));
    EXPECT_EQ(log.errors.size(), 1);

    Switches::SoundEnabled = false;
    EXPECT_FALSE(play("a.wav", 1000));
    // The switch is global, so it is turned on again for the tests that follow.
    Switches::SoundEnabled = true;
}

}  // namespace
}  // namespace plinth
