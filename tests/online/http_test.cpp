/*
 * Runs the HTTP server and its client over real loopback sockets, and the whole server program as
 * a child process. The HttpServer tests mostly write raw bytes through Dial and Exchange, so that
 * they can send what a well-behaved client would not, and the Echo handler puts into the answer
 * how the server took a request apart. The Server tests start a ServerProcess on a temporary
 * folder, then kill it, damage its store or take away its memory. Several of them start a second
 * process on the same folder, because what that one reads is what really reached the disk.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>

#include "base/files.h"
#include "online/descriptor.h"
#include "online/harness/caller.h"
#include "online/harness/damage.h"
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

// Port 0 lets the system pick a free port, so tests can run side by side. The port really taken
// has to be read back from the server's Url.
const Address kAnyPort{"127.0.0.1", 0};

// Puts the three parsed parts between brackets, so that one string shows what the server
// understood. Operation one with the ticket abc and the body {} gives "[one abc {}]"; an empty
// ticket leaves two blanks in a row, as in "[two  x]".
Response Echo(const Request& request) {
    return {Status::Ok, fmt::format("[{} {} {}]", request.operation, request.ticket, request.body)};
}

Address AddressOf(const HttpServer& server) { return Address::Parse(server.Url().substr(server.Url().rfind('/') + 1)); }

// Connects, sends the bytes and leaves the connection open in the caller's hands, so that a test
// can stop halfway through a request. MSG_NOSIGNAL matters because the server may already have
// hung up, and a plain send would then end the test program with SIGPIPE.
Descriptor Dial(const HttpServer& server, std::string_view firstBytes) {
    Descriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    // The members are filled in the order in which Linux declares them: family, port, address.
    // Port and address both have to be in network byte order.
    const sockaddr_in address{AF_INET, htons(AddressOf(server).port), {htonl(INADDR_LOOPBACK)}};
    // An EXPECT and not an ASSERT, since ASSERT returns without a value and so cannot stand in a
    // function that returns one.
    EXPECT_EQ(::connect(socket.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::send(socket.Number(), firstBytes.data(), firstBytes.size(), MSG_NOSIGNAL);
    return socket;
}

/// All that the server answers to these bytes.
std::string Exchange(const HttpServer& server, std::string_view bytes) {
    // The half-close after the bytes tells the server that no further request is coming while this
    // side can still read. Without it a connection that the server keeps open for the next request
    // would leave the loop below waiting.
    const Descriptor socket = Dial(server, bytes);
    ::shutdown(socket.Number(), SHUT_WR);
    std::string answer;
    // Ends when the server closes the connection or the read fails, so the call returns no sooner
    // than the server hangs up. What came before a reset is still returned.
    for (char next = 0; ::read(socket.Number(), &next, 1) == 1;) answer += next;
    return answer;
}

// The headers must be empty or whole lines that each end in \r\n, because Content-Length follows
// them directly. The length is worked out from the body, so requests built here are well formed
// unless the headers given make them otherwise.
std::string PostOf(std::string_view path, std::string_view headers, std::string_view body) {
    return fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", path, headers, body.size(), body);
}

// Both requests go out in one send, so the server has to find the end of the first by its
// Content-Length of 2 and take the very next byte as the start of the second.
TEST(HttpServer, CarriesRequestsOneAfterAnotherOnAConnection) {
    const HttpServer server({kAnyPort}, Echo);
    const std::string first = PostOf("/v1/one", "Authorization: Bearer abc\r\n", "{}");
    // Without an Authorization header the ticket must come out empty and not be left over from the
    // first request, which is why "[two  x]" is expected and not "[two abc x]".
    const std::string second = PostOf("/v1/two", "Content-Type: multipart/form-data\r\nRange: bytes=90-\r\n", "x");
    EXPECT_THAT(Exchange(server, first + second), AllOf(HasSubstr("[one abc {}]"), HasSubstr("[two  x]")));
}

TEST(HttpServer, AnswersABodyTooLargeAtOnceAndPassesOverItWhenItComes) {
    const HttpServer server({kAnyPort}, Echo);
    // One byte over the limit, the smallest length that has to be refused.
    const std::size_t length = kMaxRequestBytes + 1;
    // Announces the whole length but sends two bytes of the body, as the doubled braces come out
    // as {}. A server that waited for the body before it answered would let the read below run
    // into its timeout.
    const Descriptor socket =
        Dial(server, fmt::format("POST /v1/one HTTP/1.1\r\nContent-Length: {}\r\n\r\n{{}}", length));
    // Well within the time that the server gives a request to arrive in.
    const timeval patience{3, 0};
    ::setsockopt(socket.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string answer;
    // Stops at the blank line that ends the head of the answer, because the connection stays open
    // and a read to its end would wait. The body of this first answer is left in the socket.
    for (char next = 0; !answer.ends_with("\r\n\r\n") && ::read(socket.Number(), &next, 1) == 1;) answer += next;
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 413"));

    // Two bytes of the refused body have gone already, so length - 2 blanks complete it, and the
    // second request starts exactly where the first one's body ends. One blank more or less would
    // shift the server's reading of what follows.
    const std::string rest = std::string(length - 2, ' ') + PostOf("/v1/two", "", "x");
    ::send(socket.Number(), rest.data(), rest.size(), MSG_NOSIGNAL);
    ::shutdown(socket.Number(), SHUT_WR);
    answer.clear();
    for (char next = 0; ::read(socket.Number(), &next, 1) == 1;) answer += next;
    // Looks for a part and not for the start, since the unread body of the 413 comes before the
    // second answer.
    EXPECT_THAT(answer, HasSubstr("[two  x]"));
}

TEST(HttpServer, TellsWhoIsCalling) {
    // Answers with nothing but the caller as the handler sees it, so the body is the value under
    // test.
    const HttpServer server({kAnyPort}, [](const Request& request) { return Response{Status::Ok, request.caller}; });
    // The fourth field of the request claims another caller. The answer must hold the address that
    // the connection came from and nothing of that claim.
    EXPECT_EQ(MakeHttpTransport(server.Url())->Send({"one", "", "{}", "forged"}).body, "127.0.0.1");
}

TEST(HttpServer, RefusesWhatItCannotCarryWithAnErrorInJson) {
    const HttpServer server({kAnyPort}, Echo);
    std::string endlessHeaders;
    // 9000 lines of 6 bytes make 54,000 bytes of headers, all well formed, so the request can be
    // refused for their amount alone.
    for (int i = 0; i < 9000; ++i) endlessHeaders += "A: b\r\n";

    // Pairs a request with the start of its status line. The two bodies that are too large differ
    // in size: one byte over the limit, and twenty times the limit, which the server must refuse
    // just as plainly while the bytes are still coming.
    const std::pair<std::string, const char*> cases[] = {
        {"GET /v1/one HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {PostOf("/v2/one", "", "{}"), "HTTP/1.1 404"},
        {PostOf("/v1/one", "", std::string(kMaxRequestBytes + 1, ' ')), "HTTP/1.1 413"},
        {PostOf("/v1/one", "", std::string(20 * kMaxRequestBytes, ' ')), "HTTP/1.1 413"},
        {PostOf("/v1/one", endlessHeaders, "{}"), "HTTP/1.1 400"},
        {"nonsense\r\n\r\n", "HTTP/1.1 400"},
    };
    // Exchange opens a new connection for each case, so a refusal that ends its connection cannot
    // spoil the next one.
    for (const auto& [request, status] : cases) {
        EXPECT_THAT(Exchange(server, request), AllOf(StartsWith(status), HasSubstr(R"({"error":")")));
    }
}

/// How many answers begin in these bytes.
std::ptrdiff_t AnswerCount(std::string_view answers) {
    std::ptrdiff_t count = 0;
    // Goes on one character after each hit. The text searched for cannot overlap itself, so no
    // answer is counted twice.
    for (std::size_t at = answers.find("HTTP/1.1 "); at != std::string_view::npos;
         at = answers.find("HTTP/1.1 ", at + 1))
        ++count;
    return count;
}

// After a refusal the bytes that follow may be body or may be a new request. Where the server has
// not read the body to a certain end, it has to answer once and close, or it would run part of a
// body as a request.
TEST(HttpServer, HangsUpAfterARequestWhoseBodyItWouldNotReadWhole) {
    const HttpServer server({kAnyPort}, Echo);
    // A complete request of 51 bytes that hides inside the bodies below. Were it taken for a
    // request of its own, Echo would answer "[smuggled  {}]" and give it away.
    const std::string smuggled = PostOf("/v1/smuggled", "", "{}");
    const auto sized = [](std::size_t size) { return fmt::format("Content-Length: {}\r\n", size); };
    // Appends a Content-Length that covers the hidden request exactly, so that by the rules of
    // HTTP it is body. The head must end in a line break for the header to follow it.
    const auto carrying = [&](std::string_view head) {
        return fmt::format("{}{}\r\n{}", head, sized(smuggled.size()), smuggled);
    };
    // The same hidden request as a chunked body: its size in hexadecimal, 33 for 51 bytes, then
    // the chunk, then the chunk of size 0 that ends the body.
    const std::string chunked =
        fmt::format("Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", smuggled.size(), smuggled);

    // The cases fall into three kinds: requests refused before their body is read, bodies whose
    // length is not given by one clear Content-Length, and headers written in a way that programs
    // read differently. In the pair of both headers, the 5 extra bytes are the empty chunked body
    // "0\r\n\r\n": by Content-Length the body is 56 bytes long, by chunks it ends after 5. In the
    // pair of two lengths, 2 covers the braces alone and 53 the hidden request too.
    const std::string cases[] = {
        carrying("GET /v1/one HTTP/1.1\r\n"),
        carrying("OPTIONS /v1/one HTTP/1.1\r\n"),
        carrying("BREW /v1/one HTTP/1.1\r\n"),
        carrying("POST /v1/one HTTP/1.1\r\nno colon\r\n"),
        carrying(fmt::format("POST /v1/{} HTTP/1.1\r\n", std::string(9000, 'a'))),
        "GET /v1/one HTTP/1.1\r\n" + chunked,
        "POST /v1/one HTTP/1.1\r\n" + chunked,
        // A proxy before the server could go by either header, and take the rest for a request of its own.
        fmt::format("POST /v1/one HTTP/1.1\r\n{}Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n{}",
                    sized(5 + smuggled.size()), smuggled),
        fmt::format("POST /v1/one HTTP/1.1\r\n{}{}\r\n{{}}{}", sized(2), sized(2 + smuggled.size()), smuggled),
        fmt::format("POST /v1/one HTTP/1.1\r\nContent-Length: 2x\r\n\r\n{{}}{}", smuggled),
        "POST /v1/one HTTP/1.1\r\n\r\n" + smuggled,
        carrying("POST /v1/one HTTP/1.1\r\nTransfer-Encoding : chunked\r\n"),
        carrying("POST /v1/one HTTP/1.1\r\nTransfer-Encoding: chunked\n"),
        carrying("POST /v1/one HTTP/1.1\r\nAccept: */*\r\n Transfer-Encoding: chunked\r\n"),
    };
    for (const std::string& request : cases) {
        const std::string answer = Exchange(server, request);
        // Two answers would mean that the hidden request was served. The message shows 80
        // characters of the request, which keeps the path of 9000 letters out of the output.
        EXPECT_EQ(AnswerCount(answer), 1) << request.substr(0, 80) << "\n" << answer;
        EXPECT_THAT(answer, testing::Not(HasSubstr("smuggled"))) << request.substr(0, 80);
        EXPECT_THAT(answer, testing::Not(StartsWith("HTTP/1.1 200"))) << request.substr(0, 80);
    }
    // The opposite case: one clear length says where the refused body ends, so the connection can
    // go on. The 413 and the answer to the hidden request make two.
    EXPECT_EQ(AnswerCount(Exchange(server, PostOf("/v1/one", "", std::string(kMaxRequestBytes + 1, ' ')) + smuggled)),
              2)
        << "a body too large is read to its end, and what follows it is a request";
}

