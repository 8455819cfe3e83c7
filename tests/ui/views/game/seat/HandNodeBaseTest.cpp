/*
 * Exercises the thrown-tile hand on stepped time and checks its frames, callbacks, sound, skins
 * and adornments. Tests build nodes through hand(), which puts them in the fixture's scene, start
 * a throw with playAnim() and move the clock with step(), so results can be sampled just before
 * and just after a frame is due. Callbacks write into locals that the test reads afterwards. The
 * fallback tests first swap the resource root for a pruned copy, and this has to happen before the
 * hand is created because the tables are chosen from what can be found.
 */
#include "ui/views/game/seat/HandNodeBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "services/utils/AudioManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/audio/AudioEngine.h"
#include "ui/views/game/WavSoundScope.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/seat/bottom/BottomHandNode.h"
#include "ui/views/game/seat/left/LeftHandNode.h"
#include "ui/views/game/seat/top/TopHandNode.h"
#include "platform/engine/Director.h"
#include "support/SilentWav.h"
#include "support/TempDir.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

// Adornment ids passed in Options::adorns. The tests also use 9999, which has no table, to cover
// the unlisted case.
constexpr int kHuangbs = 3101, kQinglong = 3104, kZuan = 3103, kLong = 3203, kChibang = 3201;

class HandNodeTest : public testsupport::SeatViewFixture {
 protected:
  // The side is a template argument because the skin tables differ per seat. The caller shares
  // ownership with the scene, so the node can still be queried after removeFromParent().
  template <class Side = BottomHandNode>
  std::shared_ptr<Side> hand(HandNodeBase::Options options) {
    auto h = HandNodeBase::create<Side>(options);
    scene_->addChild(h);
    return h;
  }
  // This counts timers for the whole scheduler, not for one hand, so tests compare it with an
  // earlier reading instead of a fixed number.
  static std::size_t timers() { return pf::Director::getInstance().getScheduler().getTimerCount(); }
};

TEST_F(HandNodeTest, ASeatHandLoadsBothModesOfItsSkin) {
  auto h = hand({.id = 1, .isHideCard = true});
  EXPECT_EQ(h->getContentSize(), pf::Size(380, 346));
  // The root sits at the centre of the content area: 380 / 2 = 190 and 346 / 2 = 173.
  EXPECT_EQ(h->getRootNode()->getPosition(), pf::Vec2(190, 173));
  for (int mode : {kHandMode1, kHandMode2}) {
    ASSERT_TRUE(h->getHandTable(mode)) << mode;
    ASSERT_TRUE(h->getCardTable(mode)) << mode;
  }
  EXPECT_EQ(h->getHandTable(kHandMode2)->plistName, "default/h_default_bottom_2.plist");
  EXPECT_FLOAT_EQ(h->getInterval(), 0.05f);
  ASSERT_TRUE(h->getHandSprite());
  EXPECT_EQ(h->getHandSprite()->getSpriteFrame(),
            pf::SpriteFrameCache::getInstance().getSpriteFrameByName("h_default_bottom_1_01.png"));
  EXPECT_FALSE(h->getCardHolder()) << "a seat hand has no card node";
  EXPECT_EQ(h->getEndPos(), pf::Vec2(-135, 105));
  // The end point follows the current mode, so switching the mode alone changes it, without a
  // throw being played.
  h->setMode(kHandMode2);
  EXPECT_EQ(h->getEndPos(), pf::Vec2(-55, 140));

  // With no id given the hand stays blank: zero size, zero end point and no sprite, instead of a
  // fallback skin.
  auto empty = hand({});
  EXPECT_EQ(empty->getContentSize(), pf::Size(0, 0));
  EXPECT_EQ(empty->getEndPos(), pf::Vec2(0, 0));
  EXPECT_FALSE(empty->getHandSprite());
}

