/*
 * Checks the frame tables of the hand, card and adornment animations, both the shipped files and
 * small tables made here. The shipped ones are walked by skin, mode and side, with place building
 * the path that FrameTable::load takes; frame counts, atlas names and positions are then compared
 * across tables. The last tests damage a sound table one value at a time, or put one at a place
 * that needs another length, and compare the exact error. Loaded tables are cached, so the fixture
 * clears the cache around each test.
 */
#include "services/configs/equip/FrameTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <cmath>
#include <map>
#include <set>

#include "platform/files/FileUtils.h"
#include "platform/render/PlistReader.h"
#include "support/TempDir.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

const char* const kSkins[] = {"hand_default", "hand_panhh", "hand_qiangzhuang", "hand_xianxi",
                              "hand_heishsh", "hand_mao",    "hand_jiqishou"};
const char* const kSides[] = {"bottom", "left", "right", "top"};
// The first index is the mode less 1 and the second follows the order of kSides: kCounts[0][1] = 3
// belongs to mode 1, left. Reordering kSides without this table would shift the counts.
const int kCounts[2][4] = {{9, 3, 6, 3}, {8, 8, 10, 8}};
const char* const kRings[] = {"jz_huangbs", "jz_lanbs", "jz_zuan", "jz_qinglong", "jz_jin"};
const char* const kTattoos[] = {"ws_chibang", "ws_kulou", "ws_long"};

std::string place(const std::string& skin, int mode, const std::string& side, const std::string& part) {
  // The ".json" ending is left off because load adds it; callers that look for the file itself
  // append it.
  return "configs/equip/" + skin + "/mode_" + std::to_string(mode) + "/" + side + "/" + part + "/frame_config";
}

std::string twoDigits(int i) {
  const std::string digits = std::to_string(i);
  // 7 gives "_07.png" and 10 gives "_10.png". The sizes are unsigned, so the length is tested
  // before the subtraction, which would otherwise wrap for three digits.
  return "_" + std::string(digits.size() < 2 ? 2 - digits.size() : 0, '0') + digits + ".png";
}

class FrameTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameTable::clearCache();
    // Two roots are needed: table places begin with "configs/equip/", while the atlas names inside
    // the tables begin with a skin's folder, such as "default/".
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/", true);
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/equip/", true);
  }
  void TearDown() override {
    FrameTable::clearCache();
    pf::FileUtils::reset();
  }
  static FrameTablePtr mustLoad(const std::string& where, FrameTable::Kind kind) {
    auto t = FrameTable::load(where, kind);
    // A failed load is reported here but does not stop the test, so callers must check for null
    // before using the table.
    EXPECT_TRUE(t) << t.error();
    return t ? t.value() : nullptr;
  }
  // Every frame name of the table is a frame of its atlas file.
  static void expectFramesInAtlas(const FrameTable& t) {
    auto text = pf::FileUtils::getInstance().readFile(t.plistName);
    // An ASSERT in a helper leaves just the helper; the calling test goes on with its next table.
    ASSERT_TRUE(text) << t.plistName;
    auto atlas = pf::PlistReader::parse(*text);
    ASSERT_TRUE(atlas) << t.plistName;
    for (const auto& r : t.frames) EXPECT_TRUE(atlas.value()["frames"].contains(r.frameName)) << r.frameName;
  }
};

TEST_F(FrameTableTest, EveryHandAndCardTableLoadsWithItsModesAndSidesFrameCount) {
  int tables = 0;
  for (const char* skin : kSkins)
    for (int mode = 1; mode <= 2; ++mode)
      for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(place(skin, mode, kSides[s], ""));
        auto hand = mustLoad(place(skin, mode, kSides[s], "hand"), FrameTable::Kind::Hand);
        auto card = mustLoad(place(skin, mode, kSides[s], "card"), FrameTable::Kind::Card);
        // A skipped pair also keeps the total below 112, so the count after the loops fails too.
        if (!hand || !card) continue;
        tables += 2;
        EXPECT_EQ(hand->count(), kCounts[mode - 1][s]);
        EXPECT_EQ(card->count(), hand->count());
        // Both indices count from 1, so the order is 1 <= fallingIdx <= endIdx <= count.
        EXPECT_LE(1, card->fallingIdx);
        EXPECT_LE(card->fallingIdx, card->endIdx);
        EXPECT_LE(card->endIdx, card->count());
        EXPECT_TRUE(hand->frames.front().frameName.ends_with("_01.png"));
        EXPECT_TRUE(hand->frames.back().frameName.ends_with(twoDigits(hand->count())));
        // At this place the tile is at its end from the first frame; with the bounds above,
        // fallingIdx must be 1 as well.
        if (std::string(kSides[s]) == "top" && mode == 1) {
          EXPECT_EQ(card->endIdx, 1);
        }
        expectFramesInAtlas(*hand);
      }
  // 7 skins x 2 modes x 4 sides x 2 tables = 112.
  EXPECT_EQ(tables, 112);
}