TEST(HttpServer, DropsTheOldestIdleConnectionsToServeAPlayer) {
    // The limit of 50 is far below the 200 connections made here, so serving the player takes the
    // closing of others.
    const HttpServer server({.address = kAnyPort, .maxConnections = 50}, Echo);
    std::vector<Descriptor> idle;
    idle.reserve(200);
    // Half of the connections say nothing and half stop within the request line. Both kinds have
    // to count as idle, as neither has a whole request to serve.
    for (int i = 0; i < 200; ++i) idle.push_back(Dial(server, i % 2 == 0 ? "" : "POST /v1/slow HTT"));

    EXPECT_EQ(MakeHttpTransport(server.Url())->Send({"one", "abc", "{}"}).body, "[one abc {}]");
    char next = 0;
    // The first connection made is the oldest. A receive of 0 is an orderly close; were it still
    // open, this call would wait.
    EXPECT_EQ(::recv(idle.front().Number(), &next, 1, 0), 0) << "closed";
    // MSG_DONTWAIT makes an open but silent connection return -1 at once where a plain receive
    // would hang the test.
    EXPECT_EQ(::recv(idle.back().Number(), &next, 1, MSG_DONTWAIT), -1) << "still open";
}

/// The threads of this process.
std::ptrdiff_t ThreadCount() { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); }

