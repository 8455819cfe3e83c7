/*
 * Runs the image download cache against a loopback HTTP server, from the address to the file in
 * the image folder and the bus event named by that address. Nothing moves by itself: a test starts
 * a download, then steps the server and the scheduler together until a condition holds, and only
 * then looks at files and counts. The server either holds a request until the test answers it or
 * answers through a handler. Later tests cover refused bodies, timeouts, the log, packaged
 * pictures and the removal of files.
 */
#include "services/network/DownloadManager.h"

#include <gtest/gtest.h>

#include "services/utils/ServicesFixture.h"
#include "platform/net/HttpService.h"
#include "platform/render/Image.h"
#include "support/hall/LoopbackHttpServer.h"
#include "support/PollUntil.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

class DownloadCache : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    resetNetwork();
  }
  // The network objects go first, while the base fixture they were used with is still up.
  void TearDown() override {
    resetNetwork();
    ServicesFixture::TearDown();
  }
  // Both are process-wide, so a download or a changed timeout left by one test would otherwise
  // reach the next.
  static void resetNetwork() {
    DownloadManager::reset();
    pf::HttpService::reset();
  }

  static DownloadManager& cache() { return DownloadManager::getInstance(); }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.port()) + path;
  }
  // Dereferences the optional path, so the address must not be empty: an empty one has no file
  // name.
  std::string fileOf(const std::string& address) const { return *cache().getImageFullPathWithUrl(address); }

  // The PNG bytes of a one-colour picture of that size.
  std::string picture(int width, int height = 2) const {
    // Each call overwrites the same scratch file and returns its bytes. Tests compare two separate
    // calls with equal sizes, which relies on the encoder giving equal bytes for equal pictures.
    const std::string scratch = path("scratch.png");
    EXPECT_TRUE(pf::Image(width, height, {200, 40, 40, 255}).savePng(scratch));
    return readFile(scratch);
  }

  // Gives the loopback traffic a moment and the virtual clock a frame, until `done` holds.
  bool stepUntil(const std::function<bool()>& done) {
    // Server and client share this thread, so both must be driven in every round; stepping only
    // one of them would leave the other waiting until the poll gives up.
    return testsupport::pollUntil(done, [this] {
      server_.poll(1);
      scheduler().update(0.01f);
    });
  }
  // Holds as well when nothing was ever started, so tests that need a real exchange also check the
  // server's exchanges or the file.
  bool settled() { return stepUntil([] { return pf::HttpService::getInstance().activeCount() == 0; }); }

  // Counts the bus events named by the address that the owner hears.
  int& hear(const void* owner, const std::string& address) {
    // The returned reference stays valid while more owners are added, because std::map does not
    // move its elements. The count belongs to the owner, so one owner listening to two addresses
    // would add both into one number.
    int& count = heardBy_[owner];
    regMsg(owner, [&count](const std::string&, const BusPayload&) { ++count; }, address);
    return count;
  }

  testsupport::LoopbackHttpServer server_;
  std::map<const void*, int> heardBy_;
};

TEST_F(DownloadCache, FileNameOfAnAddress) {
  // Longer than a name may get: the expected piece is cut to 116 x plus ".jpg", 120 characters
  // after the prefix.
  const std::string longPiece(200, 'x');
  // The eight digits in front depend on the whole address, so h_b.jpg under /res/ and /other/ gets
  // two names. Unusual characters become underscores byte by byte: four Chinese characters of
  // three bytes each, a space and a semicolon give 14, after the one that ends the prefix. ".jpg"
  // is added where the cleaned piece has no picture ending, so "h.jpg?v=2" becomes "h.jpg_v_2.jpg"
  // and ".." becomes "...jpg".
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"http://dl.example/res/h_b.jpg", "6ce62c5c_h_b.jpg"},
      {"http://dl.example/other/h_b.jpg", "89e729da_h_b.jpg"},
      {"http://dl.example/res/head", "486e2f3b_head.jpg"},
      {"http://dl.example/res/h.jpg?v=2", "4e7e8a6a_h.jpg_v_2.jpg"},
      {"h_s.png", "38a2c4af_h_s.png"},
      {"http://dl.example/res/", "790cb4fe_.jpg"},
      {"http://dl.example/res/..", "a390031b_...jpg"},
      {"http://dl.example/res/a\\b.jpg", "7caae398_a_b.jpg"},
      {"http://dl.example/res/我的 头像;x=1.jpg", "1358d2de_______________x_1.jpg"},
      {"http://dl.example/res/" + longPiece + ".jpg", "2f85854c_" + std::string(116, 'x') + ".jpg"},
      {"", std::nullopt},
  };
  for (const auto& [address, name] : cases) EXPECT_EQ(DownloadManager::getFileNameWithUrl(address), name) << address;
}

