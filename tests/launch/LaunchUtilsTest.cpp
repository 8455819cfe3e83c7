/*
 * Holds the launcher's helpers to fixed inputs and literal results: version codes and their
 * comparison, paths, encoding, zlib streams, dates, guarded calls and JSON. The tests that read
 * log output share a fixture that switches the debug flag on and captures standard output before
 * the helper under test runs. The click tests send touches through the Director's event dispatcher
 * to nodes of a scene and advance time by hand, so what they count depends on how long they run
 * between a press, its release and the next tap.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <stdexcept>

#include "services/utils/Mediator.h"
#include "launch/extensions/ClickHandler.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "launch/LaunchFixture.h"
#include "platform/ui/Button.h"
#include "support/Tap.h"

namespace mj::launch::test {
namespace {

// Each further part multiplies the code so far by 100 and adds its own number: "2.10.1" gives (2 *
// 100 + 10) * 100 + 1 = 21001. A part that is not a number adds the character code of its first
// character and sets the flag, so "t.2.10.1" is 116 * 1000000 + 21001 = 116021001. In "2.1a.0" the
// middle part adds 49, giving 20000 + 4900 + 0 = 24900.
TEST(LaunchUtils, VersionCodesPackEachPartAndFlagLetters) {
  struct Case {
    const char* version;
    std::int64_t code;
    bool hasLetter;
  };
  // The long part in the sixth row does not fit 32 bits and still counts in full: (200 +
  // 10000000000) * 100 + 1 = 1000000020001. Twenty nines exceed a signed 64-bit integer, so the
  // last row stops at the maximum instead of wrapping round.
  const Case cases[] = {
      {"2.10.1", 21001, false},
      {"2.9.9", 20909, false},
      {"t.2.10.1", 116021001, true},
      {"2.1a.0", 24900, true},  // "1a" is not a number: the code of "1"
      {"7", 7, false},
      {"2.10000000000.1", 1000000020001, false},  // a long part is still a number
      {"99999999999999999999.1", std::numeric_limits<std::int64_t>::max(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LaunchUtils::versionToCode(c.version), (LaunchUtils::VersionCode{c.code, c.hasLetter})) << c.version;
  }
}

// The packed code is no order for parts of 100 or more, nor for versions of different lengths
// ("3.0" packs to 300, below "2.10.2" at 21002): versions are compared part by part.
TEST(LaunchUtils, VersionsCompareNumberByNumberPartByPart) {
  struct Case {
    const char* candidate;
    const char* installed;
    bool newer;
  };
  // A version is no update to itself, and that also holds for "2.10" against "2.10.0" and for the
  // leading zero in "2.010". The two twenty-digit parts differ only in their last digit and exceed
  // 64 bits: read into an integer that stops at its maximum they would look equal, and the row
  // would fail.
  const Case cases[] = {
      {"3.0", "2.10.2", true},
      {"2.10.1", "2.9.9", true},
      {"2.10.1", "2.10.1", false},
      {"2.10", "2.10.0", false},
      {"2.9.9", "2.10.1", false},
      {"2.2.100", "2.2.99", true},
      {"t.2.10.2", "t.2.10.1", true},
      {"t.3.0", "2.10.1", false},  // one with letters, one without: never an update
      {"3.0", "t.2.10.1", false},
      {"2.10000000000.1", "2.9999999999.1", true},
      {"2.10000000000", "2.10", true},
      {"2.99999999999999999999", "2.99999999999999999998", true},
      {"2.010", "2.10", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LaunchUtils::isNewerVersion(c.candidate, c.installed), c.newer) << c.candidate << " over " << c.installed;
  }
}

// The part after the last slash must have an extension, or both functions return nullopt rather
// than an empty string. The folder comes back without its closing slash, so a caller that joins a
// name to it has to add one.
TEST(LaunchUtils, FileNamesAreTakenOnlyFromPathsEndingInAFileWithAnExtension) {
  EXPECT_EQ(LaunchUtils::getFilenameFromFullpath("http://cdn.example/banner/new_v2.png"), "new_v2.png");
  EXPECT_EQ(LaunchUtils::getPathFromFullpath("http://cdn.example/banner/new_v2.png"), "http://cdn.example/banner");
  EXPECT_EQ(LaunchUtils::getFilenameFromFullpath("regeng/res/readme"), std::nullopt);
  EXPECT_EQ(LaunchUtils::getPathFromFullpath("regeng/res/"), std::nullopt);
}

TEST(LaunchUtils, QueryValuesAreEncodedAndDigestsAreLowerCase) {
  EXPECT_EQ(LaunchUtils::urlEncode("t.2.10.1"), "t.2.10.1");
  // A space becomes %20, not a plus sign, and the accented letter is encoded byte by byte from its
  // two UTF-8 bytes, C3 and A9. The dots of a version pass unchanged.
  EXPECT_EQ(LaunchUtils::urlEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
  EXPECT_EQ(LaunchUtils::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// Besides the sizes 10 and 20, the top-level number and boolean are missing from the text as well.
// The rest is compared character for character, including the trailing commas and the final return
// that lets the text be loaded as a Lua chunk.
TEST(LaunchUtils, TheInstalledFileListIsWrittenWithoutItsSizes) {
  const pf::Table list = {{"files", pf::Table::array({{{"file", "res/a.png"}, {"md5", "aa"}, {"size", 10}},
                                                      {{"file", "src/b.lua"}, {"md5", "bb"}, {"size", 20}}})},
                          {"version", 9},
                          {"ok", true}};
  EXPECT_EQ(LaunchUtils::tableToString(list, "flist"),
            "local flist = {\nfiles = {\n{\n\tfile = \"res/a.png\",\n\tmd5 = \"aa\",\n},\n{\n\tfile = "
            "\"src/b.lua\",\n\tmd5 = \"bb\",\n},\n},\n}\nreturn flist");
}

// Sets the debug flag for one test and puts the earlier value back, since the flag is global and
// would otherwise leak into later tests.
class LaunchUtilsLog : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = kDebugLaunch;
    kDebugLaunch = true;
    ::testing::internal::CaptureStdout();
  }
  void TearDown() override { kDebugLaunch = saved_; }
  // Reading the captured text also ends the capture, so a test calls this once, after its last
  // logging call, and keeps the result.
  static std::string printed() { return ::testing::internal::GetCapturedStdout(); }
  bool saved_ = false;
};

TEST_F(LaunchUtilsLog, ZlibStreamsAreMadeAndReadWholeAndEachIsLogged) {
  const std::string text = "local flist = {\nfiles = {\n},\n}\nreturn flist";
  const std::optional<std::string> bytes = LaunchUtils::dozip(text);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(LaunchUtils::unzip(*bytes), text);
  // A zlib stream ends in a four-byte checksum, so losing three bytes cuts only into that trailer.
  // The text could still be inflated, yet the result must be nullopt, because the stream can't be
  // verified.
  EXPECT_EQ(LaunchUtils::unzip(bytes->substr(0, bytes->size() - 3)), std::nullopt) << "a cut-off stream";
  EXPECT_EQ(LaunchUtils::unzip("not a stream"), std::nullopt);
  const std::string log = printed();
  EXPECT_NE(log.find("压缩成功"), std::string::npos) << log;
  // Each find gives the first occurrence, so the comparison below shows that the good stream was
  // logged before the first of the two failures.
  const auto ok = log.find("解压成功"), failed = log.find("解压失败");
  EXPECT_NE(ok, std::string::npos) << log;
  EXPECT_NE(failed, std::string::npos) << log;
  EXPECT_LT(ok, failed);
}

TEST_F(LaunchUtilsLog, OnlyASixteenCharacterDateTextGivesATime) {
  // The expected time is built by mktime in local time, so the test holds in whatever time zone it
  // runs. Years count from 1900 and months from 0, which makes 2 March; the -1 lets mktime work
  // out daylight saving itself.
  std::tm local{};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 5;
  local.tm_hour = 14;
  local.tm_min = 7;
  local.tm_isdst = -1;
  EXPECT_EQ(LaunchUtils::dateStringToTimestamp("2024-03-05 14:07"), std::mktime(&local));
  EXPECT_EQ(LaunchUtils::dateStringToTimestamp("2024/03/05_14.07"), std::mktime(&local)) << "any separators";
  // Ten characters instead of sixteen give nullopt rather than midnight of that day, and a number
  // is refused even though it could pass for a timestamp.
  EXPECT_EQ(LaunchUtils::dateStringToTimestamp("2024-03-05"), std::nullopt);
  EXPECT_EQ(LaunchUtils::dateStringToTimestamp(1709647620), std::nullopt);
  const std::string log = printed();
  EXPECT_NE(log.find("ERROR dateStringToTimestamp not string"), std::string::npos) << log;
}

// Of the three calls only the second reaches the handler: the first throws nothing, and the third
// has no handler. Its exception must still be swallowed, or it would leave the test.
TEST(LaunchUtils, AGuardedCallHandsItsErrorToTheHandler) {
  std::vector<std::string> errors;
  const auto handler = [&](const std::string& error) { errors.push_back(error); };
  LaunchUtils::tryCatch([] {}, handler);
  LaunchUtils::tryCatch([] { throw std::runtime_error("bad answer"); }, handler);
  LaunchUtils::tryCatch([] { throw std::runtime_error("no handler"); });
  EXPECT_EQ(errors, std::vector<std::string>{"bad answer"});
}

TEST(LaunchUtils, JsonFallsBackToTheDefault) {
  EXPECT_EQ(LaunchUtils::jsonDecode(std::string("{\"code\":200}"))["code"], 200);
  // Text that is not JSON, an absent answer and an empty one all end in the caller's default, so a
  // caller needs no check of its own before decoding.
  EXPECT_EQ(LaunchUtils::jsonDecode(std::string("<html>"), 5), 5);
  EXPECT_EQ(LaunchUtils::jsonDecode(std::nullopt, 5), 5);
  EXPECT_EQ(LaunchUtils::jsonDecode(std::string(""), 5), 5);
}

// root ─ a ─ b ─ target (great-grandchild, depth 3)
//      └ c ─ target (grandchild, depth 2)
TEST(LaunchViews, FindViewByNameTakesTheNearestMatchAndRemembersIt) {
  auto root = pf::Node::create();
  auto a = pf::Node::create(), b = pf::Node::create(), c = pf::Node::create();
  auto deep = pf::Node::create(), near = pf::Node::create();
  deep->setName("target");
  near->setName("target");
  // The branch holding the deeper match is added first, so a search that went down one branch at a
  // time would return it. Only a search level by level finds the nearer node.
  root->addChild(a);
  a->addChild(b);
  b->addChild(deep);
  root->addChild(c);
  c->addChild(near);
  Mediator view(root);

  EXPECT_EQ(view.findViewByName("target"), near);
  near->setName("renamed");
  EXPECT_EQ(view.findViewByName("target"), near) << "the second call answers from the cache";
  EXPECT_EQ(view.findViewByName("missing"), nullptr);
}

class LaunchClick : public LaunchFixture {
 protected:
  // The point lies inside the 40 by 40 node that the tests place at (100, 100). The touch id stays
  // 1, so that a Began and the Ended after it belong to the same finger.
  void touch(pf::TouchPhase phase) {
    pf::Director::getInstance().getEventDispatcher().dispatchTouch(phase, 1, pf::Vec2(110, 110));
  }
  static void tap() { testsupport::tapAt(pf::Vec2(110, 110)); }
};

TEST_F(LaunchClick, ASecondTapWithinTheLockAfterAReleaseIsIgnored) {
  auto scene = pf::Scene::create();
  auto button = pf::Node::create();
  button->setContentSize(pf::Size(40, 40));
  button->setPosition(100, 100);
  scene->addChild(button);
  pf::Director::getInstance().runWithScene(scene);
  int clicks = 0, presses = 0;
  ClickHandler::setClickHandler(
      *button, [&](pf::Node&, pf::TouchEventType) { ++clicks; }, [&](pf::Node&, pf::TouchEventType) { ++presses; });

  touch(pf::TouchPhase::Began);
  EXPECT_EQ(presses, 1);
  run(0.1f);
  EXPECT_FLOAT_EQ(button->getScale(), ClickHandler::kPressScale);
  touch(pf::TouchPhase::Ended);
  run(0.12f);
  EXPECT_EQ(clicks, 1) << "the click follows the scale back";
  EXPECT_FLOAT_EQ(button->getScale(), 1);

  // The ignored tap must not even count as a press, so both counters stay at 1. The next tap comes
  // after a further 0.2 s, at least 0.32 s after the first release, and counts again.
  tap();  // 0.12 s after the release: locked
  run(0.2f);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 1);

  tap();  // the lock has been lifted
  run(0.2f);
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(clicks, 2);
}

// A tap clicks what the player sees and may press: a plain node or a button (a widget, which takes
// the touches on it itself), but not when it or its parent is hidden, nor a disabled button. A
// button lifted off itself does not click.
TEST_F(LaunchClick, ATapClicksAShownNodeOrButtonButNotAHiddenOrDisabledOne) {
  enum class State { Shown, Hidden, ParentHidden, Disabled, LiftedOutside };
  struct Case {
    const char* what;
    bool button;
    State state;
    int clicks;
  };
  const Case cases[] = {
      {"a plain node", false, State::Shown, 1},
      {"a hidden plain node", false, State::Hidden, 0},
      {"a plain node in a hidden parent", false, State::ParentHidden, 0},
      {"a button", true, State::Shown, 1},
      {"a hidden button", true, State::Hidden, 0},
      {"a button in a hidden parent", true, State::ParentHidden, 0},
      {"a disabled button", true, State::Disabled, 0},
      {"a button lifted outside", true, State::LiftedOutside, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own scene, node and counters, so no lock, scale or handler of the case
    // before it can change the result.
    auto scene = pf::Scene::create();
    auto parent = pf::Node::create();
    scene->addChild(parent);
    pf::NodePtr node = pf::Node::create();
    if (c.button) {
      auto button = pf::Button::create();
      button->setAnchorPoint(pf::Vec2(0, 0));
      if (c.state == State::Disabled) button->setEnabled(false);
      node = button;
    }
    node->setContentSize(pf::Size(40, 40));
    node->setPosition(100, 100);
    parent->addChild(node);
    if (c.state == State::Hidden) node->setVisible(false);
    if (c.state == State::ParentHidden) parent->setVisible(false);
    pf::Director::getInstance().replaceScene(scene);
    step(0);
    int clicks = 0, presses = 0;
    ClickHandler::setClickHandler(*node, [&](pf::Node&, pf::TouchEventType) { ++clicks; },
                                  [&](pf::Node&, pf::TouchEventType) { ++presses; });
    touch(pf::TouchPhase::Began);
    auto& touches = pf::Director::getInstance().getEventDispatcher();
    touches.dispatchTouch(pf::TouchPhase::Ended, 1, c.state == State::LiftedOutside ? pf::Vec2(300, 300) : pf::Vec2(110, 110));
    run(0.3f);
    EXPECT_EQ(clicks, c.clicks);
    // The press callback fires at touch down, before it is known where the finger will lift. A
    // button lifted outside therefore counts one press and no click, while hidden and disabled
    // ones count neither.
    EXPECT_EQ(presses, c.state == State::Shown || c.state == State::LiftedOutside ? 1 : 0);
    EXPECT_FLOAT_EQ(node->getScale(), 1) << "the node is scaled back";
  }
}

}  // namespace
}  // namespace mj::launch::test