TEST_F(FrameTableTest, TellingRowsOfTheDefaultSkinStandAsDesigned) {
  auto hand = mustLoad(place("hand_default", 1, "bottom", "hand"), FrameTable::Kind::Hand);
  auto card = mustLoad(place("hand_default", 1, "bottom", "card"), FrameTable::Kind::Card);
  auto card2 = mustLoad(place("hand_default", 2, "bottom", "card"), FrameTable::Kind::Card);
  ASSERT_TRUE(hand && card && card2);
  EXPECT_EQ(hand->plistName, "default/h_default_bottom_1.plist");
  EXPECT_EQ(hand->width, 380);
  EXPECT_EQ(hand->height, 346);
  EXPECT_FLOAT_EQ(*hand->delay, 0.05f);
  const FrameRecord& last = hand->frames.back();
  EXPECT_FLOAT_EQ(last.posX, 35.76f);
  EXPECT_FLOAT_EQ(last.rotation, 6);
  EXPECT_FLOAT_EQ(last.scale, 1.12f);
  // fallingIdx counts from 1 while frames is indexed from 0, so 4 means frames[3]; the positions
  // checked next belong to the frames before it.
  EXPECT_EQ(card->fallingIdx, 4);
  EXPECT_FLOAT_EQ(card->frames[0].posX, -130);
  EXPECT_FLOAT_EQ(card->frames[2].posY, 117);
  EXPECT_EQ(card->frames[0].state, 20);
  EXPECT_EQ(card2->frames[1].state, 1);
  EXPECT_FLOAT_EQ(card2->frames[1].scale, 0.65f);
  EXPECT_EQ(card2->frames[1].dir, "TOP");
  // hand_heishsh's card tables are the default skin's.
  auto heishsh = mustLoad(place("hand_heishsh", 2, "right", "card"), FrameTable::Kind::Card);
  auto fallback = mustLoad(place("hand_default", 2, "right", "card"), FrameTable::Kind::Card);
  ASSERT_TRUE(heishsh && fallback);
  EXPECT_FLOAT_EQ(heishsh->frames[5].posX, -214.92f);
  EXPECT_FLOAT_EQ(heishsh->endX, fallback->endX);
}

TEST_F(FrameTableTest, AdornmentTablesMatchTheirHandTables) {
  int tables = 0, records = 0;
  for (const char* skin : kSkins)
    for (int mode = 1; mode <= 2; ++mode)
      for (int s = 0; s < 4; ++s) {
        std::vector<const char*> parts(std::begin(kRings), std::end(kRings));
        parts.insert(parts.end(), std::begin(kTattoos), std::end(kTattoos));
        auto hand = FrameTable::load(place(skin, mode, kSides[s], "hand"), FrameTable::Kind::Hand);
        ASSERT_TRUE(hand);
        for (const char* part : parts) {
          const std::string where = place(skin, mode, kSides[s], part);
          // Not every skin and side has adornments, so a missing file is no failure here. The
          // totals after the loops are what reveals a lost table.
          if (!pf::FileUtils::getInstance().isFileExist(where + ".json")) continue;
          SCOPED_TRACE(where);
          auto t = mustLoad(where, FrameTable::Kind::Adorn);
          if (!t) continue;
          ++tables;
          records += t->count();
          // An adornment is matched to the hand frame by frame, so both need the same number of
          // records.
          EXPECT_EQ(t->count(), hand.value()->count());
          expectFramesInAtlas(*t);
        }
      }
  // Four skins have adornments: 4 x 2 modes x 4 sides x 5 rings = 160, and 4 x 2 x 3 sides x 3
  // tattoos = 72, together 232.
  EXPECT_EQ(tables, 232);
  // A skin's ring covers 21 frames in mode 1 and 34 in mode 2, and a tattoo, without the top side,
  // 18 and 26. That makes (55 x 5 + 44 x 3) x 4 = 1628.
  EXPECT_EQ(records, 1628);
  auto qinglong = mustLoad(place("hand_panhh", 1, "bottom", "jz_qinglong"), FrameTable::Kind::Adorn);
  ASSERT_TRUE(qinglong);
  // The atlas folder need not carry the skin's own name: hand_panhh draws this ring from xianxi's
  // pictures.
  EXPECT_EQ(qinglong->plistName, "xianxi/jz_ql_xianxi_bottom_1.plist");
  EXPECT_EQ(qinglong->frames[0].frameName, "jz_ql_xianxi_bottom_1_01.png");
  EXPECT_FLOAT_EQ(qinglong->frames[0].posX, -38.21f);
  EXPECT_FLOAT_EQ(qinglong->frames[0].posY, 124);
  for (const auto& r : qinglong->frames) EXPECT_FLOAT_EQ(r.scale, 0.9f);
  EXPECT_FALSE(pf::FileUtils::getInstance().isFileExist(place("hand_xianxi", 1, "top", "ws_long") + ".json"))
      << "no tattoo at the top side";
}

