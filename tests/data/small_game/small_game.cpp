/*
 * Sets up the small world the data tests run in and offers helpers to make cards, own them and
 * write bytes. The constructor loads small tables, starts an empty profile and listens for saves,
 * errors and hints; BackendSpy notes the backend's calls as text. Game data is global, so the
 * destructor resets it.
 */
#include "data/small_game/small_game.h"

#include "base/base64.h"
#include "base/text.h"
#include "core/notifications/notify_hint.h"
#include "core/utils/zlib_adapter.h"
#include "data/reset.h"
#include "data/rules/new_player.h"

namespace plinth::test {

void BackendSpy::AddCurrency(int amount) { calls.push_back(fmt::format("+{}", amount)); }
void BackendSpy::SubtractCurrency(int amount) { calls.push_back(fmt::format("-{}", amount)); }
void BackendSpy::ChangeMedals(int change) { calls.push_back(fmt::format("medals {:+}", change)); }

void BackendSpy::UpdateUserData(std::string_view key, std::string_view value) {
    calls.push_back(fmt::format("{}={}", key, value));
}

SmallGame::SmallGame() {
    using enum NotificationName;
    LoadSmallTables();
    // Runs before the subscriptions, so notices sent while starting up are not recorded.
    Restart();
    subscriptions.On<std::string>(NotifySaveProfile, [this](const std::string& key) { _saves.push_back(key); });
    subscriptions.On<std::string>(NotifyError, [this](const std::string& text) { errors.push_back(text); });
    // The using enum above brings in an enumerator of the same name, so the type needs its
    // namespace.
    subscriptions.On<plinth::NotifyHint>(NotifyHint, [this](const auto& hint) { hints.push_back(hint.text); });
}

SmallGame::~SmallGame() { ResetPlayerData(); }

// The old profile is destroyed here, so references taken from TheProfile() earlier must not be
// used afterwards. Recorded saves and errors stay.
void SmallGame::Restart() {
    ResetPlayerData();
    GameData::Instance().Init();
    GameData::Instance().TheProfile = std::make_unique<Profile>();
}

void SmallGame::BeginAsNewPlayer() {
    GameHelper::DefaultProfile();
    // Discards the saves made while setting up, so that a test sees just its own.
    TakeSaves();
}

Card MakeCard(int entry, int id, int star, int level) {
    Card card = Card::Create(entry, id);
    card.SetStar(star);
    card.SetLevel(level);
    return card;
}

Card WithAura(Card card, int auraType, int target, int percent) {
    card.Quality = kCardQuality::Blue;
    card.ExtraType = auraType;
    card.SetExtraTarget(target);
    card.ExtraValue = percent;
    return card;
}

// The profile gets a copy: later changes to the argument do not reach it, changes through the
// returned pointer do.
CardPtr Own(const Card& card) {
    const auto owned = std::make_shared<Card>(card);
    TheProfile().AddCard(owned);
    return owned;
}

// Blanks may stand between pairs of digits but not inside one. A single digit left at the end
// throws in substr(2).
Bytes Hex(std::string_view digits) {
    Bytes bytes;
    for (digits = Trim(digits); !digits.empty(); digits = Trim(digits.substr(2))) {
        bytes.push_back(static_cast<std::uint8_t>(ParseHex(digits.substr(0, 2)).value()));
    }
    return bytes;
}

std::string CodeOf(ByteView bytes) { return Base64::Encode(ZlibAdapter::Compress(bytes)); }

}  // namespace plinth::test
