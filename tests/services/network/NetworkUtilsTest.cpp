/*
 * Tests the network helpers in three groups: pure text functions for URL escapes and cookies,
 * reachability queries, and file uploads. The text functions run through tables of input and
 * expected output. The reachability test for host names also counts the lines written to a log
 * file in a temp folder. Uploads run against a loopback server, and the test thread drives both
 * the server and the engine's scheduler by calling step() until the callback has fired.
 */
#include "services/network/NetworkUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "services/utils/Log.h"
#include "platform/engine/Director.h"
#include "platform/net/HttpService.h"
#include "platform/net/NetworkStatus.h"
#include "support/hall/LoopbackHttpServer.h"
#include "support/MultipartBody.h"
#include "support/PollUntil.h"
#include "support/TempDir.h"

namespace mj::network {
namespace {

// The unreserved characters are letters, digits and "-._~". Other bytes become a percent sign and
// two capital hex digits, so a multi-byte character turns into several escapes: "ü" is the two
// bytes C3 BC and gives "%C3%BC".
TEST(NetworkUtils, UrlEncodingKeepsOnlyUnreservedCharacters) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"a+b=c&d;e", "a%2Bb%3Dc%26d%3Be"},
      {"/?#[]@!$'()*,:%", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3A%25"},
      {"\"<>\\\n\t", "%22%3C%3E%5C%0A%09"},
      {"雀神", "%E9%9B%80%E7%A5%9E"},  // every byte of the UTF-8 text
      {"ü€😀", "%C3%BC%E2%82%AC%F0%9F%98%80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(urlEncode(c.text), c.encoded);
    EXPECT_EQ(urlDecode(c.encoded), c.text);  // and back
  }
  // The length is given because a plain C string would end at the zero byte. With it, the three
  // bytes a, 0, b reach the encoder and the zero comes out as "%00".
  EXPECT_EQ(urlEncode(std::string("a\0b", 3)), "a%00b");
}

TEST(NetworkUtils, UrlDecodingTakesEscapesOfEitherCaseAndKeepsEverythingElse) {
  struct Case {
    const char* encoded;
    const char* text;
  };
  // A percent sign not followed by two hex digits stays as text, and reading goes on right after
  // it. In "%%41" the first sign is kept because "%4" is no hex pair, then "%41" becomes "A". In
  // "%2541" the "%25" becomes "%", and the "41" behind it is not looked at again.
  const Case cases[] = {
      {"%e9%9b%80%E7%A5%9E", "雀神"},
      {"a+b", "a+b"},  // a plus is a plus, not a space
      {"100%", "100%"},
      {"%4", "%4"},
      {"%G1%1G", "%G1%1G"},
      {"%%41", "%A"},
      {"%2541", "%41"},  // decoded once only
      {"雀%20神", "雀 神"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.encoded);
    EXPECT_EQ(urlDecode(c.encoded), c.text);
  }
}

TEST(NetworkUtils, MakeCookieStringJoinsEncodedPairs) {
  struct Case {
    const char* what;
    pf::Table cookies;
    const char* text;
  };
  // Values are percent-encoded, so a space or semicolon inside one cannot be taken for the "; "
  // between pairs. A null value, or a table without a "value" entry, drops its pair along with the
  // separator: a, b, c, d with b and c unusable gives "a=1; d=4".
  const Case cases[] = {
      {"none", pf::Table::object(), ""},
      {"not a table", pf::Table("sid"), ""},
      {"texts", {{"lang", "zh"}, {"sid", "a b;c=d"}}, "lang=zh; sid=a%20b%3Bc%3Dd"},
      {"a table value gives its value", {{"sid", {{"value", "雀"}, {"path", "/"}}}}, "sid=%E9%9B%80"},
      {"numbers and flags", {{"n", 42}, {"on", true}}, "n=42; on=true"},
      {"no value to give", {{"a", "1"}, {"b", nullptr}, {"c", {{"path", "/"}}}, {"d", "4"}}, "a=1; d=4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(makeCookieString(c.cookies), c.text);
  }
}

TEST(NetworkUtils, ParseCookieReadsSevenFieldLinesAndSkipsMalformedOnes) {
  const pf::Table sid = {{"domain", ".game.test"}, {"access", true}, {"path", "/"}, {"secure", false},
                         {"expire", 1900000000}, {"name", "sid"}, {"value", "a b"}};
  struct Case {
    const char* what;
    std::string text;
    pf::Table cookies;
  };
  // The tab-separated fields are domain, access, path, secure, expire, name and value, and the
  // result is keyed by name. The two flags are true for "true" or "yes" in either case, while "1"
  // counts as false. The value is percent-decoded. An empty seventh field still counts as a field,
  // so a line ending in a tab after the name is valid. An expire of twenty nines is a whole number
  // but too large for 64 bits, and its line is skipped.
  const Case cases[] = {
      {"one line", ".game.test\tTRUE\t/\tFALSE\t1900000000\tsid\ta%20b", {{"sid", sid}}},
      {"spaces, CR and empty lines round it", "\n  .game.test\tTRUE\t/\tFALSE\t1900000000\tsid\ta%20b \r\n\n",
       {{"sid", sid}}},
      {"yes in capitals, secure true",
       "h\tYES\t/p\ttrue\t0\tk\tv",
       {{"k", {{"domain", "h"}, {"access", true}, {"path", "/p"}, {"secure", true}, {"expire", 0}, {"name", "k"},
               {"value", "v"}}}}},
      {"anything else is false",
       "h\tno\t/\t1\t-1\tk\t",
       {{"k", {{"domain", "h"}, {"access", false}, {"path", "/"}, {"secure", false}, {"expire", -1}, {"name", "k"},
               {"value", ""}}}}},  // an empty value field gives an empty value
      {"a UTF-8 value", "h\tTRUE\t/\tFALSE\t0\tnick\t%E9%9B%80%E7%A5%9E",
       {{"nick", {{"domain", "h"}, {"access", true}, {"path", "/"}, {"secure", false}, {"expire", 0},
                  {"name", "nick"}, {"value", "雀神"}}}}},
      {"the later line of a name wins", "h\tTRUE\t/\tFALSE\t0\tk\tfirst\nh\tTRUE\t/\tFALSE\t0\tk\tsecond",
       {{"k", {{"domain", "h"}, {"access", true}, {"path", "/"}, {"secure", false}, {"expire", 0}, {"name", "k"},
               {"value", "second"}}}}},
      {"fewer than seven fields", "# Netscape HTTP Cookie File\nh\tTRUE\t/\tFALSE\t0\tk", pf::Table::object()},
      {"an expire that is no whole number",
       "h\tTRUE\t/\tFALSE\tsoon\tk\tv\nh\tTRUE\t/\tFALSE\t12.5\tk\tv\nh\tTRUE\t/\tFALSE\t\tk\tv\n"
       "h\tTRUE\t/\tFALSE\t99999999999999999999\tk\tv",
       pf::Table::object()},
      {"a bad line among good ones", "h\tTRUE\t/\tFALSE\tx\tbad\tv\n.game.test\tTRUE\t/\tFALSE\t1900000000\tsid\ta%20b",
       {{"sid", sid}}},
      {"nothing", "", pf::Table::object()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(parseCookie(c.text), c.cookies);
  }
}

TEST(NetworkUtils, OnlyGetAndPostMakeRequests) {
  struct Case {
    const char* method;
    bool made;
    pf::HttpRequest::Method expected;
  };
  // Method names are case-sensitive, and an empty one means GET. Anything else gives a null
  // request.
  const Case cases[] = {
      {"GET", true, pf::HttpRequest::Method::Get},
      {"", true, pf::HttpRequest::Method::Get},
      {"POST", true, pf::HttpRequest::Method::Post},
      {"PUT", false, {}},
      {"get", false, {}},
  };
  auto none = [](const std::shared_ptr<pf::HttpRequest>&) {};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    auto request = createHTTPRequest(none, "http://x/a?b=1", c.method);
    ASSERT_EQ(request != nullptr, c.made);
    if (!request) continue;
    EXPECT_EQ(request->getMethod(), c.expected);
    EXPECT_EQ(request->getUrl(), "http://x/a?b=1");
  }
}

TEST(NetworkUtils, StatusQueriesPassTheEnginesAnswersThrough) {
  // The answer depends on the machine running the test, so the helpers are compared with the
  // engine's own reading instead of a fixed value.
  const int status = pf::NetworkStatus::statusOf(pf::NetworkStatus::interfaces());
  EXPECT_EQ(getInternetConnectionStatus(), status);
  EXPECT_EQ(isInternetConnectionAvailable(), status != pf::NetworkStatus::NotReachable);
  EXPECT_EQ(isLocalWiFiAvailable(), status == pf::NetworkStatus::ReachableViaWiFi);
}

TEST(NetworkUtils, IsHostNameReachableRefusesAndLogsNamesThatAreNoHostNames) {
  testsupport::TempDir dir;
  // Declared after dir, so it is destroyed first: the log is reset while the folder that its path
  // provider refers to still exists, even when the test ends early.
  struct LogOff {
    ~LogOff() { Log::reset(); }
  } logOff;
  Log::load().setUserDataPathProvider([&] { return dir.str(); });
  // An ordinary name such as game.test counts as reachable when there is a connection, so its
  // expected result is taken from the machine.
  const bool online = isInternetConnectionAvailable();
  struct Case {
    std::string host;
    bool reachable;
    bool logged;
  };
  // The 254 letters are one character more than the 253 a DNS name may have.
  const Case cases[] = {
      {"", false, true},
      {"bad host", false, true},
      {"game.test/path", false, true},
      {std::string(254, 'a'), false, true},
      {"127.0.0.1", true, false},  // loopback is always there
      {"localhost", true, false},
      {"::1", true, false},
      {"game.test", online, false},
  };
  int expectedLines = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(isHostNameReachable(c.host), c.reachable);
    expectedLines += c.logged ? 1 : 0;
  }
  if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
  std::ifstream in(Log::get()->getFilePath());
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    if (line.find("ERROR network.isHostNameReachable() - invalid hostname ") != std::string::npos) ++lines;
  }
  // Four cases expect a line. Comparing the exact count also catches a line logged for a valid
  // host, including game.test on a machine that is offline.
  EXPECT_EQ(lines, expectedLines);
}

