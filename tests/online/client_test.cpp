/*
 * Runs the client against a transport that answers from a script. Calls are sent in order on
 * another thread, while their callbacks run only inside Pump, on the thread of the game. The tests
 * after these cover the id that a device keeps for each backend, and the ads, which depend on an
 * installed player.
 */
#include "online/client/client.h"

#include <future>

#include <gmock/gmock.h>

#include "base/files.h"
#include "online/advertising.h"
#include "online/client/identity.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace plinth::online {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScriptedTransport final : public Transport {
public:
    explicit ScriptedTransport(std::function<Response(const Request&)> answer) : _answer(std::move(answer)) {}

    Response Send(const Request& request) override {
        // Answers logins itself, so that a script sees and counts only the other calls.
        if (request.operation == LoginCustom::kOperation) return {Status::Ok, Encode(Session{"id", "ticket"})};
        return _answer(request);
    }

private:
    std::function<Response(const Request&)> _answer;
};

TEST(Client, SendsInOrderWithoutWaitingAndRepliesInALaterFrame) {
    std::promise<void> serverWakes;
    // Holds the server at its first answer until set_value, so the calls below are all made while
    // none has been answered. The future is shared because std::function needs a callable that can
    // be copied.
    Client client(std::make_unique<ScriptedTransport>([awake = serverWakes.get_future().share()](const Request& sent) {
        awake.wait();
        EXPECT_EQ(sent.ticket, "ticket");
        // Gives the amount back as the balance, so that a reply shows which call it belongs to.
        return Response{Status::Ok, Encode(Balance{Decode<AddCurrency>(sent.body).amount})};
    }));
    std::vector<int> replies;
    const auto add = [&](int amount) {
        client.Call(AddCurrency{{"GM", amount}}, [&](const Balance& reply) { replies.push_back(reply.balance); });
    };

    client.Call(LoginCustom{"device"});
    add(1);
    add(2);
    // Closes the first batch, with 1 and 2 in it. The next Pump has nothing new and adds no empty
    // batch, so 3 comes one delivery after them although all the answers are there by then.
    client.Pump();
    client.Pump();
    add(3);
    serverWakes.set_value();
    client.WaitForAnswers();
    EXPECT_THAT(replies, IsEmpty());

    client.Pump();
    EXPECT_THAT(replies, ElementsAre(1, 2));
    EXPECT_TRUE(client.Busy());
    client.Pump();
    EXPECT_THAT(replies, ElementsAre(1, 2, 3));
    EXPECT_FALSE(client.Busy());
}

TEST(Client, SendsWhatIsWaitingBeforeItQuits) {
    int sent = 0;
    {
        Client client(std::make_unique<ScriptedTransport>([&](const Request&) {
            ++sent;
            return Response{Status::Ok, "{}"};
        }));
        client.Call(LoginCustom{"device"});
        for (int i = 0; i < 50; ++i) client.Call(UpdateAvatarUrl{}, [](const Done&) { ADD_FAILURE(); });
    }
    // The client went at the end of the block without a single Pump: its destructor sent all 50
    // calls and ran none of their callbacks.
    EXPECT_EQ(sent, 50);
}

TEST(Client, ReportsEveryKindOfFailureAsOneSafeLine) {
    // Used up in order by the calls that reach the transport; after the third it throws, which
    // gives the last report.
    std::deque<Response> answers{{Status::Conflict, R"({"error": "no\nway"})"},
                                 {static_cast<Status>(502), "<html>"},
                                 {Status::Ok, R"({"balance": "plenty"})"}};
    Client client(std::make_unique<ScriptedTransport>([&](const Request&) {
        if (answers.empty()) throw std::runtime_error("the disk is gone");
        const Response answer = answers.front();
        answers.pop_front();
        return answer;
    }));
    std::vector<std::string> reports;
    const auto add = [&](std::string code) {
        client.Call(
            AddCurrency{{std::move(code), 1}}, [](const Balance&) { ADD_FAILURE(); },
            [&](const std::string& report) { reports.push_back(report); });
    };

    // Fails before it is sent, as does the "\xFF" below, so neither uses up an answer.
    add("GM");
    client.Call(LoginCustom{"device"});
    for (const char* code : {"\xFF", "GM", "GM", "GM", "GM"}) add(code);
    client.WaitForAnswers();
    while (client.Busy()) client.Pump();

    // The newline in the server's text comes out as a question mark, which keeps the report on one
    // line.
    EXPECT_THAT(reports, ElementsAre("add-currency: not logged in", "add-currency: a text is not UTF-8",
                                     "add-currency: no?way (409)", "add-currency: no reason given (502)",
                                     "add-currency: balance must be a whole number of 32 bits",
                                     "add-currency: the disk is gone"));
}

TEST(DeviceId, IsPrivateLastingAndDifferentForEachBackend) {
    const TemporaryFolder data;
    const auto idFor = [&](std::string_view url) { return LoadDeviceId(BackendFolder(data.Path(), url)); };

    const std::string embedded = idFor("");
    EXPECT_THAT(embedded, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(std::filesystem::status(data.Path() / "device-id").permissions(), std::filesystem::perms(0600));
    EXPECT_EQ(idFor(""), embedded);
    // Neither the case of the host nor a slash at the end makes it another backend.
    EXPECT_EQ(idFor("https://a.example"), idFor("https://A.example/"));
    EXPECT_NE(idFor("https://a.example"), idFor("https://b.example"));
    EXPECT_NE(idFor("https://a.example"), embedded);

    const LogCapture log;
    // An id of the wrong length is replaced by a new one, and the loss is logged once.
    WriteFile(data.Path() / "device-id", AsBytes("cut"));
    EXPECT_EQ(idFor("").size(), 32U);
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST(Advertising, HasAVideoOnlyWhileAPlayerIsInstalled) {
    Advertising ads;
    ads.Initialize("game", true);
    std::vector<ShowResult> results;
    const auto show = [&] { ads.Show("reward", [&](ShowResult result) { results.push_back(result); }); };

    show();
    ads.InstallPlayer("reward", [](const Advertising::OnResult& end) { end(ShowResult::Skipped); });
    EXPECT_FALSE(ads.IsReady("another"));
    show();
    // An empty function takes the player away again, so the last Show fails as the first did.
    ads.InstallPlayer("reward", {});
    show();
    EXPECT_THAT(results, ElementsAre(ShowResult::Failed, ShowResult::Skipped, ShowResult::Failed));
}

}  // namespace
}  // namespace plinth::online
