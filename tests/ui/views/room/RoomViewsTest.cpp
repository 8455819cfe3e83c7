/*
 * Checks the texts of a small room cell, filled from a room record, and the row of glyphs that
 * shows how many people are online. Neither needs a scene: the cell and the badge are plain local
 * objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/views/room/HallOnlineNumNode.h"
#include "ui/views/room/RoomSmallCell.h"

namespace mj {
namespace {

TEST(RoomSmallCellTest, TheRangeAndUnitFollowTheRoomsOwnRecord) {
  struct Case {
    const char* what;
    long long base, min, max;
    bool isSingle;
    const char* baseLine;
    const char* rangeLine;
  };
  // A max of -1 means no ceiling and changes the range to a lower bound alone, while a min of 0 is
  // still printed. isSingle picks the unit: beans when true, gold when false.
  const Case cases[] = {
      {"bounded, beans", 100, 1000, 50000, true, "底分100金豆", "1000-50000金豆"},
      {"no ceiling, beans", 500, 80000, -1, true, "底分500金豆", "80000金豆以上"},
      {"bounded, gold", 20, 0, 3000, false, "底分20金币", "0-3000金币"},
      {"no ceiling, gold", 1000, 200000, -1, false, "底分1000金币", "200000金币以上"},
  };
  for (const Case& c : cases) {
    const RoomData room = RoomData::fromTable(
        {{"roomId", 1021}, {"name", "初级场"}, {"base", c.base}, {"min", c.min}, {"max", c.max}, {"isSingle", c.isSingle}});
    RoomSmallCell cell;
    cell.resetData(room);
    EXPECT_EQ(cell.getNameLabel()->getString(), "初级场") << c.what;
    EXPECT_EQ(cell.getBaseLabel()->getString(), c.baseLine) << c.what;
    EXPECT_EQ(cell.getRangeLabel()->getString(), c.rangeLine) << c.what;
    ASSERT_TRUE(cell.getData()) << c.what;
    EXPECT_EQ(cell.getData()->getRoomId(), 1021) << c.what;
  }
}

TEST(HallOnlineNumNodeTest, DigitsAreGlyphsAndANegativeCountShowsDashes) {
  const std::vector<std::string> head{"#room_num_zai.png", "#room_num_xian.png", "#room_num_maohao.png"};
  auto with = [&](std::vector<std::string> middle) {
    std::vector<std::string> glyphs = head;
    glyphs.insert(glyphs.end(), middle.begin(), middle.end());
    glyphs.emplace_back("#room_num_ren.png");
    return glyphs;
  };
  EXPECT_EQ(HallOnlineNumNode::glyphsOf(0), with({"#room_num_00.png"}));
  // Each decimal digit gets its own glyph, zeros inside the number included: 3059 gives 03, 00,
  // 05, 09.
  EXPECT_EQ(HallOnlineNumNode::glyphsOf(3059), with({"#room_num_03.png", "#room_num_00.png", "#room_num_05.png",
                                                     "#room_num_09.png"}));
  EXPECT_EQ(HallOnlineNumNode::glyphsOf(-1), with({""}));

  HallOnlineNumNode badge;
  badge.reloadData({{"num", 12}});
  // Three glyphs in front, one per digit and one behind: 12 makes 3 + 2 + 1 = 6. A negative count
  // has a single glyph in the middle whatever its size, so -5 makes 5.
  EXPECT_EQ(badge.getChildrenCount(), 6u);
  badge.reloadData({{"num", -5}});
  EXPECT_EQ(badge.getChildrenCount(), 5u) << "a later reload replaces the glyphs";
  badge.reloadData(pf::Table());
  EXPECT_EQ(badge.getChildrenCount(), 5u) << "no count reads 0";
}

}  // namespace
}  // namespace mj