// Uploads go to a loopback server from a real file in a temp folder.
class UploadFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The length of 7 keeps the zero byte in the middle and the text after it. The stream is a
    // temporary, so the file is closed and complete on disk when the statement ends.
    std::ofstream(dir_.path() / "head.jpg", std::ios::binary) << std::string("\xff\xd8\x00jpeg", 7);
    server_.setHandler([](testsupport::LoopbackHttpServer& s, testsupport::LoopbackHttpServer::Exchange& e) {
      s.answer(e.id, 200, "stored");
    });
  }
  // Both singletons are reset while the fixture still exists, because done_ captures this and
  // writes to finished_.
  void TearDown() override {
    pf::HttpService::reset();
    pf::Director::reset();
  }
  // One round of both sides: the server handles its connections, then the scheduler advances by
  // about one frame at 60 per second. Nothing here waits, so tests call it repeatedly.
  void step() {
    server_.poll();
    pf::Director::getInstance().getScheduler().update(0.016f);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.port()) + "/upload"; }

  testsupport::TempDir dir_;
  testsupport::LoopbackHttpServer server_;
  std::vector<std::shared_ptr<pf::HttpRequest>> finished_;
  pf::HttpRequest::Callback done_ = [this](const std::shared_ptr<pf::HttpRequest>& r) { finished_.push_back(r); };
};

