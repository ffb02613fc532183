/*
 * Checks how a launch decides, from what the network says, whether to ask for consent. The game
 * first sends a probe and, if that succeeds, asks a geolocation service for the country. The first
 * fixture swaps in a network that runs on the game's clock, which makes addresses and long waits
 * exact and quick to test. The second sends real requests to a server on this machine to cover odd
 * replies, refusals and silence. Both put their client and addresses into the container in
 * OnComposed, before the launch goes on, and both must keep polling the client or no request ever
 * ends.
 */
#include <latch>

#include "core/profile/user_profile.h"
#include "engine/base/error.h"
#include "services/ads/ads_service.h"
#include "services/consent/gdpr_module_config.h"
#include "services/consent/network_checks.h"
#include "support/services_test.h"
#include "support/serving.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

// A network on the game's clock. An address answers after its delay, or never if it has no
// answer; a request that waits for longer than its time-out fails, as the real client's do.
class ClockedHttpClient final : public HttpClient {
 public:
  struct Answer {
    double delay;  // Seconds.
    std::string body;
  };

  explicit ClockedHttpClient(HeadlessGame& game) : _game(game) {}

  // Nothing is answered here: the request is parked with its start time, and the returned task
  // ends in a later Poll.
  Task<std::string> Get(const HttpRequest& request) override {
    requests.push_back(request);
    return _waiting.emplace_back(request, Now(), TaskSource<std::string>()).source.GetTask();
  }

  // Works in two passes. Requests that are answered or out of time are first moved out of the
  // waiting list, and only then completed or failed. Ending a task may resume code that calls Get,
  // which appends to _waiting; doing that inside erase_if would change the vector while it is
  // being walked.
  void Poll() override {
    std::vector<Waiting> due;
    std::erase_if(_waiting, [&](Waiting& each) {
      const double waited = Now() - each.since;
      const auto answer = answers.find(each.request.url);
      // Points into the map, whose elements stay where they are when others are added. The answer
      // is looked up at every poll, so a test may set it after the request was made.
      each.answer =
          answer != answers.end() && waited >= answer->second.delay ? &answer->second : nullptr;
      // An answer that is ready wins over a time-out reached in the same poll. With a delay of 4.9
      // and a time-out of 5, the request stays here until 4.9 seconds and then succeeds.
      if (!each.answer && waited < each.request.timeout) return false;
      due.push_back(std::move(each));
      return true;
    });
    for (const Waiting& each : due) {
      if (each.answer) {
        each.source.Complete(each.answer->body);
      } else {
        each.source.Fail(std::make_exception_ptr(Error("{} timed out", each.request.url)));
      }
    }
  }

  std::map<std::string, Answer> answers;
  std::vector<HttpRequest> requests;

 private:
  struct Waiting {
    HttpRequest request;
    double since;
    TaskSource<std::string> source;
    // Still null in a request that is due means that it timed out.
    const Answer* answer = nullptr;
  };

  // A shutdown makes a new platform, whose clock carries on.
  double Now() const { return _game.GetPlatform().clock.Uptime(); }

  HeadlessGame& _game;
  std::vector<Waiting> _waiting;
};

class ConsentOverTheNetworkTest : public ServicesTest {
 protected:
  static constexpr char kProbe[] = "https://probe.example/generate_204";

  // Launches with a probe that answers at once, the geolocation service at `host`, and `network`.
  void LaunchAskingAt(const std::string& host) {
    // Lasts only for this call, so a test that launches again doesn't pile up settings, and the
    // captured `host` is still alive whenever the callback runs.
    const Subscription settings = game.OnComposed.Subscribe([&](Container& app) {
      app.BindInstance<HttpClient>(network);
      app.Resolve<GdprModuleConfig>().probeUrls.standard = kProbe;
      app.Resolve<GdprModuleConfig>().geolocationHost = host;
    });
    game.Launch();
  }

  ClockedHttpClient network{game};

 private:
  // Declared after `network`, so it is destroyed first and no frame can poll a network that is
  // gone.
  Subscription _polling = game.BeforeFrame.Subscribe([this] { network.Poll(); });
};

