/*
 * Checks how the hot update reads its lists and decides from them what to fetch. Literal texts go
 * straight to the list parser and path filter, while the fixture tests put a server list, a
 * package list and files on disk in place, feed in a version answer and read back the manager's
 * status, counts and requests. Disk state and the manager outlive a single pass, so looping tests
 * clear them before the next case. Several tests stage the server list beforehand and switch Wi-Fi
 * off, which stops the update at FLIST_COMPLETE, where its queue can be examined before a file is
 * fetched.
 */
#include <gtest/gtest.h>

#include "platform/base/ListNotation.h"
#include "platform/base/Md5.h"
#include "support/SourceTree.h"
#include "launch/RegengFixture.h"
#include "launch/models/st/STManager.h"
#include "launch/network/LaunchProto.h"
#include "platform/sproto/SprotoHost.h"

namespace mj::launch::test {
namespace {

TEST(FlistNotation, ReadsTheListsNotationAndRefusesWhatBreaksIt) {
  struct Case {
    const char* text;
    const char* json;  // nullptr: refused
  };
  // A trailing comma is accepted and an empty table reads as an array. In a table that mixes both
  // kinds, a positional item gets its place as a text key, so "x" lands under "1". Refused are a
  // return of another name than the one declared, a missing comma, an open string, a call, text
  // after the table and a list cut off midway.
  const Case cases[] = {
      {"local flist = {files = {{file=\"a.png\", md5=\"X\", size=12}}}\nreturn flist",
       R"({"files":[{"file":"a.png","md5":"X","size":12.0}]})"},
      {"{ \"a\", \"b\", }", R"(["a","b"])"},
      {"{}", "[]"},
      {"{n = 1.5, \"x\"}", R"({"1":"x","n":1.5})"},
      {"local flist = {\n}\nreturn other", nullptr},
      {"{a = \"x\" b = \"y\"}", nullptr},
      {"{a = \"open}", nullptr},
      {"{a = os.exit()}", nullptr},
      {"{a = 1} trailing", nullptr},
      {"local flist = {\n\t{file=\"a.png\", md5=\"M\"},\n\t{file=\"b.p", nullptr},
  };
  for (const Case& c : cases) {
    const auto table = pf::ListNotation::parse(c.text);
    if (!c.json) {
      EXPECT_FALSE(table) << c.text;
    } else {
      ASSERT_TRUE(table) << c.text;
      EXPECT_EQ(*table, pf::Table::parse(c.json)) << c.text;
    }
  }
}

TEST(FlistNotation, DropsEveryPathThatCouldLeaveItsDirectory) {
  const std::string kept[] = {"src/app/a.png", "res/x.json", "a.b.c1"};
  // The explicit length 10 keeps the zero byte inside the string. Without it the text would end at
  // "res/a", which has no extension, and the case would test the same rule as "res/noext".
  const std::string dropped[] = {"/a.png",      "../a.png",   "res/../../a.png", "res/./a.png", "res//a.png",
                                 "res\\a.png",  "res/a\".png", std::string("res/a\0.png", 10), "res/",
                                 "res/noext",   "a.png\n",    ""};
  for (const auto& p : kept) EXPECT_TRUE(RegengManager::isSafePath(p)) << p;
  for (const auto& p : dropped) EXPECT_FALSE(RegengManager::isSafePath(p)) << p;
  // The same filter applies when a whole list is read: the two bad paths vanish and the good entry
  // survives, even though it declares no size.
  pf::Table doc = {{"files", pf::Table::array()}};
  for (const char* p : {"/a.png", "../a.png", "ok.png"}) doc["files"].push_back({{"file", p}, {"md5", "m"}});
  const auto entries = RegengManager::listEntries(doc);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].file, "ok.png");
}

using RegengLists = RegengFixture;