TEST(HttpServer, GivesBackItsThreadsWhenAStormIsOver) {
    constexpr int kCapacity = 40;
    const HttpServer server({.address = kAnyPort, .maxConnections = kCapacity}, Echo);
    // Counted once the server is up, so its standing threads belong to the number that has to be
    // reached again.
    const std::ptrdiff_t atRest = ThreadCount();
    {
        // The connections are held until the end of this block. That ends the storm and lets the
        // server's threads run out.
        std::vector<Descriptor> storm;
        for (int i = 0; i < 4 * kCapacity; ++i)
            storm.push_back(Dial(server, i % 2 == 0 ? "" : PostOf("/v1/a", "", "")));
        // The first 12 characters are the version, a blank and the status, so this asks for a 200
        // in the middle of the storm.
        EXPECT_EQ(Exchange(server, PostOf("/v1/one", "", "{}")).substr(0, 12), "HTTP/1.1 200");
        // 160 connections against a capacity of 40: threads may grow with the connections
        // admitted, not with those attempted.
        EXPECT_LE(ThreadCount(), atRest + kCapacity);
    }

    // Time enough for the threads to notice, on a machine that is busy with other things.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (ThreadCount() > atRest && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
    // Asks for equality, so a standing thread that ended with the storm is noticed as well as one
    // left over.
    EXPECT_EQ(ThreadCount(), atRest);
    EXPECT_EQ(Exchange(server, PostOf("/v1/one", "", "{}")).substr(0, 12), "HTTP/1.1 200") << "and serves on";
}

