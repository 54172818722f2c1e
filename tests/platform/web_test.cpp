#include <gmock/gmock.h>

#include "support/http_server.h"
#include "support/test_services.h"

namespace vantorels::platform {
namespace {

using Reply = std::optional<std::string>;
using Progress = std::pair<std::size_t, std::size_t>;

struct WebTest : testing::Test {
    test::TempFolder folder;
    test::HttpServer server;
    std::unique_ptr<Web> web = makeCurlWeb();
    const std::string body = std::string(100'000, 'a') + std::string(100'000, '\0');

    Reply fetch(const std::string& url, std::size_t mostBytes = 1 << 20) {
        std::vector<Reply> replies;
        const auto transfer =
            web->get({.url = url, .mostBytes = mostBytes, .done = [&](Reply reply) { replies.push_back(reply); }});
        EXPECT_TRUE(replies.empty());
        EXPECT_TRUE(test::pollUntilIdle(*web));
        EXPECT_EQ(replies.size(), 1u);
        return replies.at(0);
    }
};

TEST_F(WebTest, FetchesFromAServerAndFromAFolder) {
    server.serve("/Holvane 3", body);
    server.redirect("/moved", "/Holvane%203");
    EXPECT_EQ(fetch(server.address() + "/Holvane 3?12", body.size()), body);
    EXPECT_THAT(server.requests(), testing::ElementsAre("/Holvane%203?12"));
    EXPECT_EQ(fetch(server.address() + "/moved"), body);

    folder.write("50% é #?/Holvane 3", body);
    EXPECT_EQ(fetch(fileAddress(folder.path() / "50% é #?") + "/Holvane 3?12"), body);
}

TEST_F(WebTest, EveryFailureGivesNothing) {
    const std::string secret = fileAddress(folder.write("secret", body));
    server.fail("/broken", 500);
    server.fail("/unmodified", 304);
    server.cutHalfWay("/cut", body);
    server.redirect("/loop", "/loop");
    server.redirect("/local", secret);
    server.serve("/long", body);
    for (const char* path : {"/missing", "/broken", "/unmodified", "/cut", "/loop", "/local"})
        EXPECT_FALSE(fetch(server.address() + path)) << path;
    for (const std::string& url : {server.address() + "/long", secret}) EXPECT_FALSE(fetch(url, body.size() - 1));

    const std::string nobodyListens = test::HttpServer().address();
    const std::string otherProtocol = "gopher" + server.address().substr(4);
    for (const std::string& url : {secret + "-not", nobodyListens, otherProtocol, std::string()})
        EXPECT_FALSE(fetch(url)) << url;
}

TEST_F(WebTest, AReplyThatStallsForGoodFails) {
    web = makeCurlWeb(std::chrono::seconds(1));
    server.stall("/dead", "a");
    EXPECT_FALSE(fetch(server.address() + "/dead"));
}

TEST_F(WebTest, AStalledReplyShowsItsProgressAndHoldsNothingUp) {
    server.stall("/slow", body);
    server.serve("/quick", "quick");
    Progress progress;
    Reply slow;
    Reply quick;
    const auto first = web->get({.url = server.address() + "/slow",
                                 .progress =
                                     [&](std::size_t loaded, std::size_t total) {
                                         progress = {loaded, total};
                                     },
                                 .done = [&](Reply reply) { slow = reply; }});
    const auto second = web->get({.url = server.address() + "/quick", .done = [&](Reply reply) { quick = reply; }});
    ASSERT_TRUE(test::pollUntil(*web, [&] { return quick && progress == Progress(100'000, 200'000); }));
    EXPECT_TRUE(web->busy());

    server.release();
    ASSERT_TRUE(test::pollUntilIdle(*web));
    EXPECT_EQ(progress, Progress(200'000, 200'000));
    EXPECT_EQ(slow, body);
}

TEST_F(WebTest, ACallbackMayAbandonAndStartRequests) {
    const std::string url = fileAddress(folder.write("file", body));
    const auto unexpected = [](Reply) { ADD_FAILURE() << "an abandoned request has called back"; };
    std::unique_ptr<Web::Transfer> own;
    std::unique_ptr<Web::Transfer> other;
    Reply retried;
    const auto startAgain = [&](std::size_t, std::size_t) {
        other.reset();
        own = web->get({.url = url, .done = [&](Reply reply) { retried = reply; }});
    };
    own = web->get({.url = url, .progress = startAgain, .done = unexpected});
    other = web->get({.url = url, .done = unexpected});
    ASSERT_TRUE(test::pollUntilIdle(*web));
    EXPECT_EQ(retried, body);

    // A transfer may even outlive the service.
    other = web->get({.url = server.address(), .done = unexpected});
    web.reset();
}

}  // namespace
}  // namespace vantorels::platform