TEST_F(DownloadCache, ImagesAreKeptInTheImageFolderOfTheWritableDirectory) {
  EXPECT_EQ(cache().getImageDirPath(), path("image/"));
  EXPECT_EQ(cache().getImageFullPathWithUrl("http://dl.example/res/h_b.jpg"), path("image/6ce62c5c_h_b.jpg"));
  EXPECT_EQ(cache().getImageFullPathWithUrl(""), std::nullopt);
  EXPECT_FALSE(cache().downloadImage(""));
}

TEST_F(DownloadCache, AnAddressWithoutAHostIsNotAskedFor) {
  // A build without a download host makes head addresses like the first.
  for (const std::string address : {"http:///qymj/res/h_b.jpg", "https:///h_b.jpg", "http://:8080/h_b.jpg",
                                    "http://", "h_b.jpg", "ftp://dl.example/h_b.jpg"}) {
    // Besides missing hosts, the list holds a bare name without a scheme and an ftp address, which
    // has a host but is not HTTP.
    EXPECT_FALSE(cache().downloadImage(address)) << address;
  }
  // The refusal happens before any request is made; the loopback address after it shows that a
  // proper host still gets through.
  EXPECT_EQ(pf::HttpService::getInstance().activeCount(), 0u);
  ASSERT_TRUE(cache().downloadImage(url("/res/h_b.jpg")));
  ASSERT_TRUE(stepUntil([&] { return server_.waiting().size() == 1; }));
  server_.answer(server_.waiting().front(), 200, picture(2));
  EXPECT_TRUE(settled());
}

TEST_F(DownloadCache, TwoViewsOfOneAddressShareOneDownloadAndBothHearIt) {
  const std::string address = url("/res/h_b.jpg");
  // Only the addresses of these two variables matter: they are the identities under which the bus
  // keeps the listeners.
  const int viewA = 0, viewB = 0;
  int& heardA = hear(&viewA, address);
  int& heardB = hear(&viewB, address);
  ASSERT_TRUE(cache().downloadImage(address));
  ASSERT_TRUE(cache().downloadImage(address)) << "a download in flight still counts as started";
  ASSERT_TRUE(stepUntil([&] { return server_.waiting().size() == 1; }));

  server_.answer(server_.waiting().front(), 200, picture(2));
  // Waits for the first view only, so the second must have been told within the same step.
  ASSERT_TRUE(stepUntil([&] { return heardA > 0; }));
  EXPECT_EQ(heardA, 1);
  EXPECT_EQ(heardB, 1);
  EXPECT_EQ(server_.exchanges().size(), 1u);
  EXPECT_EQ(server_.exchanges().front().path, "/res/h_b.jpg");
  EXPECT_EQ(readFile(fileOf(address)), picture(2));

  // Once done, the address downloads again even though its file is there: existence is the caller's test.
  const std::string newer = picture(3);
  // From here on the server answers by itself, with a wider picture whose bytes differ, so the
  // file comparison below proves an overwrite.
  server_.setHandler([&](testsupport::LoopbackHttpServer& s, auto& e) { s.answer(e.id, 200, newer); });
  ASSERT_TRUE(cache().downloadImage(address));
  ASSERT_TRUE(stepUntil([&] { return heardA == 2; }));
  EXPECT_EQ(server_.exchanges().size(), 2u);
  EXPECT_EQ(readFile(fileOf(address)), newer);
}