// Two listeners on one port would each get some of the connections, and players would land on
// either server by chance. The second must fail at its start instead.
TEST(HttpServer, WillNotShareItsPort) {
    const HttpServer server({kAnyPort}, Echo);
    EXPECT_THROW(HttpServer({AddressOf(server)}, Echo), std::runtime_error);
}

TEST(HttpTransport, GivesUpOnAServerThatHangsOrFloods) {
    std::promise<void> reached;
    std::promise<void> released;
    // A future can be taken from a promise once, so it is shared when the handler is made, and
    // both requests that hang can wait on it. The promises stand before the server and so outlive
    // its handler.
    const HttpServer server({kAnyPort}, [&, release = released.get_future().share()](const Request& request) {
        if (request.operation == "flood") return Response{Status::Ok, std::string(kMaxResponseBytes + 1, ' ')};
        // Set for this one operation because a promise takes its value once; a second set_value
        // would throw.
        if (request.operation == "signal") reached.set_value();
        release.wait();
        return Echo(request);
    });

    // One millisecond passes while the handler is still waiting, so the time limit is what ends
    // this call.
    EXPECT_EQ(MakeHttpTransport(server.Url(), 1ms)->Send({"hang"}).status, Status::NoAnswer);

    // With ten minutes of patience the limit cannot explain a quick end below. The flood must be
    // ended by its size, one byte over the limit, and the last call by Close.
    const auto patient = MakeHttpTransport(server.Url(), 10min);
    EXPECT_EQ(patient->Send({"flood"}).status, Status::NoAnswer);
    // Waits until the handler has the request, then closes the transport from another thread, so
    // that Close meets a Send that is already waiting for its answer.
    const std::jthread quitter([&] {
        reached.get_future().wait();
        patient->Close();
    });
    EXPECT_EQ(patient->Send({"signal"}).status, Status::NoAnswer);
    // Must come before the end of the test: the handlers of "hang" and "signal" still wait on it,
    // and the server could not finish with them otherwise.
    released.set_value();
}

