#include "GuiTestSupport.h"
#include "LocalHttpServer.h"
#include "config/MakerServers.h"

namespace {

// The real HTTP seam against the server inside the test; a proxy from the
// environment must not take the requests elsewhere.
class HttpSeam : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Puts the platform seams back before each test, so what another test set in them does not
        // carry over.
        Platform::ResetSeams();
        ASSERT_TRUE(server.IsListening());
    }

    std::string Url(const std::string& path) const { return server.Base() + path; }

    // Both spellings are set, because HTTP clients differ in which one they read.
    ScopedEnv noProxy{"no_proxy", "127.0.0.1"};
    ScopedEnv noProxyUpper{"NO_PROXY", "127.0.0.1"};
    LocalHttpServer server;
};

}  // namespace

TEST_F(HttpSeam, AnyStatusIsAnAnswerWithItsPage)
{
    // The limit decides the outcome: a body of exactly kMaxHttpBody bytes is an answer, and one
    // byte more is not, whether or not the reply states its length.
    const std::string atCap(Platform::kMaxHttpBody, 'x');
    const std::string overCap(Platform::kMaxHttpBody + 1, 'x');
    struct Case
    {
        const char* what;
        LocalHttpServer::Reply reply;
        bool answered;
    };
    const Case cases[] = {
        {"a draw document", {200, "<datum>05.01.2011</datum>\r\n<tag>Mittwoch</tag>", {}, true}, true},
        {"an error page", {404, "<html><body>Nicht gefunden</body></html>", {}, true}, true},
        {"a server error page", {500, "<html>Fehler</html>", {}, true}, true},
        {"an empty answer", {200, "", {}, true}, true},
        {"a body of exactly the limit", {200, atCap, {}, true}, true},
        {"a body over the limit", {200, overCap, {}, true}, false},
        {"a body over the limit without a length", {200, overCap, {}, false}, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own path (/doc1.xml, /doc2.xml, …), so the n-th case must leave
        // exactly n requests, with no retries.
        const std::string path = "/doc" + std::to_string(++n) + ".xml";
        server.Serve(path, c.reply);
        // The body starts as "alt", so a failed call must be seen to clear it rather than leave it
        // unchanged.
        std::string body = "alt";
        EXPECT_EQ(Platform::HttpGet(Url(path), body), c.answered) << c.what;
        // A refused reply leaves an empty body, not a cut one.
        EXPECT_EQ(body, c.answered ? c.reply.body : std::string()) << c.what;

        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), static_cast<std::size_t>(n)) << c.what;
        const auto& r = requests.back();
        EXPECT_EQ(r.line, "GET " + path + " HTTP/1.1") << c.what;
        EXPECT_EQ(r.headers.count("host") ? r.headers.at("host") : "",
                  "127.0.0.1:" + std::to_string(server.Port()));
        EXPECT_EQ(r.headers.count("user-agent") ? r.headers.at("user-agent") : "", "KAVO");
    }
}

TEST_F(HttpSeam, NoServerIsNoAnswer)
{
    // A port that is bound but takes no connections refuses them.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The socket is bound but never listens, so the port stays taken and a connection to it is
    // refused until close.
    socklen_t len = sizeof addr;
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);

    std::string body = "alt";
    EXPECT_FALSE(Platform::HttpGet(
        "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/acache_wed.xml", body));
    EXPECT_EQ(body, "");
    close(fd);
}

TEST_F(HttpSeam, RedirectsAreFollowedOverHttpOnly)
{
    server.Serve("/neu.xml", {200, "<zahl1>7</zahl1>", {}, true});
    // A relative Location is resolved against the server that sent the redirect.
    server.Serve("/relativ", {302, "weiter", "Location: /neu.xml\r\n", true});
    server.Serve("/absolut", {301, "weiter", "Location: " + Url("/neu.xml") + "\r\n", true});
    // A file: target is not followed, so /datei leaves no second request in the log.
    server.Serve("/datei", {302, "weiter", "Location: file:///etc/passwd\r\n", true});

    std::string body;
    EXPECT_TRUE(Platform::HttpGet(Url("/relativ"), body));
    EXPECT_EQ(body, "<zahl1>7</zahl1>") << "the page redirected to, not the redirect's own body";
    EXPECT_TRUE(Platform::HttpGet(Url("/absolut"), body));
    EXPECT_EQ(body, "<zahl1>7</zahl1>");
    EXPECT_FALSE(Platform::HttpGet(Url("/datei"), body)) << "a redirect to a file is no answer";
    EXPECT_EQ(body, "");

    std::vector<std::string> lines;
    for (const auto& r : server.Requests())
        lines.push_back(r.line);
    // Each followed redirect shows as two requests in order: the redirect, then /neu.xml.
    EXPECT_EQ(lines, (std::vector<std::string>{"GET /relativ HTTP/1.1", "GET /neu.xml HTTP/1.1",
                                               "GET /absolut HTTP/1.1", "GET /neu.xml HTTP/1.1",
                                               "GET /datei HTTP/1.1"}));
}

TEST_F(HttpSeam, EnvironmentPointsBothServersElsewhere)
{
    // With the trailing slash on the base, the request line still reads "/acache_sat.xml", so the
    // two parts are joined without a doubled slash.
    ScopedEnv draw(MakerServers::kDrawServerVar, server.Base() + "/");
    // The "/spiegel" part of the variable stays in front of every home-server path.
    ScopedEnv home(MakerServers::kHomeServerVar, server.Base() + "/spiegel");
    server.Serve("/acache_sat.xml", {200, "<datum>08.01.11</datum>", {}, true});
    server.Serve("/spiegel/archiv/2011/05.01.2011.xml", {200, "<datum>05.01.2011</datum>", {}, true});

    std::string body;
    EXPECT_TRUE(Platform::HttpGet(MakerServers::DrawServerAddress("/acache_sat.xml"), body));
    EXPECT_EQ(body, "<datum>08.01.11</datum>");
    EXPECT_TRUE(Platform::HttpGet(MakerServers::HomeServerAddress("/archiv/2011/05.01.2011.xml"), body));
    EXPECT_EQ(body, "<datum>05.01.2011</datum>");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].line, "GET /acache_sat.xml HTTP/1.1");
    EXPECT_EQ(requests[1].line, "GET /spiegel/archiv/2011/05.01.2011.xml HTTP/1.1");
}