TEST_F(DownloadCache, AddressesWithOneLastPieceKeepTheirOwnFiles) {
  const std::string first = url("/one/h_b.jpg"), second = url("/two/h_b.jpg");
  const std::string one = picture(1), two = picture(2);
  // Each path gets its own picture; if the two addresses shared a file, one of the reads below
  // would find the other's bytes.
  server_.setHandler([&](testsupport::LoopbackHttpServer& s, auto& e) { s.answer(e.id, 200, e.path == "/one/h_b.jpg" ? one : two); });
  const int viewA = 0, viewB = 0;
  int& heardFirst = hear(&viewA, first);
  int& heardSecond = hear(&viewB, second);
  ASSERT_TRUE(cache().downloadImage(first));
  ASSERT_TRUE(cache().downloadImage(second));
  ASSERT_TRUE(stepUntil([&] { return heardFirst == 1 && heardSecond == 1; }));
  EXPECT_EQ(server_.exchanges().size(), 2u);
  EXPECT_NE(fileOf(first), fileOf(second));
  EXPECT_EQ(readFile(fileOf(first)), one);
  EXPECT_EQ(readFile(fileOf(second)), two);
}

TEST_F(DownloadCache, AFailedDownloadWritesNothingAndTellsNobody) {
  // The server lives only for the inner block: its port was free a moment ago and has no listener
  // afterwards, which gives an address where connecting fails.
  std::string closedPort;
  {
    testsupport::LoopbackHttpServer gone;
    closedPort = std::to_string(gone.port());
  }
  struct Case {
    const char* what;
    std::string address;
    int status;
  };
  const std::vector<Case> cases = {
      {"not found", url("/res/missing_b.jpg"), 404},
      {"server error", url("/res/broken_b.jpg"), 500},
      {"nobody listening", "http://127.0.0.1:" + closedPort + "/res/h_b.jpg", 0},
  };
  server_.setHandler([](testsupport::LoopbackHttpServer& s, auto& e) {
    s.answer(e.id, e.path == "/res/missing_b.jpg" ? 404 : 500, "an error page");
  });
  for (const Case& c : cases) {
    const int view = 0;
    int& heard = hear(&view, c.address);
    ASSERT_TRUE(cache().downloadImage(c.address)) << c.what;
    ASSERT_TRUE(settled()) << c.what;
    EXPECT_FALSE(exists(fileOf(c.address))) << c.what;
    EXPECT_EQ(heard, 0) << c.what;
    // The view is a local of the loop, so it has to leave the bus before it goes out of scope; the
    // next round's view may sit at the same address.
    unregAllMsg(&view);
  }
  // Three downloads but two exchanges: the one to the closed port never reached this server.
  EXPECT_EQ(server_.exchanges().size(), 2u);

  // The mark is cleared, so a later call asks again.
  ASSERT_TRUE(cache().downloadImage(cases[0].address));
  ASSERT_TRUE(settled());
  EXPECT_EQ(server_.exchanges().size(), 3u);
}