TEST(HttpTransport, TakesOnlyUrlsOfAHostAndAPort) {
    // The scheme may be in capitals, the port may be missing, one slash may end the URL, and an
    // IPv6 host stands in brackets.
    for (const char* url : {"http://a.example", "HTTPS://a.example:8640/", "http://[::1]:1", "https://[::1]"}) {
        EXPECT_NO_THROW(MakeHttpTransport(url)) << url;
    }
    // In turn: no scheme, a foreign scheme, no host, a port one above the greatest, 65535, and a
    // path.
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
    // Neither file exists yet. The server has to fail here, since starting without them would mean
    // speaking plain HTTP where TLS was asked for.
    EXPECT_THROW(HttpServer(settings, Echo), std::runtime_error);

    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        settings.certificateFile, settings.keyFile);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const HttpServer server(settings, Echo);
    // Makes a new transport for each call, so that each one goes through a handshake of its own.
    const auto statusAt = [&](std::string_view origin) {
        return MakeHttpTransport(fmt::format("{}:{}", origin, AddressOf(server).port))->Send({"one"}).status;
    };

    // The certificate is signed by itself and the system does not know it. OpenSSL takes the file
    // named in SSL_CERT_FILE as its trusted ones, which is why the same call succeeds afterwards.
    EXPECT_EQ(statusAt("https://127.0.0.1"), Status::NoAnswer);
    ::setenv("SSL_CERT_FILE", settings.certificateFile.c_str(), 1);
    EXPECT_EQ(statusAt("https://127.0.0.1"), Status::Ok);
    // The same server and the same trusted certificate, but the certificate does not carry this
    // name.
    EXPECT_EQ(statusAt("https://localhost"), Status::NoAnswer);
    // Plain HTTP sent to a port that expects a TLS handshake gets no answer that counts as one.
    EXPECT_EQ(statusAt("http://127.0.0.1"), Status::NoAnswer);
    EXPECT_EQ(statusAt("https://127.0.0.1"), Status::Ok) << "failed handshakes leave nothing behind";
    ::unsetenv("SSL_CERT_FILE");
}

TEST(Server, KeepsEveryAnsweredWriteWhenItIsKilled) {
    constexpr int kWriters = 4;
    const TemporaryFolder folder;
    std::atomic<int> answered = 0;
    {
        // The writers are declared after the server, so the end of the block joins them before the
        // server goes, and the count is final when it is read.
        test::ServerProcess server(folder.Path());
        std::vector<std::jthread> writers;
        writers.reserve(kWriters);
        for (int i = 0; i < kWriters; ++i) {
            // Every writer has a route of its own but the same device id, so all four add to one
            // account and its balance counts their writes together.
            writers.emplace_back([&, ann = Caller(Caller::To(server.Url()), "ann")] {
                while (ann.Try(AddCurrency{{"GM", 1}}) == Status::Ok) {
                    // The increment gives each value to one thread, so exactly one sees 100 and
                    // stops the server, while the others are still writing. SIGKILL leaves the
                    // server no chance to finish anything; the loops end when Try no longer gets
                    // Ok.
                    if (++answered == 100) server.Stop(SIGKILL);
                }
            });
        }
    }
    ASSERT_GE(answered, 100);

    test::ServerProcess server(folder.Path());
    // A new account starts with 100 gems, which are no writes of this test.
    const int kept = Caller(Caller::To(server.Url()), "ann").Gems() - 100;
    // Each writer can have one write that was committed but whose answer was lost, so up to four
    // more than were answered may be kept. With 103 answered, 103 to 107 are right; 102 would be a
    // lost write.
    EXPECT_GE(kept, answered);
    EXPECT_LE(kept, answered + kWriters);
    EXPECT_EQ(server.Stop(SIGTERM), 0) << "a clean exit";
}

