/*
 * Sends real requests through the curl transport to servers within the same process and checks
 * answers, faults and callbacks. A test sets its handlers on server, calls listen() for the
 * address and then mostly uses exchange(), which sends one request and polls until its callback
 * has run. Handlers run on the server's threads, while callbacks run on the test's own thread
 * inside poll(). Where a handler refers to a test's local variables, the order in which server and
 * variables end matters.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "platform/core/Context.h"
#include "platform/core/Handle.h"
#include "platform/net/CurlTransport.h"
#include "server/LocalHost.h"
#include "server/Secrets.h"
#include "support/backend/TestServer.h"

namespace purr::test {
namespace {

using testing::HasSubstr;

/// Runs a server on a free loopback port.
class Listening {
 public:
  // Binding comes before the thread starts, so the port is known as soon as the object exists. The
  // wait makes sure that the server really runs, since a stop() that came before that could be
  // lost.
  explicit Listening(httplib::Server& server)
      : _server(server),
        _port(server.bind_to_any_port("127.0.0.1")),
        _thread([this] { _server.listen_after_bind(); }) {
    while (!_server.is_running()) std::this_thread::yield();
  }
  // Ends the listening loop; the thread is joined right afterwards as the members are destroyed. A
  // handler that is still blocked would hold that up forever.
  ~Listening() { _server.stop(); }

  [[nodiscard]] std::string host() const { return "127.0.0.1:" + std::to_string(_port); }

 private:
  httplib::Server& _server;
  int _port;
  // Declared last so that it starts after the members it uses are set, and is joined before they
  // go.
  std::jthread _thread;
};

class CurlTransportTest : public testing::Test {
 protected:
  // Makes a transport for each request, so no connection carries over to the next one. The
  // callback may only come from poll(), never from within send(), which is checked before polling
  // starts.
  HttpResponse exchange(HttpRequest request, TransferLimits limits = {}, SocketRoute route = {}) {
    CurlTransport transport(limits, std::move(route));
    std::optional<HttpResponse> answer;
    transport.send(std::move(request), context, [&](HttpResponse response) { answer = std::move(response); });
    EXPECT_FALSE(answer) << "called back inside send";
    pollUntil(transport, [&] { return answer.has_value(); });
    return answer.value();
  }

  static void pollUntil(Transport& transport, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (; !done(); std::this_thread::sleep_for(1ms)) {
      // A failed ASSERT leaves only this function. The caller goes on, and exchange() then throws
      // when it asks for the value of the empty answer.
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      transport.poll();
    }
  }

  // Call it once the handlers are set, as requests are accepted from here on.
  [[nodiscard]] std::string listen() { return "http://" + listening.emplace(server).host(); }

  Context context;
  httplib::Server server;
  // Comes after server so that it is destroyed first and stops the server while that still exists.
  std::optional<Listening> listening;
};

TEST_F(CurlTransportTest, CarriesBodiesHeadersAndStatusesPastAProxySetting) {
  server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.status = 201;
    // A header that was not sent reads as empty. If the line break in "Evil" could start a header
    // of its own, an "s" would appear between the key and the body.
    response.body = request.get_header_value("Key") + request.get_header_value("Smuggled") + request.body;
  });
  const std::string url = listen();
  // The zero byte shows that lengths are used rather than terminators, and the two million bytes
  // need many reads and writes.
  const std::string body = std::string("a\0b", 3) + std::string(2'000'000, 'c');
  // No proxy answers at port 1, so the requests succeed only if the setting is ignored. Clearing
  // no_proxy rules out that the loopback address is merely exempt from it.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  setenv("no_proxy", "", 1);

  const HttpResponse echo = exchange(
      {url + "/echo", body, {{"Content-Type", "text/plain"}, {"Key", "k"}, {"Evil", "x\r\nSmuggled: s"}}});
  EXPECT_EQ(echo.status, 201);
  EXPECT_TRUE(echo.body == "k" + body);
  EXPECT_EQ(exchange({url + "/absent"}).status, 404);
}

TEST_F(CurlTransportTest, ARequestReachesANearServerThoughTheNextFrameIsLate) {
  std::promise<void> arrived;
  server.Post("/", [&](const httplib::Request&, httplib::Response&) { arrived.set_value(); });
  CurlTransport transport;
  // Nothing polls this transport, so send() alone has to get the request out.
  transport.send({listen() + "/", "body"}, context, [](const HttpResponse&) {});
  EXPECT_EQ(arrived.get_future().wait_for(10s), std::future_status::ready);
  // Stops the server before arrived goes out of scope, because the handler refers to it.
  listening.reset();
}

TEST_F(CurlTransportTest, WhatCannotBeFetchedEndsInAFault) {
  std::promise<void> release;
  server.Post("/silent", [&](const httplib::Request&, httplib::Response&) { release.get_future().wait(); });
  server.Get("/big",
             [](const httplib::Request&, httplib::Response& response) { response.body.assign(2000, 'x'); });
  server.Get("/away", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("file:///etc/passwd");
  });
  const std::string url = listen();

  // The empty body still makes this a POST, which the handler needs; a request without a body is a
  // GET.
  EXPECT_THAT(exchange({url + "/silent", ""}, {.time = 0.2s}).fault, HasSubstr("Timeout"));
  EXPECT_THAT(exchange({url + "/big"}, {.answerBytes = 1000}).fault, HasSubstr("too large"));
  // A file address, a redirect to one, a port where nobody listens and an empty address. None of
  // them has an HTTP status to give, so status stays 0 and fault says why.
  for (const std::string& address :
       std::vector<std::string>{"file:///etc/passwd", url + "/away", "http://127.0.0.1:1", ""}) {
    const HttpResponse response = exchange({address});
    EXPECT_EQ(response.status, 0) << address;
    EXPECT_NE(response.fault, "") << address;
  }
  // The silent handler still waits although its client gave up long ago. Without this release,
  // resetting listening would never return.
  release.set_value();
  listening.reset();
}

TEST_F(CurlTransportTest, TheOriginOfASocketFileIsReachedThroughItAndNoOtherIs) {
  namespace fs = std::filesystem;
  // The random part keeps runs that share the temporary folder apart.
  const fs::path root = fs::temp_directory_path() / ("purrvana-" + server::secrets::randomToken(8));
  fs::create_directories(root / "assets");
  std::ofstream(root / "assets" / "atlas.png") << "picture";
  server::ServerConfig config = TestServer::config();
  config.keepDataIn(root / "data");
  {
    // Lives in a block of its own so that the host has shut down before its files are removed.
    const server::LocalHost host(config,
                                 {.assetDirectory = root / "assets", .socketFile = root / "data" / "s"});
    const SocketRoute route{host.url(), host.socketFile()};

    const HttpResponse asset = exchange({host.assetUrl() + "/atlas.png"}, {}, route);
    EXPECT_EQ(asset.status, 200) << asset.fault;
    EXPECT_EQ(asset.body, "picture");
    // An error from the API counts as proof here: a 401 with its text can only come from the host,
    // so the route serves this path as well as the assets.
    const HttpResponse call = exchange({host.apiUrl() + "/scoreboard/top", "{}"}, {}, route);
    EXPECT_EQ(call.status, 401) << call.fault;
    EXPECT_THAT(call.body, HasSubstr("not signed"));
    // Nothing listens at that port, so only the file could have answered.
    for (const char* other : {"http://localhost:1/assets/atlas.png", "http://localhost.x/assets/atlas.png"})
      EXPECT_EQ(exchange({other}, {.time = 2s}, route).status, 0) << other;
  }
  fs::remove_all(root);
}

TEST_F(CurlTransportTest, RefusesASelfSignedCertificate) {
  const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  const Handle<X509, X509_free> certificate(X509_new());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer and subject are the same and the certificate is signed with its own key, so no known
  // authority vouches for it. It is valid from now for 3600 seconds, which leaves its dates no
  // part in the refusal.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer impostor(certificate.get(), key.get());
  const Listening secure(impostor);

  const HttpResponse response = exchange({"https://" + secure.host()});
  EXPECT_EQ(response.status, 0);
  // untrusted tells a refused certificate from other failures that also end with status 0.
  EXPECT_TRUE(response.untrusted) << response.fault;
}

TEST_F(CurlTransportTest, APostIsSeenThroughThoughItsOwnerHasGoneAndCallbacksMaySend) {
  // Atomic because the server's thread counts while the test's thread reads.
  std::atomic<int> posts = 0;
  server.Post("/count", [&](const httplib::Request&, httplib::Response&) { ++posts; });
  const HttpRequest post{listen() + "/count", "x"};
  CurlTransport transport;
  Owner gone;
  int answers = 0;

  // Disposing the owner drops the callback but not the request, which still has to be counted by
  // the server.
  transport.send(post, gone, [](const HttpResponse&) { ADD_FAILURE(); });
  gone.dispose();
  transport.send(post, context, [&](const HttpResponse&) {
    transport.send(post, context, [&](const HttpResponse&) { ++answers; });
  });
  // The three posts are the one of the disposed owner, the one of the context and the one sent
  // from inside that one's callback.
  pollUntil(transport, [&] { return posts == 3 && answers > 0; });
  // One more poll gives a callback that would run twice the chance to show up.
  transport.poll();
  EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace purr::test