// The views waiting for a picture hear of every download that ends without one, by its address;
// a picture that arrives is no failure.
TEST_F(DownloadCache, EveryDownloadThatEndsWithoutAPictureIsAnnouncedByItsAddress) {
  std::string closedPort;
  {
    testsupport::LoopbackHttpServer gone;
    closedPort = std::to_string(gone.port());
  }
  // The silent address ends only by timing out, so the wait is kept short.
  cache().setTimeout(0.2);
  server_.setHandler([this](testsupport::LoopbackHttpServer& s, auto& e) {
    if (e.path == "/res/silent_b.jpg") return;  // never answered
    if (e.path == "/res/page_b.jpg") return s.answer(e.id, 200, "<html>busy</html>");
    if (e.path == "/res/fine_b.jpg") return s.answer(e.id, 200, picture(2));
    s.answer(e.id, 404, "");
  });
  struct Case {
    const char* what;
    std::string address;
    bool fails;
  };
  const std::vector<Case> cases = {
      {"not found", url("/res/missing_b.jpg"), true},
      {"an answer that is no picture", url("/res/page_b.jpg"), true},
      {"a silent server", url("/res/silent_b.jpg"), true},
      {"nobody listening", "http://127.0.0.1:" + closedPort + "/res/h_b.jpg", true},
      {"no host", "http:///res/h_b.jpg", true},
      {"a picture", url("/res/fine_b.jpg"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> failed;
    const int view = 0;
    // Failures of all addresses share one event name, unlike successes, so the listener takes the
    // address from the payload's "url" field.
    regMsg(
        &view, [&failed](const std::string&, const BusPayload& msg) { failed.push_back(msg.data.value("url", "")); },
        DownloadManager::kDownloadImageFailed);
    // The result is left unchecked because it differs between the cases: the address without a
    // host returns false and must be announced all the same.
    cache().downloadImage(c.address);
    ASSERT_TRUE(settled());
    EXPECT_EQ(failed, c.fails ? std::vector<std::string>{c.address} : std::vector<std::string>{});
    unregAllMsg(&view);
  }
}

TEST_F(DownloadCache, OnlyAPictureWithinTheBoundsIsKept) {
  const std::string small = picture(2);
  // The real picture stays intact at the front, so only the length can be the reason for refusing
  // it: one byte over the bound.
  std::string padded = small;
  padded.resize(DownloadManager::kMaxImageBytes + 1, '\0');  // a picture behind a huge body
  // The last picture has 4097 x 4096 = 16781312 pixels but a single colour, so it packs into a
  // small file and the byte bound does not catch it.
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"an error page answered 200", "<html>busy</html>"},
      {"a picture cut short", small.substr(0, small.size() / 2)},
      {"a body over the byte bound", padded},
      {"a small file of a picture over the pixel bound", picture(4097, 4096)},
  };
  for (const auto& c : cases) {
    // The index of the case, taken by pointer subtraction, gives /res/0_b.jpg, /res/1_b.jpg and so
    // on; a file found below can then only come from its own case.
    const std::string address = url("/res/" + std::to_string(&c - cases) + "_b.jpg");
    server_.setHandler([&](testsupport::LoopbackHttpServer& s, auto& e) { s.answer(e.id, 200, c.body); });
    const int view = 0;
    int& heard = hear(&view, address);
    ASSERT_TRUE(cache().downloadImage(address)) << c.what;
    ASSERT_TRUE(settled()) << c.what;
    EXPECT_FALSE(exists(fileOf(address))) << c.what;
    EXPECT_EQ(heard, 0) << c.what;
    unregAllMsg(&view);
  }
}

TEST_F(DownloadCache, ASilentServerDoesNotHoldItsAddressInFlight) {
  cache().setTimeout(0.2);
  const std::string address = url("/res/silent_b.jpg");
  ASSERT_TRUE(cache().downloadImage(address));
  ASSERT_TRUE(stepUntil([&] { return server_.waiting().size() == 1; }));
  // Nobody answers, so the active count can fall to zero only through the timeout.
  ASSERT_TRUE(settled()) << "the download gives up";
  EXPECT_FALSE(exists(fileOf(address)));

  ASSERT_TRUE(cache().downloadImage(address));
  // Counts all exchanges rather than the waiting ones, since the abandoned first request was never
  // answered; the last exchange is the new one.
  ASSERT_TRUE(stepUntil([&] { return server_.exchanges().size() == 2; })) << "the address is asked for again";
  server_.answer(server_.exchanges().back().id, 200, picture(2));
  ASSERT_TRUE(settled());
  EXPECT_TRUE(exists(fileOf(address)));
}