/// A backup, or the sqlite3 shell, opens the store and closes it again. Were the file free at its close, it would copy
/// the log into the file and delete it, while the server went on writing to the deleted log.
TEST(Server, KeepsWhatItAnsweredWhenAnotherProgramOpensTheStore) {
    const TemporaryFolder folder;
    const std::string file = (folder.Path() / "backend.sqlite").string();
    { const test::ServerProcess made(folder.Path()); }
    // Holds the last balance that the server answered, which is the promise to be checked after
    // the kill.
    int gems = 0;
    {
        test::ServerProcess server(folder.Path());
        const Caller ann(Caller::To(server.Url()), "ann");
        // Twenty writes before the outsider and twenty after it. The later ones would be lost if
        // the outsider had deleted the log on closing, as the server would still be writing to it.
        for (int i = 0; i < 20; ++i) gems = ann.Call(AddCurrency{{"GM", 1}}).balance;
        const std::string outsider = fmt::format("sqlite3 '{}' 'SELECT count(*) FROM sqlite_master' >/dev/null", file);
        ASSERT_EQ(std::system(outsider.c_str()), 0);
        for (int i = 0; i < 20; ++i) gems = ann.Call(AddCurrency{{"GM", 1}}).balance;
        // A kill keeps the server from copying the log into the file on its way out, so the next
        // start depends on the log that is on the disk.
        server.Stop(SIGKILL);
    }
    EXPECT_TRUE(std::filesystem::exists(file + "-wal"));
    EXPECT_TRUE(std::filesystem::exists(file + "-shm"));

    const test::ServerProcess server(folder.Path());
    // 100 gems at the start and 40 writes of one make 140.
    EXPECT_EQ(Caller(Caller::To(server.Url()), "ann").Gems(), gems);
}

TEST(Server, RefusesAFolderThatAnotherServerHas) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    // Kept outside the data folder, so that writing the report changes nothing in the folder under
    // dispute.
    const std::filesystem::path errors = elsewhere.Path() / "errors";
    const test::ServerProcess first(folder.Path());
    EXPECT_THROW(test::ServerProcess(folder.Path(), errors), std::runtime_error);
    // The report must name the folder, or whoever starts the second server could not tell which
    // one is taken.
    EXPECT_THAT(AsText(ReadFile(errors)), HasSubstr(folder.Path().string()));
    EXPECT_EQ(Caller(Caller::To(first.Url()), "ann").Gems(), 100) << "the first serves on";
}

/// Reading the whole store would hold up a start on a large one, so the server checks it beside its work.
TEST(Server, StartsOnAStoreDamagedPastItsHeaderAndRefusesWritesOnceItFindsTheDamageWithoutFloodingItsLog) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const std::filesystem::path errors = elsewhere.Path() / "errors";
    std::string ticket;
    {
        const test::ServerProcess server(folder.Path());
        // The ticket is taken while the store is whole, because a login is itself a write and is
        // refused once the damage is found.
        ticket = Caller(Caller::To(server.Url()), "ann").session.ticket;
    }
    // Done between two runs, when no server has the store open.
    test::Damage(folder.Path(), "items");

    const test::ServerProcess server(folder.Path(), errors);
    const Caller::Route route = Caller::To(server.Url());
    // Sends with the old ticket directly over the route and so without a new login, which a Caller
    // would make first.
    const auto send = [&](const auto& message) {
        return route({std::string(message.kOperation), ticket, Encode(message)});
    };
    Status written = Status::Ok;
    // The check runs beside the work, so the first writes may still succeed. 600 tries, a tenth of
    // a second apart, give it about a minute to find the damage.
    for (int tenth = 0; tenth < 600 && written == Status::Ok; ++tenth) {
        written = send(UpdateUserData{"Grade", "4"}).status;
        if (written == Status::Ok) std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(written, Status::ServiceUnavailable);
    const Response refused = send(UpdateUserData{"Grade", "5"});
    EXPECT_EQ(refused.status, Status::ServiceUnavailable);
    EXPECT_EQ(Failure::Of(refused, "update-user-data").code, RefusalCode::kStoreDamaged);
    EXPECT_EQ(send(GetUserData{}).status, Status::Ok) << "it reads on";

    std::vector<std::jthread> strangers;
    // Four threads with 100 logins each make 400 refused writes, enough to show a log line written
    // per refusal.
    for (int i = 0; i < 4; ++i) {
        strangers.emplace_back([&, i, own = Caller::To(server.Url())] {
            for (int login = 0; login < 100; ++login) {
                const Response answer = own({"login-custom", "", Encode(LoginCustom{fmt::format("{} {}", i, login)})});
                EXPECT_EQ(answer.status, Status::ServiceUnavailable);
            }
        });
    }
    // Joins the threads, so the report is read after the last refusal.
    strangers.clear();
    const std::string told(AsText(ReadFile(errors)));
    EXPECT_THAT(told, AllOf(HasSubstr("damaged"), HasSubstr("--repair --data-dir " + folder.Path().string())));
    // Two lines at most for more than 400 refusals, so the log tells of the damage and not of each
    // request that met it.
    EXPECT_LE(std::ranges::count(told, '\n'), 2) << told;
}