// The installed resource version is 123. The version service writes its numbers as numbers or as
// numeric texts.
TEST_F(RegengLists, TheAnswerOffersAnUpdateAboveTheInstalledVersionAndForcesItUpToTheLastForcedOne) {
  struct Case {
    const char* what;
    pf::Table newResVer;
    pf::Table lastForceVer;  // null: absent
    bool has, forced;
  };
  // The offer needs a version strictly above 123. Force includes the boundary: a last forced
  // version of 123 forces the player on 123, while 122 does not. Text that is no number counts as
  // no offer.
  const Case cases[] = {
      {"a newer version", 124, nullptr, true, false},
      {"a newer version as text", "124", nullptr, true, false},
      {"the installed version", 123, nullptr, false, false},
      {"the installed version as text", "123", nullptr, false, false},
      {"no version", 0, nullptr, false, false},
      {"a version that is no number", "v124", nullptr, false, false},
      {"forced up to the installed version", 124, 123, true, true},
      {"forced up to it, as text", 124, "123", true, true},
      {"forced below the installed version", 124, 122, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gLaunchMgr().clearManager<RegengLaunchManager>();
    serve({{"res/f.png", "f"}});
    params["newResVer"] = c.newResVer;
    // The cases without a forced version come first, so none of them can see a value that this
    // loop left in params.
    if (!c.lastForceVer.is_null()) params["lastForceVer"] = c.lastForceVer;
    // The answer is handed over directly, so the verdict can be read at once without stepping the
    // loop.
    regeng().didGetData(200, params);
    EXPECT_EQ(regeng().hasRegeng(), c.has);
    EXPECT_EQ(regeng().getNewResForce(), c.forced);
  }
}

// The built client ships the list of its own files in its script folder, which the start-up puts on
// the search paths: a server list that names a file the package already holds, byte for byte, does
// not fetch it again.
TEST_F(RegengLists, ThePackageListsItsOwnFilesSoThatAFileItHoldsIsNotFetched) {
  pf::FileUtils::getInstance().addSearchPath(testsupport::clientDir() + "src/");
  const std::map<std::string, std::string> packaged = regeng().initApkFlist();
  // Guards the loop below, which would pass without checking anything if the package list were
  // empty or not found.
  ASSERT_GT(packaged.size(), 100u);
  for (const auto& [file, digest] : packaged) {
    // A file that is listed but cannot be read yields "(unreadable)", which equals no digest, so
    // the failure names the file.
    ASSERT_EQ(pf::md5HexOfFile(testsupport::clientDir() + file).value_or("(unreadable)"), digest) << file;
  }
  std::ifstream in(testsupport::clientDir() + "res/launch/strings.json", std::ios::binary);
  const std::string shipped(std::istreambuf_iterator<char>(in), {});
  ASSERT_FALSE(shipped.empty());
  EXPECT_EQ(packaged.count("res/launch/strings.json"), 1u);

  // One file is the package's own, byte for byte, and the other is new. The new one proves that
  // the update really ran and that the first was skipped by its digest.
  serve({{"res/launch/strings.json", shipped}, {"res/launch/new.png", "new"}});
  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return settled(); }));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::COMPLETE);
  EXPECT_EQ(fileRequests(), std::vector<std::string>{"res/launch/new.png"});
}

// The launcher's version answer, as the statistics server hears the hot update judge it: 1 an update
// is due, 2 none is, 3 the request failed. A good answer that carries no parameters offers nothing;
// it is no failed request.
TEST_F(RegengLists, TheCheckReportsAnUpdateNoneOrAFailedRequest) {
  // Must precede the table of cases, because the first case copies params into its body when the
  // table is built.
  serve({{"res/f.png", "f"}});
  struct Case {
    const char* what;
    int status;
    std::string body;
    const char* result;
  };
  const Case cases[] = {
      {"an update", 200, pf::Table{{"code", 200}, {"params", params}}.dump(), "1"},
      {"nothing new", 200, R"({"code":200,"params":{"newResVer":123}})", "2"},
      {"a good answer without parameters", 200, R"({"code":200})", "2"},
      {"another code", 200, R"({"code":404})", "3"},
      {"no answer", 500, "{}", "3"},
  };
  // The version request is left open until the test answers it, so each case chooses its own
  // status and body.
  holdVersion = true;
  pf::SprotoHost statistics(LaunchProto::get().c2s, "package");
  // Number of check reports seen in earlier cases. The exchanges accumulate over the whole test
  // and labels is rebuilt from all of them, so a case waits for one more than before and judges
  // the last.
  std::size_t heard = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LaunchMain::reset();
    gLaunchMgr().clearManager<RegengLaunchManager>();
    LaunchMain::getInstance().requestVersion();
    const std::optional<int> request = awaitHeldVersionRequest();
    ASSERT_TRUE(request);
    server->answer(*request, c.status, c.body, "application/json");
    std::vector<std::string> labels;
    ASSERT_TRUE(stepUntil([&] {
      labels.clear();
      for (const auto& e : exchangesTo("/st")) {
        auto message = statistics.dispatch(e.body);
        const pf::Table& event = message.value().record["events"][0];
        if (event["id"] == STManager::kRegengCheck) labels.push_back(event["label"].get<std::string>());
      }
      return labels.size() > heard;
    }));
    heard = labels.size();
    // "-1;1;<scene>;<result>;<network>;<forced>"
    const std::string& label = labels.back();
    // Finds the third semicolon; the result lies between it and the next. In "-1;1;5;2;0;0" the
    // third is at index 6 and the fourth at 8, so the cut is one character from index 7: "2".
    const auto third = label.find(';', label.find(';', label.find(';') + 1) + 1);
    EXPECT_EQ(label.substr(third + 1, label.find(';', third + 1) - third - 1), c.result) << label;
  }
}

