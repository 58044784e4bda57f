/*
 * Feeds outside bytes to both ends of the backend's wire: to the service as a request, and to the
 * game's own network code as a reply. An input names its operation in plain text, so a small
 * change can lead to another handler. The seeds of both readers come from one recorded
 * conversation between a new player and a service in a temporary folder. That conversation looks
 * up a statue in the shop table, so both constructors load the game data before anything else.
 */
#include <functional>

#include "core/tables/economy_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/online/backend_setup.h"
#include "data/online/global_network.h"
#include "data/opponents/opponent_bucket.h"
#include "data/rules/share_code.h"
#include "fuzz/readers/newcomer.h"
#include "fuzz/readers/reader.h"
#include "online/messages.h"
#include "online/service/service.h"
#include "support/temporary_folder.h"

namespace plinth::fuzz {
namespace {

using namespace online;

/// The input of both readers: the name of an operation on the first line, and then the body.
struct Message {
    static Message From(ByteView input) {
        const std::string_view text = AsText(input);
        // Without a newline, find gives npos and min cuts it to the size: the whole input is the
        // operation. For "a\nbc", end is 1 and the body starts at 2. For "abc", end + 1 would be
        // 4, past the end, where substr throws, so the second min brings it back to 3 and the body
        // is empty.
        const std::size_t end = std::min(text.find('\n'), text.size());
        return {std::string(text.substr(0, end)), std::string(text.substr(std::min(end + 1, text.size())))};
    }
    // From undoes this as long as the operation has no newline in it. The body may have some,
    // since From splits at the first.
    Bytes ToBytes() const {
        const std::string text = operation + '\n' + body;
        return {text.begin(), text.end()};
    }

    std::string operation;
    std::string body;
};

using Answer = std::function<Response(const Request&)>;

struct AnsweringTransport final : Transport {
    explicit AnsweringTransport(Answer call) : answer(std::move(call)) {}
    Response Send(const Request& request) override { return answer(request); }

    Answer answer;
};

const ShopTableData& StatueOnSale() {
    for (const auto& [entry, goods] : TableDataManager::GetRawDataTable<ShopTableData>()) {
        if (goods.GoodsType == ItemType::Card) return goods;
    }
    throw std::logic_error("The shop sells no statue.");
}

/// Has the current player make every kind of call, and take the replies.
void Converse(Answer answer) {
    GlobalNetwork network(std::make_unique<AnsweringTransport>(std::move(answer)), "device");
    // The login goes first, because its reply brings the ticket that later requests carry.
    network.LoginWithCustomID();
    network.GetPlayerProfile();
    network.UpdateUserTitleDisplayName("Marigold");
    network.UpdateAvatarUrl(GameHelper::DeckToBase64(TheProfile().GetCurrentDeck()));
    network.UpdateUserData(Backend_Grade, "25");
    network.GetUserData();
    // Earns exactly the statue's price, which the purchase below then spends.
    network.AddCurrency(StatueOnSale().Price);
    // The save that holds what is owed, and the one that holds its number.
    network.SendDues();
    network.SendDues();
    network.PurchaseItem(StatueOnSale().ProductID, StatueOnSale().Price);
    network.SubtractCurrency(1);
    network.GetUserInventory();
    network.UpdatePlayerStatistics(120);
    network.GetPlayerStatistics();
    network.GetLeaderboard();
    network.GetLeaderboardAroundPlayer();
    network.AddUsernamePassword("marigold", "a long password", "marigold@example.org");
    network.SendAccountRecoveryEmail("marigold@example.org");
    network.LoginWithPassword("marigold", "a long password");
    // Goes on until nothing is outstanding, so that the replies have been dealt with before the
    // network is destroyed on return.
    while (network.Busy()) {
        network.WaitForAnswers();
        network.Pump();
    }
}

/// What a new player and a real backend say to each other.
struct Transcript {
    Transcript() {
        // Has to live through the whole conversation: its destructor resets the profile that the
        // calls read.
        const Newcomer player;
        const TemporaryFolder folder;
        Service service(folder.Path(), GameTitle());
        Converse([&](const Request& request) {
            const Response response = service.Handle(request);
            // Request and reply are kept under the same operation, which is how ReplyReader knows
            // what a body answers. The ticket is left out, as RequestReader puts in its own.
            requests.push_back(Message{request.operation, request.body}.ToBytes());
            replies.push_back(Message{request.operation, response.body}.ToBytes());
            return response;
        });
    }

    std::vector<Bytes> requests;
    std::vector<Bytes> replies;
};

/// A request from a player who is logged in. The store keeps what earlier inputs did to it.
class RequestReader final : public Reader {
public:
    RequestReader() {
        LoadGameData();
        // One login for the reader's lifetime. Read puts its ticket on each input, so that an
        // input is not turned away merely for want of a login.
        const Response login =
            _service.Handle({std::string(LoginCustom::kOperation), "", Encode(LoginCustom{"fuzzer"})});
        _ticket = Decode<Session>(login.body).ticket;
    }

    std::vector<Bytes> Seeds() override { return Transcript().requests; }

    void Read(ByteView input) override {
        const auto [operation, body] = Message::From(input);
        const Response response = _service.Handle({operation, _ticket, body});
        Require(response.status != Status::InternalError, "a bad request is refused, not failed at");
        Require(response.body.size() <= kMaxResponseBytes, "a reply is no longer than a client accepts");
        // Refusals are decoded too: a body that cannot be read throws out of Read and counts as a
        // fault.
        Decode<Done>(response.body);
    }

private:
    // Declared before the service, which is given its path: members are built in this order and
    // destroyed in reverse, so the folder is there for as long as the service is.
    TemporaryFolder _folder;
    Service _service{_folder.Path(), GameTitle()};
    std::string _ticket;
};

/// The server's reply to one operation; every other is refused with the same body.
class ReplyReader final : public Reader {
public:
    ReplyReader() { LoadGameData(); }

    std::vector<Bytes> Seeds() override { return Transcript().replies; }

    void Read(ByteView input) override {
        const Message reply = Message::From(input);
        const Newcomer player;
        Converse([&reply](const Request& request) -> Response {
            if (request.operation == reply.operation) return {Status::Ok, reply.body};
            // A login that the input does not name still succeeds, or the calls that depend on it
            // would never be answered.
            if (request.operation == LoginCustom::kOperation) return {Status::Ok, Encode(Session{"player", "ticket"})};
            return {Status::BadRequest, reply.body};
        });

        // An opponent taken from a bad reply may do harm only when it is used, so those of players
        // are turned into agents here. The seed is fixed, so that an input runs the same way each
        // time.
        RandomX random(1);
        for (int index = 0; index < OpponentBucket::Count(); ++index) {
            const OpponentBall& opponent = *OpponentBucket::GetBall(index);
            if (opponent.Type == OpponentType::Player) opponent.ToAgent(random);
        }
        OpponentBucket::Win();
        OpponentBucket::Lose();
        RequireSavable();
    }
};

}  // namespace

std::unique_ptr<Reader> MakeRequestReader() { return std::make_unique<RequestReader>(); }
std::unique_ptr<Reader> MakeReplyReader() { return std::make_unique<ReplyReader>(); }

}  // namespace plinth::fuzz