/// Runs the server with `arguments` until it ends, and returns its status and all that it printed.
std::pair<int, std::string> RunServer(const std::string& arguments, const std::filesystem::path& output) {
    // The output path is quoted here, but the arguments go to the shell as they are, so callers
    // must quote paths within them. Error output is sent after standard output into the same file.
    const std::string command =
        fmt::format("'{}' {} >'{}' 2>&1", (ProgramDirectory() / "plinth-server").string(), arguments, output.string());
    // This is the wait status as the system gives it: 0 for a clean exit, but not the bare exit
    // code otherwise. The call lasts as long as the server does, so it suits runs that are
    // expected to end.
    const int status = std::system(command.c_str());
    return {status, std::string(AsText(ReadFile(output)))};
}

TEST(Server, MakesANewStoreOfAllThatCanBeReadFromADamagedOneWhenAskedToRepairIt) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    constexpr int kPlayers = 40;
    // Each run makes as many new accounts as one address may.
    for (int player = 0; player < kPlayers; player += 20) {
        const test::ServerProcess server(folder.Path());
        for (int made = player; made < player + 20; ++made) {
            const Caller caller(Caller::To(server.Url()), fmt::format("player {}", made));
            // Gives each player an amount of its own, so that a balance lost or given to the wrong
            // player by the repair shows below.
            caller.Call(AddCurrency{{"GM", made}});
            caller.Call(UpdateUserData{"Grade", "4"});
        }
    }
    // The index that logins look players up by, and the only page of a table.
    test::Damage(folder.Path(), "sqlite_autoindex_players_2");
    test::Damage(folder.Path(), "user_data");

    const auto [status, told] =
        RunServer("--repair --data-dir '" + folder.Path().string() + "'", elsewhere.Path() / "out");
    EXPECT_EQ(status, 0) << told;
    // All 40 players are kept although their index is damaged, since an index can be made again
    // from its table. The user data had its one page damaged, so none of its rows can come back,
    // and the report has to say so.
    EXPECT_THAT(told,
                AllOf(HasSubstr("backend.sqlite.damaged-1"), HasSubstr(fmt::format("players: {} rows kept", kPlayers)),
                      HasSubstr("user_data: 0 rows kept; some could not be read"), HasSubstr("are lost")));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "backend.sqlite.damaged-1"));

    const test::ServerProcess server(folder.Path());
    for (int player = 0; player < kPlayers; ++player) {
        // Logging in by device looks the player up through the index that was damaged, so this
        // proves it was made anew. Player 39 must have 139 gems; a wrong row would show another
        // number.
        EXPECT_EQ(Caller(Caller::To(server.Url()), fmt::format("player {}", player)).Gems(), 100 + player) << player;
    }
    EXPECT_EQ(Caller(Caller::To(server.Url()), "newcomer").Gems(), 100);
}