// The label's large flag ("not small") is unknown, and written "nil", while the server list is not
// on disk: so for the list download and its failure.
TEST_F(RegengLists, StatusChangesBeforeTheListIsKnownReportNoLargeFlag) {
  serve({{"res/f.png", "f"}});
  // Comes after serve(), which provides the list: the version answer still offers the update, but
  // the list download has to fail.
  files.erase("/res/flist.zip");
  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return regeng().getStatus() == RegengStatus::FAIL; }));
  // The status turns to FAIL before the statistics server has heard of it, so the reports are
  // awaited separately. The loop below then picks the status changes by their id.
  ASSERT_TRUE(stepUntil([this] { return exchangesTo("/st").size() >= 3; }));
  pf::SprotoHost statistics(LaunchProto::get().c2s, "package");
  std::vector<std::string> labels;
  for (const auto& e : exchangesTo("/st")) {
    auto message = statistics.dispatch(e.body);
    ASSERT_TRUE(message) << message.error();
    const pf::Table& event = message.value().record["events"][0];
    if (event["id"] == STManager::kRegengStatusChange) labels.push_back(event["label"].get<std::string>());
  }
  ASSERT_EQ(labels.size(), 2u);
  // Gives the fifth field, the status, then the fourth, the flag: "a;b;c;nil;7;x" becomes "7 nil".
  // The text after the last semicolon is not collected, so a label needs five semicolons; a
  // shorter one is returned whole and shows up in the failed comparison.
  const auto statusAndFlag = [](const std::string& label) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at; (at = label.find(';', from)) != std::string::npos; from = at + 1) {
      fields.push_back(label.substr(from, at - from));
    }
    return fields.size() > 4 ? fields[4] + " " + fields[3] : label;
  };
  EXPECT_EQ(statusAndFlag(labels[0]), std::to_string(RegengStatus::FLIST_DOWNLOADING) + " nil") << labels[0];
  EXPECT_EQ(statusAndFlag(labels[1]), std::to_string(RegengStatus::FAIL) + " nil") << labels[1];
}

TEST_F(RegengLists, TheInstalledListHasNoSizesAndReadsBackTheSamePathsAndDigests) {
  serve({{"src/app/a.png", "aaa"}, {"res/b.json", "bbbb"}});
  // With the list already staged, the status is FLIST_COMPLETE as soon as the answer is in, with
  // no stepping.
  write("regeng_temp/flist.zip", flistZip);
  bridge->network = 0;
  // A limit of 0 makes no update small, so off Wi-Fi nothing starts by itself and the plan is read
  // before any download.
  params["newSmallResLimit"] = 0;
  answerAndStart();
  ASSERT_EQ(regeng().getStatus(), RegengStatus::FLIST_COMPLETE);
  RegengInstaller::Plan plan = regeng().installPlan();
  EXPECT_EQ(plan.flistText.find("size"), std::string::npos) << plan.flistText;
  EXPECT_EQ(plan.flistText.rfind("local flist = {", 0), 0u);
  // The written text is parsed as it stands, so it must be a complete, closed table, unlike the
  // journal, which stays open at its end.
  const auto back = RegengManager::listEntries(pf::ListNotation::parse(plan.flistText));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].file, "src/app/a.png");
  EXPECT_EQ(back[0].md5, md5("aaa"));
  EXPECT_EQ(back[1].file, "res/b.json");
  EXPECT_EQ(back[1].md5, md5("bbbb"));
  EXPECT_EQ(plan.versionText, kAppVersion + ",124");
}