TEST_F(HandNodeTest, AThrowSoundsLandsAndEndsOnItsFrames) {
  // Times are seconds after playAnim(): when the falling callback fires, when the tile takes the
  // slot's look, and when the end callback fires. In mode 2 the fall (0.1) comes before the
  // landing (0.2); in mode 1 they coincide.
  struct Case {
    int mode;
    float falls, lands, ends;
    int endState;
  };
  for (const Case& c : {Case{kHandMode1, 0.15f, 0.15f, 0.4f, 22}, Case{kHandMode2, 0.1f, 0.2f, 0.35f, 22}}) {
    SCOPED_TRACE(c.mode);
    auto parent = pf::Node::create();
    scene_->addChild(parent);
    // The target slot gets its own state, z-order 7 and scale 0.8 so that each value can be
    // recognised once the thrown hand has taken it over.
    auto slot = CardNode::create(nullptr, pf::Table{{"state", c.endState}});
    parent->addChild(slot, 7);
    slot->setScale(0.8f);
    auto thrown = hand({.id = 1, .isHideHand = true});
    thrown->setMode(c.mode);
    thrown->setWillOutCardNode(*slot, CardData::create(5));
    EXPECT_EQ(thrown->getLocalZOrder(), 7);
    ASSERT_TRUE(thrown->getOutCardNode());
    EXPECT_FALSE(thrown->getHandSprite());
    std::vector<double> falls, ends;
    thrown->setFallingIdxCallBack([&](HandNodeBase&) { falls.push_back(now()); });
    thrown->setEndIdxCallBack([&](HandNodeBase&) { ends.push_back(now()); });
    const double start = now();
    const int first = thrown->getCardTable(c.mode)->frames.front().state;
    thrown->playAnim();
    EXPECT_EQ(thrown->getOutCardNode()->getCardState(), first) << "frame 1 at once";
    // The steps sample 0.02 s either side of each event. In mode 1 the clock stands at 0.13, 0.17,
    // 0.38 and 0.42 s, around the landing at 0.15 and the end at 0.4.
    step(c.lands - 0.02f);
    EXPECT_EQ(thrown->getOutCardNode()->getCardState(), MjConfig::kBottomOutFallShowC1State);
    step(0.04f);
    EXPECT_EQ(thrown->getOutCardNode()->getCardState(), c.endState) << "the slot's look from the end frame";
    EXPECT_FLOAT_EQ(thrown->getCardHolder()->getScale(), 0.8f);
    // Exactly one call is expected by now. In mode 2 it was already recorded during the first
    // step, as the fall comes at 0.1 s and that step runs to 0.18 s.
    ASSERT_EQ(falls.size(), 1u);
    EXPECT_NEAR(falls[0] - start, c.falls, 0.02);
    step(c.ends - c.lands - 0.04f);
    EXPECT_TRUE(ends.empty());
    step(0.04f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0] - start, c.ends, 0.02);
    EXPECT_FALSE(thrown->isPlaying());
    // The frame counter goes back to 1 when the throw ends, while the tile stays where it landed.
    EXPECT_EQ(thrown->getCurrentFrame(), 1);
    const pf::Vec2 rest = thrown->getEndPos();
    EXPECT_EQ(thrown->getCardHolder()->getPosition(), rest) << "the tile rests at the end point";
  }
}

TEST_F(HandNodeTest, TheFallingFrameSoundsTheDiscard) {
  testsupport::TempDir data;
  pf::FileUtils::getInstance().setWritablePath(data.str());
  pf::FileUtils::getInstance().addSearchPath(data.str(), true);
  testsupport::writeSilentWav(data.path() / "sound/dapai.wav", 8000);  // a second
  const testsupport::WavSoundScope sounds;
  auto& engine = pf::AudioEngine::getInstance();
  ASSERT_TRUE(engine.isAvailable());

  auto thrown = hand({.id = 1, .isHideHand = true});
  thrown->playAnim();
  // Mode 1 reaches its falling frame at 0.15 s, so the samples at 0.13 s and 0.17 s fall on either
  // side of it. The one second sound is still running at the second sample.
  step(0.13f);
  EXPECT_FALSE(engine.isEffectPlaying(1));
  step(0.04f);
  EXPECT_TRUE(engine.isEffectPlaying(1)) << "\"sound/dapai.\" with frame 4";
}