// Rings fall at three places on the hand and tattoos at a fourth, in every frame of every table,
// and every record stays within the bounds of the catalogue.
TEST_F(FrameTableTest, AdornmentsKeepTheirPlacesOnTheHand) {
  // Membership is tested by exact equality, so a scale outside this list fails however close it
  // lies.
  const std::set<float> scales = {0.5f, 0.8f, 0.85f, 0.9f, 0.95f, 1, 1.05f, 1.1f, 1.12f, 1.2f};
  struct Near {
    const char *a, *b;
    // The greatest distance allowed between a and b in the same frame.
    float most;
  };
  // jz_jin is in no pair because it has a place of its own; the loop further down keeps it away
  // from the other rings instead.
  const Near near[] = {{"jz_huangbs", "jz_qinglong", 15}, {"jz_lanbs", "jz_zuan", 12},   {"ws_chibang", "ws_kulou", 27},
                       {"ws_chibang", "ws_long", 27},     {"ws_kulou", "ws_long", 27}};
  for (const char* skin : {"hand_default", "hand_panhh", "hand_qiangzhuang", "hand_xianxi"})
    for (int mode = 1; mode <= 2; ++mode)
      for (const char* side : kSides) {
        SCOPED_TRACE(place(skin, mode, side, ""));
        std::map<std::string, FrameTablePtr> t;
        for (const char* ring : kRings) t[ring] = mustLoad(place(skin, mode, side, ring), FrameTable::Kind::Adorn);
        // The top side has no tattoo tables, so their names never enter the map there.
        if (std::string(side) != "top")
          for (const char* tattoo : kTattoos) t[tattoo] = mustLoad(place(skin, mode, side, tattoo), FrameTable::Kind::Adorn);
        for (const auto& [name, table] : t) {
          // Stops the test before the distance checks below dereference a table that failed to
          // load.
          ASSERT_TRUE(table) << name;
          // Searching backwards from position 0 can match only at the start, so this is a prefix
          // test; it picks the ring bounds or the tattoo bounds below.
          const bool ring = name.rfind("jz_", 0) == 0;
          for (const FrameRecord& r : table->frames) {
            EXPECT_GE(r.posX, ring ? -191.93f : -202.24f) << name;
            EXPECT_LE(r.posX, ring ? 168.24f : 99.55f) << name;
            EXPECT_GE(r.posY, ring ? -86.57f : -57.36f) << name;
            EXPECT_LE(r.posY, ring ? 158.66f : 103.12f) << name;
            EXPECT_EQ(r.rotation, std::round(r.rotation)) << name;
            EXPECT_TRUE(r.rotation >= -10 && r.rotation <= 20) << name;
            EXPECT_TRUE(scales.count(r.scale)) << name << " scale " << r.scale;
          }
        }
        // The straight-line distance between two adornments in frame i: offsets of 9 and 12 give
        // 15.
        auto distance = [&](const std::string& a, const std::string& b, int i) {
          const FrameRecord &p = t[a]->frames[i], &q = t[b]->frames[i];
          return std::hypot(p.posX - q.posX, p.posY - q.posY);
        };
        // One table's count serves for the others, since each adornment has as many frames as the
        // hand of its place.
        for (int i = 0; i < t["jz_jin"]->count(); ++i) {
          for (const Near& n : near) {
            // Indexing the map with an absent name would insert a null table and then dereference
            // it, so presence is checked first; at the top side this skips the tattoo pairs.
            if (t.count(n.a) && t.count(n.b)) {
              EXPECT_LE(distance(n.a, n.b, i), n.most) << n.a << " " << n.b << " frame " << i + 1;
            }
          }
          for (const char* ring : {"jz_huangbs", "jz_lanbs", "jz_zuan", "jz_qinglong"})
            EXPECT_GE(distance("jz_jin", ring, i), 15) << ring << " frame " << i + 1;
        }
      }
}