TEST_F(RegengLists, TheVersionRecordWritesAWholeNumberWithoutAFraction) {
  for (const double v : {123.0, 123.000}) EXPECT_EQ(RegengLaunchManager::versionRecord("2.10.1", v), "2.10.1,123");
  // Ten characters are "2.10.1,123". A number parsed from "123.0" must not bring its fraction
  // along, which would make twelve.
  EXPECT_EQ(RegengLaunchManager::versionRecord("2.10.1", pf::Table::parse("123.0").get<double>()).size(), 10u);
}

// The journal is never closed: it starts with the opening alone, and each append adds a line
// break, an entry and a comma. Earlier lines thus need no rewriting, and a reader has to cope with
// the missing end.
TEST_F(RegengLists, TheJournalReadsItsLinesInOrderAndStartsAfreshWhenCutOff) {
  RegengManager& m = regeng();
  EXPECT_TRUE(m.initTempFlist().empty());
  EXPECT_EQ(read("regeng_temp/flist.txt"), "local flist = {");
  EXPECT_TRUE(m.initTempFlist().empty()) << "only its opening: an empty array";
  m.appendToTemp("src/a.png", "M1");
  m.appendToTemp("res/b.png", "M2");
  EXPECT_EQ(read("regeng_temp/flist.txt"),
            "local flist = {\n\t{file=\"src/a.png\", md5=\"M1\"},\n\t{file=\"res/b.png\", md5=\"M2\"},");
  const std::map<std::string, std::string> two{{"src/a.png", "M1"}, {"res/b.png", "M2"}};
  EXPECT_EQ(m.initTempFlist(), two);
  // Imitates a kill in the middle of an append. The two whole entries before the cut are given up
  // as well, and the file is reset to its opening so that later appends follow valid text.
  write("regeng_temp/flist.txt", read("regeng_temp/flist.txt") + "\n\t{file=\"res/c.p");
  EXPECT_TRUE(m.initTempFlist().empty()) << "a line cut off by a kill: every file is fetched again";
  EXPECT_EQ(read("regeng_temp/flist.txt"), "local flist = {");
}

// One file per case, judged against the package, an earlier installation and the journal.
TEST_F(RegengLists, TheQueueTakesWhatDiffersFromTheInstalledOrPackagedFileAndSkipsWhatIsJournaled) {
  struct Case {
    const char* name;
    std::optional<std::string> packaged, installed, journaled;  // the bytes each digest is of
    // replaced: the file belongs to the update and counts in its total. fetched: it is still to be
    // downloaded. A file journaled with the server's digest is replaced but not fetched.
    bool replaced, fetched;
  };
  const std::string now = "new";
  // An installed digest outranks the packaged one. With "old" installed and "new" packaged, the
  // file is taken although the package matches the server; the other way round it is left alone.
  const Case cases[] = {
      {"same as packaged, never installed", now, {}, {}, false, false},
      {"installed differs, packaged same", now, std::string("old"), {}, true, true},
      {"installed same, packaged differs", std::string("old"), now, {}, false, false},
      {"not packaged", {}, {}, {}, true, true},
      {"packaged differs", std::string("old"), {}, {}, true, true},
      {"journaled with the server's digest", {}, {}, now, true, false},
      {"journaled with another digest", {}, {}, std::string("older"), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.path() / "regeng_temp");
    std::filesystem::remove_all(dir.path() / "regeng");
    gLaunchMgr().clearManager<RegengLaunchManager>();
    serve({{"res/f.png", now}});
    package(c.packaged ? std::vector<ListedFile>{{"res/f.png", *c.packaged}} : std::vector<ListedFile>{});
    // flistZip is the list that serve() has just built, so this write has to follow it.
    write("regeng_temp/flist.zip", flistZip);
    if (c.installed) write("regeng/flist.txt", "{files={{file=\"res/f.png\", md5=\"" + md5(*c.installed) + "\"}}}");
    if (c.journaled) write("regeng_temp/flist.txt", "local flist = {\n\t{file=\"res/f.png\", md5=\"" + md5(*c.journaled) + "\"},");
    bridge->network = 0;
    params["newSmallResLimit"] = 0;
    answerAndStart();
    EXPECT_EQ(regeng().getStatus(), RegengStatus::FLIST_COMPLETE);
    EXPECT_EQ(regeng().getTotalCount(), c.replaced ? 1u : 0u);
    EXPECT_EQ(regeng().getRemainFileCount(), c.fetched ? 1u : 0u);
    // Progress is 1.0 when nothing remains, also with a total of zero, where a plain quotient
    // would be undefined.
    EXPECT_DOUBLE_EQ(regeng().getProgress(), c.fetched ? 0.0 : 1.0);
  }
}