TEST_F(ConsentOverTheNetworkTest, TheCountryIsAskedOverHttpsAndPlainHttpReachesOnlyThisMachine) {
  network.answers[kProbe] = {0, ""};
  // Plain http is expected only for a literal loopback address, with or without a port. The names
  // that merely begin with one, such as 127.0.0.1.geo.example, belong to other hosts and must get
  // https.
  for (const auto& [host, url] : std::map<std::string, std::string>{
           {"geo.example", "https://geo.example/json/"},
           {"geo.example:8443", "https://geo.example:8443/json/"},
           {"127.0.0.1.geo.example", "https://127.0.0.1.geo.example/json/"},
           {"127.0.0.1:8080", "http://127.0.0.1:8080/json/"},
           {"127.1.2.3", "http://127.1.2.3/json/"},
           {"[::1]:8080", "http://[::1]:8080/json/"},
           {"[::1].geo.example", "https://[::1].geo.example/json/"}}) {
    game.Shutdown();
    // Makes the count start afresh for each host: request 0 is the probe and request 1 the
    // country.
    network.requests.clear();
    network.answers[url] = {0, R"({"country": "US"})"};
    LaunchAskingAt(host);
    game.WaitUntil([this] { return IsLoaded(); }, 1, host);
    ASSERT_EQ(network.requests.size(), 2u);
    EXPECT_EQ(network.requests[1].url, url);
  }
}

TEST_F(ConsentOverTheNetworkTest, TheWorstNetworkHoldsTheLoadingBackForAboutEightSeconds) {
  // The probe answers just inside its five seconds, and the geolocation address has no answer at
  // all, so both steps take about as long as they can.
  network.answers[kProbe] = {4.9, ""};
  const double start = game.GetPlatform().clock.Uptime();
  LaunchAskingAt("geo.example");
  game.WaitUntil([this] { return IsLoaded(); }, 12, "the scene");

  const double waited = game.GetPlatform().clock.Uptime() - start;
  // With a country time-out of 3 seconds the floor is 4.9 + 3 = 7.9, which leaves 0.6 for the
  // frames and the loading itself.
  EXPECT_GT(waited, 4.9 + kCountryCheckTimeout);
  EXPECT_LT(waited, 8.5);
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(testing::HasSubstr("timed out")));
  // A country that can't be learned doesn't hold the player up: the ads start without a question.
  EXPECT_TRUE(game.Get<IAdsService>().IsRewardedReady());
}

// The real client. It notes each time-out, and cuts short the request to `slowUrl`.
class ImpatientClient final : public HttpClient {
 public:
  Task<std::string> Get(const HttpRequest& request) override {
    // Noted before the request is shortened, so the test sees the time-out the game chose and not
    // the 0.05 seconds used to keep the test fast.
    timeouts.push_back(request.timeout);
    HttpRequest sent = request;
    if (sent.url == slowUrl) sent.timeout = 0.05;
    return _client.Get(sent);
  }

  void Poll() override { _client.Poll(); }

  std::string slowUrl;
  std::vector<double> timeouts;

 private:
  CurlHttpClient _client;
};

// One row of the table: `probe` is a path on the test's server, and `country` names a reply in
// SetUp. A name that isn't listed there, such as "slow", gets no reply while the test runs.
struct NetworkCase {
  const char* probe;
  const char* country;  // What the geolocation service says.
  bool asks;
  // How many errors the launch should log.
  std::size_t errors;
};

// GoogleTest finds this by the argument's namespace and uses it to print the case.
void PrintTo(const NetworkCase& each, std::ostream* out) { *out << each.probe << each.country; }