TEST_F(UploadFileTest, PostsTheFileAndTheExtraFieldsAtOnce) {
  // dir_.str() is joined to the file name without a separator, so it has to end in one. The result
  // holds either the request or an error text.
  const auto upload = uploadFile(done_, url(),
                                 UploadFileData{"big", dir_.str() + "head.jpg", "image/jpeg", {{"uid", "78"}, {"kind", "head"}}});
  ASSERT_TRUE(upload) << upload.error();
  ASSERT_TRUE(testsupport::pollUntil([&] { return !finished_.empty(); }, [&] { step(); }));
  // The callback receives the very request that uploadFile returned, so a caller can match the two
  // by pointer.
  EXPECT_EQ(finished_.at(0), upload.value());
  EXPECT_EQ(finished_[0]->getStatusCode(), 200);
  EXPECT_EQ(finished_[0]->getResponseData(), "stored");

  const auto& seen = server_.exchanges().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.path, "/upload");
  // The boundary that splits the body is found in the content-type header, so both are passed.
  const auto parts = testsupport::multipartParts(seen.headers.at("content-type"), seen.body);
  ASSERT_EQ(parts.size(), 3u) << seen.body;
  // Only the last part of the path is sent as the file name, not the folder it came from.
  EXPECT_NE(parts[0].headers.find("name=\"big\"; filename=\"head.jpg\""), std::string::npos) << parts[0].headers;
  EXPECT_NE(parts[0].headers.find("Content-Type: image/jpeg"), std::string::npos) << parts[0].headers;
  // Compared with its length, so a body cut off at the zero byte would fail.
  EXPECT_EQ(parts[0].body, std::string("\xff\xd8\x00jpeg", 7));
  // The extra fields follow the file in the order given: uid before kind, which sorting by name
  // would swap.
  EXPECT_NE(parts[1].headers.find("name=\"uid\""), std::string::npos);
  EXPECT_EQ(parts[1].body, "78");
  EXPECT_NE(parts[2].headers.find("name=\"kind\""), std::string::npos);
  EXPECT_EQ(parts[2].body, "head");
}

TEST_F(UploadFileTest, WithoutFileDataOrAReadableFileNothingIsSent) {
  struct Case {
    const char* what;
    std::optional<UploadFileData> data;
    std::string error;
  };
  const std::string missing = dir_.str() + "gone.jpg";
  const Case cases[] = {
      {"no file data", std::nullopt, "Need file datas!"},
      {"a missing file", UploadFileData{"big", missing, "", {{"uid", "78"}}}, "cannot read the file " + missing},
  };
  for (const Case& c : cases) {
    const auto upload = uploadFile(done_, url(), c.data);
    EXPECT_FALSE(upload) << c.what;
    EXPECT_EQ(upload.error(), c.error) << c.what;
  }
  // Twenty steps are 0.32 s of scheduler time, a chance for a request that was started by mistake
  // to reach the server or the callback.
  for (int i = 0; i < 20; ++i) step();
  EXPECT_TRUE(finished_.empty()) << "no callback for an upload that never started";
  EXPECT_TRUE(server_.exchanges().empty());
  EXPECT_EQ(pf::HttpService::getInstance().activeCount(), 0u);
}

}  // namespace
}  // namespace mj::network