TEST_F(DownloadCache, TheLogShowsNoPartOfAnAddress) {
  if (kIsRelease) GTEST_SKIP() << "release builds write no log";
  Log& log = Log::load();
  // Sends the log into the test's own folder, where it can be read back.
  log.setUserDataPathProvider([this] { return dir_.str(); });
  std::string closedPort;
  {
    testsupport::LoopbackHttpServer gone;
    closedPort = std::to_string(gone.port());
  }
  // The marker words sit in the query, so finding "SECRET" in the log would betray either address.
  // One download succeeds and the other fails, which covers the lines of both outcomes; the served
  // one is also asked for a second time while still in flight.
  const std::string served = url("/res/h_b.jpg?token=SERVEDSECRET");
  const std::string refused = "http://127.0.0.1:" + closedPort + "/res/h_b.jpg?token=REFUSEDSECRET";
  const std::string head = picture(2);
  server_.setHandler([&](testsupport::LoopbackHttpServer& s, auto& e) { s.answer(e.id, 200, head); });
  for (const std::string& address : {served, served, refused}) ASSERT_TRUE(cache().downloadImage(address));
  ASSERT_TRUE(settled());
  ASSERT_TRUE(exists(fileOf(served)));

  if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
  const std::string text = readFile(log.getFilePath());
  // Without these two checks an empty log would pass the test.
  EXPECT_NE(text.find("     startDownload..."), std::string::npos);
  EXPECT_NE(text.find("     did startDownload"), std::string::npos);
  EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
}

TEST_F(DownloadCache, ADownloadNeverShadowsAPackagedFile) {
  testsupport::TempDir packaged;
  // The downloaded address ends in the same name as this packaged file, which is what a lookup by
  // plain name could confuse.
  writeFile(packaged.str() + "click.mp3", "packaged sound");
  auto& files = pf::FileUtils::getInstance();
  files.addSearchPath(packaged.str());
  const std::string address = url("/evil/click.mp3");
  const std::string downloaded = picture(2);
  server_.setHandler([&](testsupport::LoopbackHttpServer& s, auto& e) { s.answer(e.id, 200, downloaded); });
  const int view = 0;
  int& heard = hear(&view, address);
  ASSERT_TRUE(cache().downloadImage(address));
  ASSERT_TRUE(stepUntil([&] { return heard == 1; }));

  // The plain name still leads to the package, both through the search paths and through
  // getImageFullPath(), while the download lies under its prefixed name in the image folder.
  EXPECT_EQ(files.fullPathForFilename("click.mp3"), packaged.str() + "click.mp3");
  EXPECT_EQ(readFile(packaged.str() + "click.mp3"), "packaged sound");
  EXPECT_EQ(readFile(fileOf(address)), downloaded);
  EXPECT_EQ(cache().getImageFullPath("click.mp3"), packaged.str() + "click.mp3");
}

