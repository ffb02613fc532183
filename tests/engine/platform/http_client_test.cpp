/*
 * Runs the curl client against a plain HTTP server in the test's own process, reached over the
 * loopback address. A request only starts with Get; it goes on as the test polls the client, and
 * its text or its error comes out of the finished task. The routes echo a header, answer with no
 * body or redirect, which is enough to tell from the answer alone what the client sent and
 * followed.
 */
#include "engine/platform/device/http_client.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <thread>

#include "engine/base/error.h"
#include "support/serving.h"

namespace smithereens {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The certificate is signed with its own key, so no authority stands behind it. The server's TLS
// context takes its own references to both, which lets these be freed on return.
std::unique_ptr<httplib::SSLServer> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so it has to come last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

class HttpClientTest : public testing::Test {
 protected:
  void SetUp() override {
    using httplib::Request, httplib::Response;
    // Without this, a proxy named in the environment would be asked for the loopback address.
    setenv("no_proxy", "127.0.0.1", true);
    server.set_keep_alive_max_count(1);
    server.Get("/agent", [](const Request& in, Response& out) {
      out.set_content(in.get_header_value("User-Agent"), "text/plain");
    });
    server.Get("/empty", [](const Request&, Response& out) { out.status = 204; });
    server.Get("/to", [](const Request& in, Response& out) {
      out.set_redirect(in.get_param_value("url"));
    });
    serving.emplace(server);
  }

  std::string Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", serving->port, path);
  }

  std::string Fetch(const HttpRequest& request) {
    // Nothing else polls the client, so waiting on the task without the loop would hang.
    Task<std::string> task = client.Get(request);
    while (!task.IsDone()) client.Poll();
    return task.Result();
  }

  // Destroyed from the bottom up: the client first, and the server only after what serves it.
  httplib::Server server;
  std::optional<Serving> serving;
  CurlHttpClient client;
};

TEST_F(HttpClientTest, SendsHeadersAndFollowsRedirects) {
  const HttpRequest request{.url = Url("/to?url=/agent"), .headers = {{"User-Agent", "Sticks"}}};
  EXPECT_EQ(Fetch(request), "Sticks");
  EXPECT_EQ(Fetch({.url = Url("/empty")}), "");
}

TEST_F(HttpClientTest, FailsWithTheReason) {
  httplib::Server deaf;  // It takes connections and never answers.
  // The port listens, so connecting succeeds and only the 0.02 limit ends the wait.
  const std::string silent = fmt::format("http://127.0.0.1:{}", deaf.bind_to_any_port("127.0.0.1"));
  // The echoed "12345" is five bytes against a limit of 4. The file URL is tried directly and as a
  // redirect's target, since a check of the first URL alone would let the second through.
  const std::pair<HttpRequest, const char*> cases[] = {
      {{.url = Url("/missing")}, "status 404"},
      {{.url = silent, .timeout = 0.02}, "Timeout"},
      {{.url = Url("/agent"), .headers = {{"User-Agent", "12345"}}, .maxSize = 4}, "exceeds 4"},
      {{.url = Url("/agent"), .headers = {{"A", "b\r\nC: d"}}}, "line break"},
      {{.url = "file:///etc/hostname"}, "Unsupported protocol"},
      {{.url = Url("/to?url=file:///etc/hostname")}, "Unsupported protocol"},
      {{.url = ""}, "URL"},
  };
  for (const auto& [request, reason] : cases) {
    EXPECT_THAT([&] { Fetch(request); }, ThrowsMessage<Error>(HasSubstr(reason))) << request.url;
  }
  EXPECT_THAT([&] { Fetch({.url = Url("/missing?key=secret")}); },
              ThrowsMessage<Error>(Not(HasSubstr("secret"))));
}

TEST_F(HttpClientTest, RefusesACertificateThatNobodyVouchesFor) {
  const auto impostor = SelfSignedServer();
  const Serving secure(*impostor);
  EXPECT_THAT([&] { Fetch({.url = fmt::format("https://127.0.0.1:{}/", secure.port)}); },
              ThrowsMessage<Error>(HasSubstr("certificate")));
}

TEST_F(HttpClientTest, ADroppedRequestDoesNotDisturbTheNext) {
  {
    // The task is destroyed at the end of the block, with its request perhaps still under way.
    const Task<std::string> dropped = client.Get({.url = Url("/agent")});
    client.Poll();
  }
  EXPECT_EQ(Fetch({.url = Url("/empty")}), "");
}

}  // namespace
}  // namespace smithereens