TEST_F(HandNodeTest, PlayingAgainDuringAThrowRestartsOnTheSameTimer) {
  auto h = hand({.id = 1, .isHideCard = true});
  int ended = 0;
  h->setEndIdxCallBack([&](HandNodeBase&) { ++ended; });
  h->playAnim();
  // Read after playAnim(), so the count includes this throw's own timer; the last check expects
  // one fewer once it has ended.
  const std::size_t running = timers();
  step(0.12f);
  EXPECT_GT(h->getCurrentFrame(), 2);
  h->playAnim();
  EXPECT_EQ(h->getCurrentFrame(), 1);
  EXPECT_EQ(timers(), running) << "no second timer";
  // By now 0.52 s have passed since the first playAnim(), more than the 0.4 s a mode 1 throw
  // takes, so a count of zero shows that the first throw's end was dropped.
  step(0.4f);
  EXPECT_EQ(ended, 0) << "the count started again";
  step(0.1f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(timers(), running - 1);
}

TEST_F(HandNodeTest, LeavingTheSceneStopsTheThrowWithoutItsEnd) {
  auto h = hand({.id = 1});
  int ended = 0;
  h->setEndIdxCallBack([&](HandNodeBase&) { ++ended; });
  h->playAnim();
  step(0.1f);
  h->removeFromParent();
  // A full second is well past the normal end, so the callback would have fired by now if the
  // timer had outlived the removal.
  step(1);
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(h->isPlaying());
}

TEST_F(HandNodeTest, AnUnlistedSkinShowsSkinOneAndLogsTheOldId) {
  testsupport::TempDir logs;
  // The provider refers to the local directory, so it must be set before the hand logs anything,
  // and Log::reset() has to come before that directory is destroyed.
  Log::load().setUserDataPathProvider([&] { return logs.str(); });
  auto h = hand({.id = 3003});
  // The hand already has id 3003, and that previous id is what the log line reports. The requested
  // 9999 is still kept as the id, although the tables come from skin one.
  h->setHandData(9999);
  EXPECT_EQ(h->getId(), 9999);
  EXPECT_EQ(h->getHandTable(kHandMode1)->plistName, "default/h_default_bottom_1.plist");
  std::string text;
  Log::get()->flush();  // the buffered lines, on disk
  // Every file in the directory is read, so the test does not depend on how the log file is named.
  for (const auto& entry : std::filesystem::directory_iterator(logs.path())) {
    std::ifstream in(entry.path());
    std::stringstream s;
    s << in.rdbuf();
    text += s.str();
  }
  Log::reset();
  EXPECT_NE(text.find("HandNodeBase:setHandData self.id_ = 3003"), std::string::npos) << text;
}

TEST_F(HandNodeTest, AdornmentsFollowTheirTablesAndReloadOnlyWhenTheListChanges) {
  auto h = hand({.id = 3001, .adorns = {kQinglong, 9999, kHuangbs}, .isHideCard = true});
  const auto ring = h->getAdornSprite(kQinglong);
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->getSpriteFrame(), pf::SpriteFrameCache::getInstance().getSpriteFrameByName("jz_ql_xianxi_bottom_1_01.png"));
  EXPECT_EQ(ring->getPosition(), pf::Vec2(-38.21f, 124));
  EXPECT_FLOAT_EQ(ring->getScale(), 0.9f);
  EXPECT_EQ(ring->getLocalZOrder(), 3);
  ASSERT_TRUE(h->getAdornSprite(9999)) << "an unlisted id gets an empty sprite";
  EXPECT_FALSE(h->getAdornTable(kHandMode1, 9999));
  const auto handSprite = h->getHandSprite();

  // Adornment lists are compared without regard to order, which keeps the existing sprites. The
  // skin id is unchanged too, so the hand sprite survives even the later reload.
  h->setHandData(3001, std::vector<int>{kHuangbs, 9999, kQinglong});
  EXPECT_EQ(h->getAdornSprite(kQinglong), ring) << "the same adornments in another order reload nothing";
  h->setHandData(3001, std::vector<int>{kHuangbs, 9999, kQinglong, kZuan});
  EXPECT_NE(h->getAdornSprite(kQinglong), ring) << "one more reloads every adornment";
  EXPECT_EQ(h->getHandSprite(), handSprite) << "but not the hand";
  EXPECT_EQ(h->getAdornIds(), (std::vector<int>{kHuangbs, 9999, kQinglong, kZuan}));
  for (int mode : {kHandMode1, kHandMode2}) EXPECT_TRUE(h->getAdornTable(mode, kZuan)) << mode;

  // The throw moves the ring through its nine records, the last shown with the last frame.
  h->playAnim();
  step(0.42f);
  const FrameRecord& last = h->getAdornTable(kHandMode1, kQinglong)->frames.back();
  EXPECT_EQ(h->getAdornSprite(kQinglong)->getPosition(), pf::Vec2(last.posX, last.posY));
  EXPECT_EQ(h->getAdornSprite(kQinglong)->getSpriteFrame(),
            pf::SpriteFrameCache::getInstance().getSpriteFrameByName("jz_ql_xianxi_bottom_1_09.png"));
}

