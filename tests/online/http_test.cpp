#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "online/descriptor.h"
#include "online/harness/caller.h"
#include "online/harness/server_process.h"
#include "online/http/http_server.h"
#include "support/temporary_folder.h"

namespace plinth::online {
namespace {

using namespace std::chrono_literals;
using test::Caller;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

const Address kAnyPort{"127.0.0.1", 0};

Response Echo(const Request& request) {
    return {Status::Ok, fmt::format("[{} {} {}]", request.operation, request.ticket, request.body)};
}

Address AddressOf(const HttpServer& server) { return Address::Parse(server.Url().substr(server.Url().rfind('/') + 1)); }

Descriptor Dial(const HttpServer& server, std::string_view firstBytes) {
    Descriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address{AF_INET, htons(AddressOf(server).port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(socket.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::send(socket.Number(), firstBytes.data(), firstBytes.size(), MSG_NOSIGNAL);
    return socket;
}

/// All that the server answers to these bytes.
std::string Exchange(const HttpServer& server, std::string_view bytes) {
    const Descriptor socket = Dial(server, bytes);
    ::shutdown(socket.Number(), SHUT_WR);
    std::string answer;
    for (char next = 0; ::read(socket.Number(), &next, 1) == 1;) answer += next;
    return answer;
}

std::string PostOf(std::string_view path, std::string_view headers, std::string_view body) {
    return fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", path, headers, body.size(), body);
}

TEST(HttpServer, CarriesRequestsOneAfterAnotherOnAConnection) {
    const HttpServer server({kAnyPort}, Echo);
    const std::string first = PostOf("/v1/one", "Authorization: Bearer abc\r\n", "{}");
    const std::string second = PostOf("/v1/two", "Content-Type: multipart/form-data\r\nRange: bytes=90-\r\n", "x");
    EXPECT_THAT(Exchange(server, first + second), AllOf(HasSubstr("[one abc {}]"), HasSubstr("[two  x]")));
}

TEST(HttpServer, TellsWhoIsCalling) {
    const HttpServer server({kAnyPort}, [](const Request& request) { return Response{Status::Ok, request.caller}; });
    EXPECT_EQ(MakeHttpTransport(server.Url())->Send({"one", "", "{}", "forged"}).body, "127.0.0.1");
}

TEST(HttpServer, RefusesWhatItCannotCarryWithAnErrorInJson) {
    const HttpServer server({kAnyPort}, Echo);
    std::string endlessHeaders;
    for (int i = 0; i < 9000; ++i) endlessHeaders += "A: b\r\n";

    const std::pair<std::string, const char*> cases[] = {
        {"GET /v1/one HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {PostOf("/v2/one", "", "{}"), "HTTP/1.1 404"},
        {PostOf("/v1/one", "", std::string(kMaxRequestBytes + 1, ' ')), "HTTP/1.1 413"},
        {PostOf("/v1/one", "", std::string(20 * kMaxRequestBytes, ' ')), "HTTP/1.1 413"},
        {PostOf("/v1/one", endlessHeaders, "{}"), "HTTP/1.1 400"},
        {"nonsense\r\n\r\n", "HTTP/1.1 400"},
    };
    for (const auto& [request, status] : cases) {
        EXPECT_THAT(Exchange(server, request), AllOf(StartsWith(status), HasSubstr(R"({"error":")")));
    }
}

TEST(HttpServer, DropsTheOldestIdleConnectionsToServeAPlayer) {
    const HttpServer server({.address = kAnyPort, .maxConnections = 50}, Echo);
    std::vector<Descriptor> idle;
    idle.reserve(200);
    for (int i = 0; i < 200; ++i) idle.push_back(Dial(server, i % 2 == 0 ? "" : "POST /v1/slow HTT"));

    EXPECT_EQ(MakeHttpTransport(server.Url())->Send({"one", "abc", "{}"}).body, "[one abc {}]");
    char next = 0;
    EXPECT_EQ(::recv(idle.front().Number(), &next, 1, 0), 0) << "closed";
    EXPECT_EQ(::recv(idle.back().Number(), &next, 1, MSG_DONTWAIT), -1) << "still open";
}

/// The threads of this process.
std::ptrdiff_t ThreadCount() { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); }

TEST(HttpServer, GivesBackItsThreadsWhenAStormIsOver) {
    constexpr int kCapacity = 40;
    const HttpServer server({.address = kAnyPort, .maxConnections = kCapacity}, Echo);
    const std::ptrdiff_t atRest = ThreadCount();
    {
        std::vector<Descriptor> storm;
        for (int i = 0; i < 4 * kCapacity; ++i)
            storm.push_back(Dial(server, i % 2 == 0 ? "" : PostOf("/v1/a", "", "")));
        EXPECT_EQ(Exchange(server, PostOf("/v1/one", "", "{}")).substr(0, 12), "HTTP/1.1 200");
        EXPECT_LE(ThreadCount(), atRest + kCapacity);
    }

    // Time enough for the threads to notice, on a machine that is busy with other things.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (ThreadCount() > atRest && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(ThreadCount(), atRest);
    EXPECT_EQ(Exchange(server, PostOf("/v1/one", "", "{}")).substr(0, 12), "HTTP/1.1 200") << "and serves on";
}

TEST(HttpServer, WillNotShareItsPort) {
    const HttpServer server({kAnyPort}, Echo);
    EXPECT_THROW(HttpServer({AddressOf(server)}, Echo), std::runtime_error);
}

TEST(HttpTransport, GivesUpOnAServerThatHangsOrFloods) {
    std::promise<void> reached;
    std::promise<void> released;
    const HttpServer server({kAnyPort}, [&, release = released.get_future().share()](const Request& request) {
        if (request.operation == "flood") return Response{Status::Ok, std::string(kMaxResponseBytes + 1, ' ')};
        if (request.operation == "signal") reached.set_value();
        release.wait();
        return Echo(request);
    });

    EXPECT_EQ(MakeHttpTransport(server.Url(), 1ms)->Send({"hang"}).status, Status::NoAnswer);

    const auto patient = MakeHttpTransport(server.Url(), 10min);
    EXPECT_EQ(patient->Send({"flood"}).status, Status::NoAnswer);
    const std::jthread quitter([&] {
        reached.get_future().wait();
        patient->Close();
    });
    EXPECT_EQ(patient->Send({"signal"}).status, Status::NoAnswer);
    released.set_value();
}

TEST(HttpTransport, TakesOnlyUrlsOfAHostAndAPort) {
    for (const char* url : {"http://a.example", "HTTPS://a.example:8640/", "http://[::1]:1", "https://[::1]"}) {
        EXPECT_NO_THROW(MakeHttpTransport(url)) << url;
    }
    for (const char* url : {"a.example:80", "ftp://a.example", "http://", "http://a:65536", "http://a/path"}) {
        EXPECT_THROW(MakeHttpTransport(url), std::invalid_argument) << url;
    }
}

// The server warns when it would speak plain HTTP to anyone but this machine.
TEST(Address, TellsTheLoopbackFromWhatOthersCanReach) {
    for (const std::string_view loopback :
         {"127.0.0.1:8640", "127.9.9.9:1", "localhost:1", "LocalHost:1", "[::1]:1", "[::ffff:127.0.0.1]:1"}) {
        EXPECT_TRUE(Address::Parse(loopback).IsLoopback()) << loopback;
    }
    for (const std::string_view beyond : {"0.0.0.0:8640", "[::]:8640", "192.168.1.20:1", "128.0.0.1:1",
                                          "[::ffff:10.0.0.1]:1", "that-machine:1", "localhost.example:1"}) {
        EXPECT_FALSE(Address::Parse(beyond).IsLoopback()) << beyond;
    }
}

TEST(HttpTransport, TrustsOnlyAKnownCertificateForTheServersName) {
    const TemporaryFolder folder;
    const ServerSettings settings{kAnyPort, folder.Path() / "certificate.pem", folder.Path() / "key.pem"};
    EXPECT_THROW(HttpServer(settings, Echo), std::runtime_error);

    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        settings.certificateFile, settings.keyFile);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const HttpServer server(settings, Echo);
    const auto statusAt = [&](std::string_view origin) {
        return MakeHttpTransport(fmt::format("{}:{}", origin, AddressOf(server).port))->Send({"one"}).status;
    };

    EXPECT_EQ(statusAt("https://127.0.0.1"), Status::NoAnswer);
    ::setenv("SSL_CERT_FILE", settings.certificateFile.c_str(), 1);
    EXPECT_EQ(statusAt("https://127.0.0.1"), Status::Ok);
    EXPECT_EQ(statusAt("https://localhost"), Status::NoAnswer);
    EXPECT_EQ(statusAt("http://127.0.0.1"), Status::NoAnswer);
    EXPECT_EQ(statusAt("https://127.0.0.1"), Status::Ok) << "failed handshakes leave nothing behind";
    ::unsetenv("SSL_CERT_FILE");
}

TEST(Server, KeepsEveryAnsweredWriteWhenItIsKilled) {
    constexpr int kWriters = 4;
    const TemporaryFolder folder;
    std::atomic<int> answered = 0;
    {
        test::ServerProcess server(folder.Path());
        std::vector<std::jthread> writers;
        writers.reserve(kWriters);
        for (int i = 0; i < kWriters; ++i) {
            writers.emplace_back([&, ann = Caller(Caller::To(server.Url()), "ann")] {
                while (ann.Try(AddCurrency{{"GM", 1}}) == Status::Ok) {
                    if (++answered == 100) server.Stop(SIGKILL);
                }
            });
        }
    }
    ASSERT_GE(answered, 100);

    test::ServerProcess server(folder.Path());
    const int kept = Caller(Caller::To(server.Url()), "ann").Gems() - 100;
    EXPECT_GE(kept, answered);
    EXPECT_LE(kept, answered + kWriters);
    EXPECT_EQ(server.Stop(SIGTERM), 0) << "a clean exit";
}

}  // namespace
}  // namespace plinth::online
