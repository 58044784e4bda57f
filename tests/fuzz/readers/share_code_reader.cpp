#include "base/base64.h"
#include "battle/core/launch.h"
#include "core/utils/zlib_adapter.h"
#include "data/model/game_data.h"
#include "data/online/leaderboard_data.h"
#include "data/rules/share_code.h"
#include "fuzz/readers/newcomer.h"
#include "fuzz/readers/reader.h"

namespace plinth::fuzz {
namespace {

/// Another player's formation, which is fought if it is accepted.
class ShareCodeReader final : public Reader {
public:
    ShareCodeReader() { LoadGameData(); }

    std::vector<Bytes> Seeds() override {
        const Newcomer player;
        const std::string code = GameHelper::DeckToBase64(TheProfile().GetCurrentDeck());
        return {Bytes(code.begin(), code.end()), ZlibAdapter::Uncompress(Base64::Decode(code))};
    }

    void Read(ByteView input) override {
        Try(std::string(AsText(input)));
        // Chance would hardly ever get past the stream's checksum, so the input is also tried as what a code holds.
        Try(Base64::Encode(ZlibAdapter::Compress(input)));
    }

private:
    static void Try(const std::string& code) {
        Agent agent;
        if (!GameHelper::Base64ToDeck(code, agent.TheDeck, agent.Cards)) return;

        const Newcomer player;
        GameHelper::StartInspectGame({.Name = "Stranger", .Url = code});
        WatchOpening();
    }
};

}  // namespace

std::unique_ptr<Reader> MakeShareCodeReader() { return std::make_unique<ShareCodeReader>(); }

}  // namespace plinth::fuzz