TEST(Server, NamesTheFileOrAddressThatKeepsItFromStartingAndWhatToDo) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const std::filesystem::path errors = elsewhere.Path() / "errors";
    const std::string file = (folder.Path() / "backend.sqlite").string();
    const std::string start = "--listen 127.0.0.1:0 --data-dir '" + folder.Path().string() + "'";

    // 8192 letters are no SQLite database from the first byte on, as that format begins with a
    // fixed header.
    WriteFile(folder.Path() / "backend.sqlite", AsBytes(std::string(8192, 'x')));
    EXPECT_THAT(RunServer(start, errors).second, AllOf(HasSubstr(file), HasSubstr("Put back a copy")));
    // Removed so that the next cases are not stopped by this file first.
    std::filesystem::remove(file);

    {
        // Takes the lock that a running server would hold. It belongs to this open file and goes
        // with it at the end of the block.
        const Descriptor lock(::open((folder.Path() / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
        ASSERT_EQ(::flock(lock.Number(), LOCK_EX), 0);
        EXPECT_THAT(RunServer(start, errors).second,
                    AllOf(HasSubstr((folder.Path() / "lock").string()), HasSubstr("another program")));
    }
    { const test::ServerProcess made(folder.Path()); }
    {
        // The shell holds the store as its own until its input ends.
        std::FILE* shell = ::popen(fmt::format("sqlite3 '{}' >/dev/null", file).c_str(), "w");
        ASSERT_NE(shell, nullptr);
        const std::filesystem::path held = elsewhere.Path() / "held";
        // The shell works through its lines in order, so the marker file appears after the
        // exclusive transaction has begun. The flush below is needed because the pipe is buffered
        // and the shell would otherwise see nothing.
        fmt::print(shell, "PRAGMA locking_mode = EXCLUSIVE;\nBEGIN EXCLUSIVE;\n.system touch '{}'\n", held.string());
        std::fflush(shell);
        while (!std::filesystem::exists(held)) std::this_thread::yield();
        EXPECT_THAT(RunServer(start, errors).second, AllOf(HasSubstr(file), HasSubstr("held by another program")));
        ::pclose(shell);
    }

    const test::ServerProcess first(folder.Path());
    // The address of the running server, cut from its URL as in AddressOf.
    const std::string taken = first.Url().substr(first.Url().rfind('/') + 1);
    // A folder of its own, so that the address is the one thing in the way and not the lock of the
    // first folder.
    const TemporaryFolder other;
    EXPECT_THAT(RunServer("--listen " + taken + " --data-dir '" + other.Path().string() + "'", errors).second,
                AllOf(HasSubstr("Cannot listen on " + taken), HasSubstr("in use"), HasSubstr("--listen")));
}

/// Lets the process map only so much more private memory than it has now.
void AllowMoreMemory(pid_t process, std::optional<std::size_t> bytes) {
    // Linux gives the private memory of a process as a line such as "VmData:   100000 kB".
    std::ifstream status(fmt::format("/proc/{}/status", process));
    std::size_t kibibytes = 0;
    for (std::string line; std::getline(status, line);) {
        // The 7 characters cut off are the label; stoull passes over the blanks and stops at the
        // unit.
        if (line.starts_with("VmData:")) kibibytes = std::stoull(line.substr(7));
    }
    // Stays 0 if the line was not found. ASSERT leaves this function alone, and the test that
    // called it goes on.
    ASSERT_GT(kibibytes, 0U);
    // With 100,000 KiB in use and 40 MiB allowed, the limit is 102,400,000 + 41,943,040 =
    // 144,343,040 bytes. Without a number the limit is lifted.
    const rlim_t limit = bytes ? kibibytes * 1024 + *bytes : RLIM_INFINITY;
    // The first value is the limit in force, the second how far it may be raised. Leaving the
    // second open lets a later call lift the first again.
    const rlimit allowed{limit, RLIM_INFINITY};
    ASSERT_EQ(::prlimit(process, RLIMIT_DATA, &allowed, nullptr), 0);
}

TEST(Server, AnswersAnErrorWhenAPasswordCannotHaveItsMemory) {
    const TemporaryFolder folder;
    // The sanitizers' allocator would otherwise end the process rather than fail an allocation, as the system's does.
    ::setenv("ASAN_OPTIONS", "allocator_may_return_null=1", 1);
    // The child takes over the environment at its start, so the variable is set for just this long
    // and does not reach later processes.
    test::ServerProcess server(folder.Path());
    ::unsetenv("ASAN_OPTIONS");
    // Logs in before the memory is cut, so that the login itself cannot fail for want of it.
    const Caller ann(Caller::To(server.Url()), "ann");
    const std::string login = Encode(LoginPassword{"nobody", "open sesame"});

    // Room for a thread or two, but not for the 64 MiB of a hash.
    AllowMoreMemory(server.Process(), std::size_t{40} << 20);
    const Response starved = ann.Send("login-password", login);
    // The failed allocation must become an answer to this one request, not the end of the process.
    // The call after it shows that work which needs little memory goes on.
    EXPECT_EQ(starved.status, Status::InternalError);
    EXPECT_THAT(starved.body, HasSubstr("out of memory"));
    EXPECT_EQ(ann.Try(GetInventory{}), Status::Ok);

    AllowMoreMemory(server.Process(), std::nullopt);
    // No account has this name, so Unauthorized is the right answer, and it is reached here after
    // the hash that failed before.
    EXPECT_EQ(ann.Send("login-password", login).status, Status::Unauthorized) << "and it hashes again";
    EXPECT_EQ(server.Stop(SIGTERM), 0) << "a clean exit";
}

}  // namespace
}  // namespace plinth::online
