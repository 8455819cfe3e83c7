/*
 * Runs HTTP requests against a small server on the loopback address, with client and server
 * advanced in turn by the test itself. A request is created with its callback, given headers, data
 * or limits, and sent; it then completes during later scheduler frames, where the callback stores
 * the result for the test to inspect. Tests either install a handler that answers on arrival or
 * leave exchanges waiting and answer them by hand. Covered are raw and multipart bodies, failures,
 * size bounds, chained requests and stalled downloads.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Director.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpService.h"
#include "support/hall/LoopbackHttpServer.h"
#include "support/MultipartBody.h"
#include "support/PollUntil.h"
#include "support/TempDir.h"
#include "platform/base/LogCapture.h"

using pf::HttpRequest;
using pf::HttpService;
using testsupport::LoopbackHttpServer;
using testsupport::LogCapture;
using testsupport::pollUntil;

namespace {

class HttpRequestTest : public ::testing::Test {
 protected:
  // The service is reset before the director, whose scheduler moves its transfers on. Both are
  // shared by the whole program, so leftovers would reach the next test.
  void TearDown() override {
    HttpService::reset();
    pf::Director::reset();
  }
  // Transfers move on with the frames of the director's scheduler.
  void step() {
    server.poll();
    pf::Director::getInstance().getScheduler().update(0.016f);
  }
  std::string url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(server.port()) + path; }

  LoopbackHttpServer server;
};

TEST_F(HttpRequestTest, PostsBytesWithHeadersAndReadsTheRawAnswer) {
  // The explicit length keeps the leading zero byte, at which a plain literal would end.
  std::string binary("\x00\x01\xff", 3);
  server.setHandler([&](LoopbackHttpServer& s, LoopbackHttpServer::Exchange& e) {
    // Echoes the body with one more zero byte, so a result cut at a zero byte in either direction
    // would not match.
    s.answer(e.id, 200, e.body + std::string("\x00", 1));
  });
  std::shared_ptr<HttpRequest> finished;
  auto request = HttpRequest::create(HttpRequest::Method::Post, url("/pb?sign=abc"),
                                     [&](const std::shared_ptr<HttpRequest>& r) { finished = r; });
  request->setRequestHeader("Content-type", "application/octet-stream");
  request->setRequestData(binary);
  request->setUserData(7);
  ASSERT_TRUE(request->send());
  request.reset();  // the service keeps it alive until it completes

  ASSERT_TRUE(pollUntil([&] { return finished != nullptr; }, [&] { step(); }));
  EXPECT_EQ(finished->getReadyState(), HttpRequest::kDone);
  EXPECT_EQ(finished->getStatusCode(), 200);
  EXPECT_EQ(finished->getResponseData(), binary + std::string("\x00", 1));
  // any_cast throws if the stored type is not int, so this checks the type along with the value.
  EXPECT_EQ(std::any_cast<int>(finished->getUserData()), 7);
  const auto& seen = server.exchanges().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.path, "/pb");
  EXPECT_EQ(seen.query.at("sign"), "abc");
  // The server's header map is keyed in lower case, although the request set "Content-type".
  EXPECT_EQ(seen.headers.at("content-type"), "application/octet-stream");
  EXPECT_EQ(seen.body, binary);
  EXPECT_EQ(HttpService::getInstance().activeCount(), 0u);
  EXPECT_EQ(pf::Director::getInstance().getScheduler().getTimerCount(), 0u);  // idle: no polling
}

TEST_F(HttpRequestTest, AnswersInAnyOrderReachTheirOwnRequests) {
  std::vector<std::string> order;
  // Keeps no handle to the request. The name logged on completion comes from the request's own
  // URL, so an answer delivered to the wrong request would show as a pair like "a=/b".
  auto make = [&](const std::string& name) {
    auto r = HttpRequest::create(HttpRequest::Method::Get, url("/" + name),
                                 [&order](const std::shared_ptr<HttpRequest>& done) {
                                   order.push_back(done->getUrl().substr(done->getUrl().rfind('/') + 1) + "=" +
                                                   done->getResponseData());
                                 });
    r->send();
  };
  make("a");
  make("b");
  // No handler is installed, so both exchanges stay open until answered below, which proves that
  // they were under way together.
  ASSERT_TRUE(pollUntil([&] { return server.waiting().size() == 2; }, [&] { step(); }));
  for (const char* path : {"/b", "/a"}) {
    for (int id : server.waiting()) {
      if (server.exchange(id)->path == path) server.answer(id, 200, path);
    }
    std::size_t before = order.size();
    // Waits for this completion before the next answer goes out; otherwise both could finish in
    // one frame and the order would prove nothing.
    ASSERT_TRUE(pollUntil([&] { return order.size() == before + 1; }, [&] { step(); }));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"b=/b", "a=/a"}));
}

TEST_F(HttpRequestTest, FailuresCompleteWithStatusZeroOrTheServersStatus) {
  server.setHandler([](LoopbackHttpServer& s, LoopbackHttpServer::Exchange& e) { s.answer(e.id, 500, "boom"); });
  std::vector<long> statuses;
  auto done = [&](const std::shared_ptr<HttpRequest>& r) { statuses.push_back(r->getStatusCode()); };
  HttpRequest::create(HttpRequest::Method::Get, url("/x"), done)->send();
  int closedPort;
  {
    // Lives just long enough to obtain a port number. Once it is gone nothing listens there, and
    // connecting fails.
    LoopbackHttpServer gone;
    closedPort = gone.port();
  }
  HttpRequest::create(HttpRequest::Method::Get, "http://127.0.0.1:" + std::to_string(closedPort) + "/", done)->send();
  HttpRequest::create(HttpRequest::Method::Get, "http://:8080/version_update", done)->send();
  // Capturing starts after the sends, so the lines counted below were written while the requests
  // completed.
  LogCapture log;
  ASSERT_TRUE(pollUntil([&] { return statuses.size() == 3; }, [&] { step(); }));
  // The three requests may complete in any order, so the statuses are sorted before comparing. 500
  // is the server's own answer; the two zeros are requests that got none.
  std::sort(statuses.begin(), statuses.end());
  EXPECT_EQ(statuses, (std::vector<long>{0, 0, 500}));
  // A server out of reach is said plainly; an address the client made wrongly is an error.
  const std::string port = std::to_string(closedPort);
  EXPECT_EQ(log.count(pf::LogLevel::Info, "HttpRequest http://127.0.0.1:" + port + "/: "), 1) << log.all();
  EXPECT_EQ(log.count(pf::LogLevel::Error, "HttpRequest http://127.0.0.1:" + port), 0) << log.all();
  EXPECT_EQ(log.count(pf::LogLevel::Error, "HttpRequest http://:8080/version_update: "), 1) << log.all();
}

TEST_F(HttpRequestTest, AnAnswerOverTheBoundFailsWithoutABody) {
  // 64 * 1024 is 65536, the number expected in the error message below.
  constexpr std::size_t kBound = 64 * 1024;
  const struct {
    const char* what;
    std::size_t size;
    // Without a declared length the end of the body is the closing of the connection, so an excess
    // can be noticed only while bytes arrive.
    bool declared;  // the answer declares its length
  } cases[] = {
      {"declared one byte over", kBound + 1, true},
      {"undeclared one byte over", kBound + 1, false},
      {"undeclared, far over", 16 * kBound, false},
      {"declared at the bound", kBound, true},
      {"undeclared at the bound", kBound, false},
  };
  for (const auto& c : cases) {
    const std::string body(c.size, 'b');
    // The handler borrows c and body from this round, which ends only after the request has
    // completed.
    server.setHandler([&](LoopbackHttpServer& s, LoopbackHttpServer::Exchange& e) {
      if (c.declared) s.answer(e.id, 200, body);
      else s.answerUntilClose(e.id, 200, body);
    });
    std::shared_ptr<HttpRequest> finished;
    auto request = HttpRequest::create(HttpRequest::Method::Get, url("/big"),
                                       [&](const std::shared_ptr<HttpRequest>& r) { finished = r; });
    request->setMaxResponseSize(kBound);
    ASSERT_TRUE(request->send()) << c.what;
    ASSERT_TRUE(pollUntil([&] { return finished != nullptr; }, [&] { step(); })) << c.what;
    // The bound is inclusive: 65536 bytes arrive whole and 65537 fail.
    if (c.size <= kBound) {
      EXPECT_EQ(finished->getStatusCode(), 200) << c.what;
      EXPECT_EQ(finished->getResponseData().size(), c.size) << c.what;
      continue;
    }
    // The server did answer 200, but a body that was cut off must not look like a success, so the
    // status is 0 and the part received is dropped.
    EXPECT_EQ(finished->getStatusCode(), 0) << c.what;
    EXPECT_EQ(finished->getResponseData(), "") << c.what;
    EXPECT_EQ(finished->getErrorMessage(), "the answer is longer than 65536 bytes") << c.what;
  }
}

TEST_F(HttpRequestTest, ACallbackMaySendTheNextRequest) {
  server.setHandler([](LoopbackHttpServer& s, LoopbackHttpServer::Exchange& e) { s.answer(e.id, 200, e.path); });
  std::vector<std::string> bodies;
  // Held in a named std::function so that the lambda can refer to itself by reference; it must
  // outlive the requests that use it.
  std::function<void(const std::shared_ptr<HttpRequest>&)> onDone = [&](const std::shared_ptr<HttpRequest>& r) {
    bodies.push_back(r->getResponseData());
    // The count is taken after the push: the answer to /0 makes it 1 and sends /1, the next makes
    // it 2 and sends /2, and the third makes it 3 and ends the chain. The new request is sent
    // while the old one is still completing.
    if (bodies.size() < 3) HttpRequest::create(HttpRequest::Method::Get, url("/" + std::to_string(bodies.size())), onDone)->send();
  };
  HttpRequest::create(HttpRequest::Method::Get, url("/0"), onDone)->send();
  ASSERT_TRUE(pollUntil([&] { return bodies.size() == 3; }, [&] { step(); }));
  EXPECT_EQ(bodies, (std::vector<std::string>{"/0", "/1", "/2"}));
}

// A form upload: the file's bytes as they are on disk, its name and type, then each field, in order.
TEST_F(HttpRequestTest, AFormPostSendsItsFileAndFieldsAsMultipartParts) {
  testsupport::TempDir dir;
  // Ten bytes chosen to trip text handling: a zero byte, a line end, and two dashes like those
  // that introduce a multipart boundary.
  const std::string bytes("\x89PNG\r\n\x00\xff--", 10);
  std::ofstream(dir.path() / "head.png", std::ios::binary) << bytes;
  server.setHandler([](LoopbackHttpServer& s, LoopbackHttpServer::Exchange& e) { s.answer(e.id, 200, "ok"); });
  std::shared_ptr<HttpRequest> finished;
  auto request = HttpRequest::create(HttpRequest::Method::Post, url("/upload"),
                                     [&](const std::shared_ptr<HttpRequest>& r) { finished = r; });
  request->addFormFile("head", dir.str() + "head.png", "image/png");
  request->addFormField("uid", "78");
  request->addFormField("nick", "雀神");
  ASSERT_TRUE(request->send());

  ASSERT_TRUE(pollUntil([&] { return finished != nullptr; }, [&] { step(); }));
  EXPECT_EQ(finished->getStatusCode(), 200);
  EXPECT_EQ(finished->getResponseData(), "ok");
  const auto& seen = server.exchanges().at(0);
  EXPECT_EQ(seen.method, "POST");
  const std::string& type = seen.headers.at("content-type");
  // rfind with position 0 tests for a prefix. The boundary after it is picked by the client, so
  // the body is split with the value found in this header.
  EXPECT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u) << type;
  const auto parts = testsupport::multipartParts(type, seen.body);
  ASSERT_EQ(parts.size(), 3u) << seen.body;
  // The part names the file without its folder, so the local path is not sent.
  EXPECT_EQ(parts[0].headers,
            "Content-Disposition: form-data; name=\"head\"; filename=\"head.png\"\r\nContent-Type: image/png");
  EXPECT_EQ(parts[0].body, bytes);
  EXPECT_EQ(parts[1].headers, "Content-Disposition: form-data; name=\"uid\"");
  EXPECT_EQ(parts[1].body, "78");
  EXPECT_EQ(parts[2].body, "雀神");
  EXPECT_EQ(HttpService::getInstance().activeCount(), 0u);
}

TEST_F(HttpRequestTest, AFormWithAnUnreadableFileIsNotSent) {
  bool called = false;
  auto request = HttpRequest::create(HttpRequest::Method::Post, url("/upload"),
                                     [&](const std::shared_ptr<HttpRequest>&) { called = true; });
  request->addFormFile("head", "/no/such/folder/head.png");
  // The failure is known at once: send returns false and the message is ready, so the callback is
  // not used to report it.
  EXPECT_FALSE(request->send());
  EXPECT_EQ(request->getErrorMessage(), "cannot read the file /no/such/folder/head.png");
  EXPECT_EQ(HttpService::getInstance().activeCount(), 0u);
  // A few frames in which a late callback or a request sent by mistake would show itself.
  for (int i = 0; i < 10; ++i) step();
  EXPECT_FALSE(called);
  EXPECT_TRUE(server.exchanges().empty());
}

}  // namespace

namespace {

// The body goes to a file as it arrives; a transfer that brings too few bytes per window of the
// frame clock fails as stalled, while a slow but steady one goes on to its end.
TEST_F(HttpRequestTest, AStreamedAnswerGoesToItsFileAndATrickleFailsAsStalled) {
  testsupport::TempDir dir;
  const struct {
    const char* what;
    std::size_t length;        // declared body length; 0: no answer at all
    std::size_t everyTenSeconds;  // bytes sent every 10 s of the frame clock
    bool completes;
  } cases[] = {
      {"slow but steady", 12000, 3000, true},
      {"a byte every ten seconds", 120, 1, false},
      {"no answer", 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HttpService::reset();
    pf::Director::reset();  // the frame clock from 0
    const std::string path = dir.str() + "body.bin";
    // Stays 0 until the handler has seen the request; no further part is sent before that.
    int exchange = 0;
    server.setHandler([&](LoopbackHttpServer& s, LoopbackHttpServer::Exchange& e) {
      exchange = e.id;
      // In the "no answer" case the handler leaves the exchange open without a reply, so the
      // client sees a connection that stays silent.
      if (c.length) s.answerPartly(e.id, 200, c.length, std::string(c.everyTenSeconds, 'a'));
    });
    std::shared_ptr<HttpRequest> finished;
    auto request = HttpRequest::create(HttpRequest::Method::Get, url("/slow"),
                                       [&](const std::shared_ptr<HttpRequest>& r) { finished = r; });
    request->setResponseFile(path);
    // At least 4096 bytes are needed per window of 20 s. At 3000 bytes every 10 s a window brings
    // about 6000, which is enough, whereas one byte every 10 s brings about 2.
    request->setStallLimit(20, 4096);
    ASSERT_TRUE(request->send());
    auto& scheduler = pf::Director::getInstance().getScheduler();
    double lastSent = 0;
    // Each round is one second of the frame clock, not of real time, and 120 rounds are the limit.
    // The steady case needs four parts of 3000 bytes, the last at about 30 s, so it outlasts the
    // first window.
    for (int second = 0; second < 120 && !finished; ++second) {
      server.poll();
      if (exchange && c.length && scheduler.getTime() - lastSent >= 10) {
        server.sendPart(exchange, std::string(c.everyTenSeconds, 'a'));
        lastSent = scheduler.getTime();
      }
      // Extra turns for the server, so that a part just queued can reach the client before its
      // next frame.
      for (int i = 0; i < 3; ++i) server.poll();
      scheduler.update(1.0f);
    }
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->getResponseData(), "") << "the body is in the file, not in memory";
    if (c.completes) {
      EXPECT_EQ(finished->getStatusCode(), 200);
      EXPECT_EQ(finished->getFailure(), HttpRequest::Failure::None);
      std::ifstream in(path, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(c.length, 'a'));
      continue;
    }
    EXPECT_EQ(finished->getStatusCode(), 0);
    // Status 0 is shared by many failures; this value is what tells a stall from the others.
    EXPECT_EQ(finished->getFailure(), HttpRequest::Failure::Stalled);
    EXPECT_GE(scheduler.getTime(), 20.0);
    // The clock moves in steps of one second, so the failure may be noticed a frame or two after
    // the 20 s are over, but not a whole window later.
    EXPECT_LE(scheduler.getTime(), 22.0) << "failed at the end of the first window";
  }
}

}  // namespace