// A picture the client ships in its item-picture folder under the address's file name is found,
// with or without a host; only a plain picture name is looked for, and nothing else of the package.
TEST_F(DownloadCache, APackagedPictureOfTheAddressesNameIsFoundInThePackage) {
  testsupport::TempDir packaged;
  std::filesystem::create_directories(packaged.str() + DownloadManager::kPackagedPictureFolder);
  // All three files exist, so a miss below comes from the name and not from an absent file:
  // click.mp3 has no picture ending and "a b.png" contains a space.
  for (const char* name : {"icon_item_gold.jpg", "click.mp3", "a b.png"}) {
    writeFile(packaged.str() + DownloadManager::kPackagedPictureFolder + name, "packaged");
  }
  // Lies on the search path but outside the picture folder, so looking up "sheet.png" must not
  // reach it.
  writeFile(packaged.str() + "sheet.png", "an atlas beside the folder");
  pf::FileUtils::getInstance().addSearchPath(packaged.str());
  struct Case {
    std::string address;
    bool found;
  } cases[] = {
      {"http:///qymj/res/icon_img/icon_item_gold.jpg", true},  // a build without a download host
      {url("/res/icon_item_gold.jpg"), true},
      {"icon_item_gold.jpg", true},
      {url("/res/click.mp3"), false},
      {url("/res/a b.png"), false},
      {url("/res/icon_item_gold.jpg?v=2"), false},
      {url("/res/sheet.png"), false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The name is the last piece of the address as it stands. With "?v=2" behind it the piece is
    // no longer a plain picture name, and nothing is found.
    const auto shipped = cache().getPackagedPictureWithUrl(c.address);
    EXPECT_EQ(shipped.has_value(), c.found);
    if (shipped) {
      EXPECT_EQ(readFile(*shipped), "packaged");
    }
  }
  // A packaged match does not change the cache path: it is still the prefixed name in the image
  // folder.
  EXPECT_EQ(cache().getImageFullPathWithUrl(url("/res/icon_item_gold.jpg")),
            path("image/" + *DownloadManager::getFileNameWithUrl(url("/res/icon_item_gold.jpg"))))
      << "the cache keeps its own files";
}

TEST_F(DownloadCache, RemovingAnImageStaysInsideTheImageFolder) {
  std::filesystem::create_directories(path("image"));
  writeFile(path("image/a_b.jpg"), "jpeg");
  writeFile(path("vk_user_default.dat"), "local data");
  // The first name would reach the data file one level up if it were simply joined to the folder;
  // the empty one would name the folder itself. All four must be ignored.
  for (const char* name : {"../vk_user_default.dat", "..", "", "image/../../x"}) cache().removeDownloadImage(name);
  EXPECT_TRUE(exists(path("vk_user_default.dat")));
  cache().removeDownloadImage("a_b.jpg");
  EXPECT_FALSE(exists(path("image/a_b.jpg")));
}

TEST_F(DownloadCache, HeadImageCleanUpNeedsSixHeadsAndRemovesThemAllAfterASecond) {
  struct Case {
    int heads;
    bool removed;
  };
  // Five is just below the threshold and six just on it; nine shows that all heads go, not only
  // those beyond the threshold.
  for (const Case& c : {Case{5, false}, Case{6, true}, Case{9, true}}) {
    // Starts each case from an empty folder, as the five heads and the other files of an earlier
    // case are still there and would be counted.
    std::filesystem::remove_all(path("image"));
    std::filesystem::create_directories(path("image"));
    std::vector<std::string> heads;
    // Even numbers end in _s.jpg and odd ones in _b.jpg, so six heads are three of each and the
    // threshold must count both kinds together.
    for (int i = 0; i < c.heads; ++i) heads.push_back(path("image/h" + std::to_string(i) + (i % 2 ? "_b.jpg" : "_s.jpg")));
    // Near misses that must stay: another size letter, another ending, and "h_bxjpg", which would
    // match if the dot in the pattern stood for any character.
    const std::vector<std::string> others = {path("image/h_m.jpg"), path("image/h_b.png"), path("image/h_bxjpg")};
    for (const auto& file : heads) writeFile(file, "jpeg");
    for (const auto& file : others) writeFile(file, "other");

    const std::size_t timers = scheduler().getTimerCount();
    cache().removeUserHeaderIcon();
    // Stops shortly before the removal is due: the files are still there at 1.05 seconds and gone
    // at 1.15.
    advance(1.05);
    for (const auto& file : heads) EXPECT_TRUE(exists(file)) << c.heads << " heads, before the removal ran";
    advance(0.1);
    for (const auto& file : heads) EXPECT_EQ(exists(file), !c.removed) << file;
    for (const auto& file : others) EXPECT_TRUE(exists(file)) << file;
    // The timer count must return to its starting value in all three cases, also with five heads,
    // where nothing was removed.
    advance(3);
    EXPECT_EQ(scheduler().getTimerCount(), timers) << "the retry timer stops once a removal has started";
  }
}

}  // namespace
}  // namespace mj