TEST_F(HandNodeTest, SkinsWithoutTablesAndTattoosAtTheTopDrawNoAdornment) {
  // This skin has no table for these adornments, yet the throw must still run to its end.
  auto mao = hand({.id = 3005, .adorns = {kHuangbs, kChibang}});
  EXPECT_FALSE(mao->getAdornTable(kHandMode1, kHuangbs));
  EXPECT_FALSE(mao->getAdornTable(kHandMode2, kChibang));
  mao->playAnim();
  step(0.5f);
  EXPECT_FALSE(mao->isPlaying()) << "the hand throws as usual";

  auto top = hand<TopHandNode>({.id = 3003, .adorns = {kZuan, kLong}});
  EXPECT_EQ(top->getAdornTable(kHandMode1, kZuan)->count(), 3);
  EXPECT_EQ(top->getAdornTable(kHandMode2, kZuan)->count(), 8);
  EXPECT_FALSE(top->getAdornTable(kHandMode1, kLong));
  EXPECT_FALSE(top->getAdornTable(kHandMode2, kLong));
}

// Resources copied without some atlases, as an update that lost files would leave them.
class HandFallbackTest : public HandNodeTest {
 protected:
  // Copies the resource folders to a temporary root, deletes the given atlases and points the
  // program at the copy. Call it before creating a hand.
  void withoutAtlases(const std::vector<std::string>& gone) {
    namespace fs = std::filesystem;
    fs::create_directories(root_.path() / "res");
    for (const char* folder : {"config", "configs", "texture", "equip"})
      fs::copy(fs::path(MJ_SOURCE_DIR) / "res" / folder, root_.path() / "res" / folder, fs::copy_options::recursive);
    // fs::remove() returns false for a file that is not there, so a mistyped name fails here
    // instead of testing against complete resources.
    for (const std::string& file : gone) ASSERT_TRUE(fs::remove(root_.path() / "res/equip" / file)) << file;
    // Old search paths are dropped first, since a deleted atlas could otherwise still be found in
    // the original folder.
    pf::FileUtils::getInstance().setSearchPaths({});
    useResourceRoot(root_.str());
    for (DataTableHolder* t : {&HandConfig(), &AdornConfig(), &CardBackgroundConfig()}) t->reload();
  }
  testsupport::TempDir root_;
};

TEST_F(HandFallbackTest, AMissingModeTwoAtlasPlaysModeTwoFromTheDefaultSkin) {
  withoutAtlases({"mao/h_mao_top_2.plist"});
  auto h = hand<TopHandNode>({.id = 3005, .isHideCard = true});
  EXPECT_EQ(h->getHandTable(kHandMode1)->plistName, "mao/h_mao_top_1.plist");
  EXPECT_EQ(h->getHandTable(kHandMode2)->plistName, "default/h_default_top_2.plist");
  EXPECT_EQ(h->getCardTable(kHandMode2)->endX, 75) << "the default skin's card table";
  EXPECT_FLOAT_EQ(h->getInterval(), 0.05f) << "the default skin's mode-2 interval, not mao's 0.1";
  int ended = 0;
  h->setEndIdxCallBack([&](HandNodeBase&) { ++ended; });
  // The default interval applies to mode 1 as well. Three frames at 0.05 s are over by 0.12 s,
  // whereas at 0.1 s only one interval would have passed.
  h->playAnim();  // mode 1: three frames at 0.05 s
  step(0.12f);
  EXPECT_EQ(ended, 1);
}

TEST_F(HandFallbackTest, AMissingAdornmentAtlasUsesTheDefaultSkinsTableInThatModeOnly) {
  withoutAtlases({"xianxi/ws_long_xianxi_left_2.plist"});
  auto h = hand<LeftHandNode>({.id = 3003, .adorns = {kLong}, .isHideCard = true});
  EXPECT_EQ(h->getAdornTable(kHandMode1, kLong)->plistName, "xianxi/ws_long_xianxi_left_1.plist");
  ASSERT_TRUE(h->getAdornTable(kHandMode2, kLong));
  EXPECT_EQ(h->getAdornTable(kHandMode2, kLong)->plistName, "default/ws_long_default_left_2.plist");
  // Checking a record as well as the atlas name shows that the whole table was replaced, not just
  // its file name.
  EXPECT_FLOAT_EQ(h->getAdornTable(kHandMode2, kLong)->frames[6].posX, -16.49f) << "the default skin's records";
}

}  // namespace
}  // namespace mj