class ConsentNetworkTest : public ServicesTest, public testing::WithParamInterface<NetworkCase> {
 protected:
  void SetUp() override {
    // Keeps libcurl from sending these local requests through a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", true);
    // Closes each connection after one request, so an idle one doesn't occupy a server thread.
    _server.set_keep_alive_max_count(1);
    Answer("/generate_204", 204, "");
    Answer("/refused", 429, "");
    _server.Get("/slow", [this](const auto&, auto&) { _testIsOver.wait(); });
    // Several bodies are chosen to single out one cause. "refused" carries a listed country, so
    // only its status can make it fail, and "huge" is valid JSON followed by 1,048,576 spaces, so
    // only its size can.
    const std::map<std::string, std::pair<int, std::string>> countries{
        {"listed", {200, R"({"country": "DE", "postal": null, "in_eu": true})"}},
        {"unlisted", {200, R"({"country": "US"})"}},
        {"lower-case", {200, R"({"country": "de"})"}},
        {"no-country", {200, R"({"error": true})"}},
        {"refused", {429, R"({"country": "DE"})"}},
        {"garbage", {200, "<html>\xff"}},
        {"huge", {200, R"({"country": "DE"})" + std::string(1 << 20, ' ')}}};
    if (const auto country = countries.find(GetParam().country); country != countries.end()) {
      Answer("/json/", country->second.first, country->second.second);
    } else {
      _server.Get("/json/", [this](const auto&, auto&) { _testIsOver.wait(); });
    }
    // Comes last, so that every handler is in place before the server takes requests.
    _serving.emplace(_server);
  }

  void TearDown() override {
    // Must come before the members are destroyed: a handler still waiting on the latch would hold
    // its server thread and keep the server from finishing.
    _testIsOver.count_down();
    ServicesTest::TearDown();
  }

  std::string Host() const { return fmt::format("127.0.0.1:{}", _serving->port); }
  std::string Url(const char* path) const { return fmt::format("http://{}{}", Host(), path); }

  ImpatientClient client;

 private:
  void Answer(const char* path, int status, std::string body) {
    _server.Get(path, [status, body](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, "application/json");
    });
  }

  // Declared before the server, and so destroyed after it, because the handlers wait on it.
  std::latch _testIsOver{1};
  httplib::Server _server;
  std::optional<Serving> _serving;
};

TEST_P(ConsentNetworkTest, DecidesWhetherToAsk) {
  const Subscription loopback = game.OnComposed.Subscribe([this](Container& app) {
    app.BindInstance<HttpClient>(client);
    app.Resolve<GdprModuleConfig>().probeUrls.standard = Url(GetParam().probe);
    app.Resolve<GdprModuleConfig>().geolocationHost = Host();
  });
  // Only one request per case is cut short: the probe if that is the silent one, otherwise the
  // country's.
  client.slowUrl = GetParam().probe == std::string("/slow") ? Url("/slow") : Url("/json/");
  game.Launch();
  // The real client answers in real time and nothing else polls it, so the loop polls and steps by
  // hand until the game has either asked or loaded.
  while (!IsAskingForConsent() && !IsLoaded()) {
    client.Poll();
    game.Step();
  }

  EXPECT_EQ(IsAskingForConsent(), GetParam().asks);
  EXPECT_EQ(game.Get<IAdsService>().IsRewardedReady(), !GetParam().asks);
  EXPECT_FALSE(game.Get<UserProfile>().GdprAccepted());
  EXPECT_EQ(std::exchange(log.errors, {}).size(), GetParam().errors);
  // Only the 204 reply counts as being online. Then the probe's 5 seconds are followed by the
  // country's 3; after any other probe the country isn't requested at all.
  const bool online = GetParam().probe == std::string("/generate_204");
  EXPECT_EQ(client.timeouts, (online ? std::vector<double>{5, 3} : std::vector<double>{5}));
}

// The two failures lead opposite ways. A failed probe asks for consent and logs nothing, while a
// failed country request logs one error and doesn't ask. A reply that is readable but has no
// country, or has it in lower case, doesn't ask and isn't an error.
INSTANTIATE_TEST_SUITE_P(Loopback, ConsentNetworkTest,
                         testing::Values(NetworkCase{"/generate_204", "listed", true, 0},
                                         NetworkCase{"/generate_204", "unlisted", false, 0},
                                         NetworkCase{"/generate_204", "lower-case", false, 0},
                                         NetworkCase{"/generate_204", "no-country", false, 0},
                                         NetworkCase{"/generate_204", "slow", false, 1},
                                         NetworkCase{"/generate_204", "refused", false, 1},
                                         NetworkCase{"/generate_204", "garbage", false, 1},
                                         NetworkCase{"/generate_204", "huge", false, 1},
                                         NetworkCase{"/slow", "unlisted", true, 0},
                                         NetworkCase{"/refused", "unlisted", true, 0}));

}  // namespace
}  // namespace smithereens