TEST_F(FrameTableTest, ABadTableIsRefusedNamingItsFileAndField) {
  // The tile reaches its end in frame 2, at the end point (10, 5), and frame 3 repeats that
  // position. Both are needed for a sound table, so each case below can upset one rule alone.
  const pf::Table card = pf::Table::parse(R"({"fallingIdx": 1, "endIdx": 2, "endX": 10, "endY": 5, "frames": [
      {"posX": 0, "posY": 0, "rotation": 0, "scale": 1, "state": 20, "dir": "BOTTOM", "col": 4},
      {"posX": 10, "posY": 5, "rotation": 0, "scale": 1, "state": 20, "dir": "BOTTOM", "col": 4},
      {"posX": 10, "posY": 5, "rotation": 0, "scale": 1, "state": 20, "dir": "BOTTOM", "col": 4}]})");
  const pf::Table hand = pf::Table::parse(R"({"plistName": "a/h.plist", "width": 10, "height": 10, "frames": [
      {"frameName": "h_01.png", "posX": 0, "posY": 0, "rotation": 0, "scale": 1}]})");
  ASSERT_TRUE(FrameTable::parse(card, FrameTable::Kind::Card, "c.json")) << "the sound table";
  ASSERT_TRUE(FrameTable::parse(hand, FrameTable::Kind::Hand, "h.json"));
  struct Case {
    const char* what;
    FrameTable::Kind kind;
    std::string pointer;  // JSON pointer of the changed value
    pf::Table value;      // null removes it
    std::string error;
  };
  using K = FrameTable::Kind;
  // Pointers count frames from 0 and messages from 1: a change at "/frames/1/dir" is reported as
  // frames[2].dir.
  const std::vector<Case> cases = {
      {"falling after end", K::Card, "/fallingIdx", 3, "c.json: endIdx: before fallingIdx"},
      {"end beyond the frames", K::Card, "/endIdx", 4, "c.json: endIdx: beyond the frames"},
      {"falling frame 0", K::Card, "/fallingIdx", 0, "c.json: fallingIdx: below 1"},
      {"a whole number as text", K::Card, "/endIdx", "2", "c.json: endIdx: not a whole number"},
      {"a state no view has", K::Card, "/frames/0/state", 11, "c.json: frames[1].state: not a display state"},
      {"an unknown side", K::Card, "/frames/1/dir", "UP", "c.json: frames[2].dir: not a side"},
      {"a tile moving after its end", K::Card, "/frames/2/posX", 12, "c.json: frames[3]: moves after endIdx"},
      {"resting away from the end point", K::Card, "/endX", 20, "c.json: endX: not where the tile rests"},
      {"three decimals", K::Card, "/frames/0/posY", 1.125, "c.json: frames[1].posY: not a number of at most two decimals"},
      {"no end point", K::Card, "/endY", nullptr, "c.json: endY: missing"},
      {"no atlas", K::Hand, "/plistName", nullptr, "h.json: plistName: missing"},
      {"no size", K::Hand, "/width", 0, "h.json: width: the size is not above 0"},
      {"a picture of another frame", K::Hand, "/frames/0/frameName", "h_02.png",
       "h.json: frames[1].frameName: does not end in \"_01.png\""},
      {"a zero scale", K::Hand, "/frames/0/scale", 0, "h.json: frames[1].scale: not above 0"},
      {"no frames", K::Hand, "/frames", pf::Table::array(), "h.json: frames: not a list of records"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so one case's damage does not carry into the next.
    pf::Table bad = c.kind == K::Card ? card : hand;
    const auto ptr = pf::Table::json_pointer(c.pointer);
    // Assigning null would leave the key in place with a null value; to make it missing, it has to
    // be erased from its parent.
    if (c.value.is_null()) bad[ptr.parent_pointer()].erase(ptr.back());
    else bad[ptr] = c.value;
    auto result = FrameTable::parse(bad, c.kind, c.kind == K::Card ? "c.json" : "h.json");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), c.error);
  }
}

TEST_F(FrameTableTest, ATableOfTheWrongLengthForItsPlaceIsRefusedAndNotKept) {
  testsupport::TempDir dir;
  pf::FileUtils::getInstance().addSearchPath(dir.str(), true);
  const std::string where = "configs/equip/hand_test/mode_1/left/hand/frame_config";
  std::filesystem::create_directories(dir.path() / "configs/equip/hand_test/mode_1/left/hand");
  // One sound record: parse accepts a hand table of this length, as the previous test shows. The
  // refusal comes from load, which expects 3 frames for mode_1 and left in the path.
  std::ofstream(dir.path() / (where + ".json")) << R"({"plistName": "a.plist", "width": 1, "height": 1, "frames": [
      {"frameName": "h_01.png", "posX": 0, "posY": 0, "rotation": 0, "scale": 1}]})";
  auto result = FrameTable::load(where, FrameTable::Kind::Hand);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), where + ".json: frames: 1 records where its mode and side have 3");
  // Nothing was written for mode_2, and an absent file is reported by its path with no field.
  auto missing = FrameTable::load("configs/equip/hand_test/mode_2/left/hand/frame_config", FrameTable::Kind::Hand);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "configs/equip/hand_test/mode_2/left/hand/frame_config.json: missing");
}

}  // namespace
}  // namespace mj