TEST_F(RegengLists, DigestsAreComparedWithoutRegardToLetterCase) {
  // The first argument is the content, which is hashed, and the second the expected digest, here
  // in capitals. The next line keeps the digest of "abc" but changes the content, so it must fail.
  EXPECT_TRUE(RegengManager::compareMd5("abc", "900150983CD24FB0D6963F7D28E17F72"));
  EXPECT_FALSE(RegengManager::compareMd5("abd", "900150983cd24fb0d6963f7d28e17f72"));
}

TEST_F(RegengLists, AnUpdateIsSmallBelowItsLimitInMegabytes) {
  struct Case {
    double limit, bytes;
    bool small;
  };
  const double mib = 1024.0 * 1024.0;
  // The comparison is strict: with a limit of 5, 5242880 bytes are large and 5242879 small. A
  // limit of 0 makes even an empty update large, while zero bytes under a limit of 1 are small.
  const Case cases[] = {{5, 5 * mib, false}, {5, 5 * mib - 1, true}, {0, 0, false}, {0, 1, false}, {1, 0, true}};
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir.path() / "regeng_temp");
    gLaunchMgr().clearManager<RegengLaunchManager>();
    // The file holds one byte; the verdict comes from the size the list declares, so no large data
    // is needed.
    serve({{"res/big.bin", "x", c.bytes}}, 124, c.limit);
    write("regeng_temp/flist.zip", flistZip);
    bridge->network = 0;
    answerAndStart();
    EXPECT_EQ(regeng().isSmallResDownload(), c.small) << c.limit << " MB, " << c.bytes << " bytes";
    step(0);
  }
}

TEST_F(RegengLists, OffWifiALargeUpdateWaitsForThePlayerAndPausesAfterAFile) {
  // Two files of 4 MiB make 8 against a limit of 5, so the update is large although each file
  // alone would be below it.
  serve({{"res/a.png", "a", 4.0 * 1024 * 1024}, {"res/b.png", "b", 4.0 * 1024 * 1024}}, 124, 5);
  bridge->network = 0;
  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return regeng().getStatus() == RegengStatus::FLIST_COMPLETE; }));
  // Leaves time for an unwanted automatic start to show itself before the status and requests are
  // checked.
  run(0.3f);
  EXPECT_EQ(regeng().getStatus(), RegengStatus::FLIST_COMPLETE) << "large and off Wi-Fi: no automatic start";
  EXPECT_TRUE(fileRequests().empty());
  // A start by the player off Wi-Fi covers one file: the first is fetched, then the update pauses
  // with the second still queued.
  regeng().startDownloadFile();
  ASSERT_TRUE(stepUntil([this] { return regeng().getStatus() == RegengStatus::PAUSE; }));
  EXPECT_EQ(fileRequests(), std::vector<std::string>{"res/a.png"});
  EXPECT_EQ(regeng().getRemainFileCount(), 1u);
  // Sets the consent to download off Wi-Fi before starting again; this start resumes from the
  // pause and takes the remaining file to COMPLETE.
  regeng().setNonWifiDownload(true);
  regeng().startDownloadFile();
  ASSERT_TRUE(stepUntil([this] { return regeng().getStatus() == RegengStatus::COMPLETE; }));
}

}  // namespace
}  // namespace mj::launch::test
