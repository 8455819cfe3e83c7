/*
 * Checks the DisplayHelpers factories by building real atlases, shapes, labels, animations and
 * widgets and reading back their properties. The first fixture writes small images and plists to a
 * folder, loads them through the helpers and looks in the shared frame, texture and animation
 * caches for the outcome. The second puts widgets built from parameter records on a running scene
 * and drives them with taps and typed text. Handlers given in those records write into locals or
 * fixture members, which the tests then compare. Several inputs are made to differ in colour or
 * size so that the result shows which source was used.
 */
#include "ui/uikit/extensions/DisplayHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/base/LogCapture.h"
#include "platform/render/AtlasFixture.h"
#include "platform/render/Font.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/ui/UiFixture.h"

namespace mj {
namespace {

class DisplayHelpersTest : public testsupport::RenderFixture {
 protected:
  // The helpers are called statically, so anything they keep would reach the next test. They are
  // reset before the base fixture is torn down.
  void TearDown() override {
    DisplayHelpers::reset();
    RenderFixture::TearDown();
  }
  // An atlas image of one colour holding a 4×4 frame "f.png", written as PNG bytes under `name`.
  void writeAtlasImage(const std::string& name, pf::Image::Pixel colour) {
    writeFile(name, testsupport::pngBytes(pf::Image(8, 8, colour), (dir_.path() / "scratch.png").string()));
  }
  // The plist names unused.png as its texture, a file these tests do not write, so a successful
  // load shows that the image name came from the helper or the caller and not from the plist.
  void writeAtlasPlist(const std::string& name, const std::string& frames) {
    writeFile(name, testsupport::atlasPlist(frames, 2, "unused.png"));
  }
  // Returns one entry without the surrounding plist, so several can be joined into one frames
  // string. They may all share the same 4×4 area, since the tests tell them apart by name.
  static std::string frame(const std::string& name) {
    return "<key>" + name + "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>";
  }
};

TEST_F(DisplayHelpersTest, AtlasImagePrefersTheVkFile) {
  struct Case {
    std::string plist;
    std::vector<std::string> present;
    std::string image;
  } cases[] = {
      {"res/texture/table_public.plist", {"res/texture/table_public.vk", "res/texture/table_public.png"},
       "res/texture/table_public.vk"},
      {"res/texture/hall.plist", {"res/texture/hall.png"}, "res/texture/hall.png"},
      {"res/texture/none.plist", {}, "res/texture/none.png"},
      {"res/plist_dir/a.plist", {"res/vk_dir/a.vk"}, "res/vk_dir/a.vk"},  // the folder's word too
  };
  for (const auto& c : cases) {
    // The content is no image at all: choosing the name depends on which files exist, not on what
    // they hold. Files stay in place between cases, so each case uses names of its own.
    for (const auto& f : c.present) writeFile(f, "x");
    EXPECT_EQ(DisplayHelpers::atlasImageName(c.plist), c.image) << c.plist;
  }
}

TEST_F(DisplayHelpersTest, AtlasLoadsFramesFromTheVkImageAndUnloadsThem) {
  // Green in the .vk file and red in the .png file, so the pixel read below tells which of the two
  // was loaded.
  writeAtlasImage("res/texture/table_public.vk", {0, 255, 0, 255});
  writeAtlasImage("res/texture/table_public.png", {255, 0, 0, 255});
  writeAtlasPlist("res/texture/table_public.plist", frame("f.png"));
  DisplayHelpers::addPVRSpriteFrames("res/texture/table_public.plist");
  auto f = pf::SpriteFrameCache::getInstance().getSpriteFrameByName("f.png");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->getTexture()->image().pixel(1, 1), (pf::Image::Pixel{0, 255, 0, 255}));

  DisplayHelpers::removePVRSpriteFrames("res/texture/table_public.plist");
  EXPECT_FALSE(pf::SpriteFrameCache::getInstance().getSpriteFrameByName("f.png"));
  // The texture is cached under the image name that was chosen, here the .vk one, and unloading
  // has to drop that same key.
  EXPECT_FALSE(pf::TextureCache::getInstance().getTextureForKey("res/texture/table_public.vk"));
}

TEST_F(DisplayHelpersTest, VkImageInAFrontFolderShadowsThePackagedOne) {
  testsupport::TempDir hotUpdate;
  // Writes into a given folder, because the fixture's writeFile fills its own folder and this test
  // needs the same relative name in two places.
  const auto write = [](const testsupport::TempDir& d, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories((d.path() / name).parent_path());
    pf::FileUtils::getInstance().writeDataToFile(bytes, (d.path() / name).string());
  };
  write(hotUpdate, "res/texture/t.vk",
        testsupport::pngBytes(pf::Image(8, 8, {0, 0, 255, 255}), (hotUpdate.path() / "s.png").string()));
  writeAtlasImage("res/texture/t.vk", {0, 255, 0, 255});
  writeAtlasPlist("res/texture/t.plist", frame("t.png"));
  // Passing true puts the new folder ahead of the fixture's. The plist exists only in the
  // fixture's folder, yet the image comes from the front one, so the two files are looked up
  // separately: blue 255 is expected, where the green image has blue 0.
  pf::FileUtils::getInstance().addSearchPath(hotUpdate.str(), true);
  DisplayHelpers::addPVRSpriteFrames("res/texture/t.plist");
  auto f = pf::SpriteFrameCache::getInstance().getSpriteFrameByName("t.png");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->getTexture()->image().pixel(1, 1).b, 255);
}

TEST_F(DisplayHelpersTest, BackgroundAtlasLoadCallsTheHandlerWithBothNames) {
  writeAtlasImage("res/texture/bg.png", {9, 9, 9, 255});
  writeAtlasPlist("res/texture/bg.plist", frame("bg_f.png"));
  std::vector<std::string> got;
  DisplayHelpers::addPVRSpriteFrames("res/texture/bg.plist", [&](const std::string& plist, const std::string& image) {
    got = {plist, image};
  });
  // The handler must not run inside the call. The load is waited for and then the main loop is
  // stepped once, and only after both are the names and the frame expected.
  EXPECT_TRUE(got.empty());
  pf::TextureCache::getInstance().waitForAsyncLoads();
  pf::Director::getInstance().mainLoopStep(1.0f / 60);
  EXPECT_EQ(got, (std::vector<std::string>{"res/texture/bg.plist", "res/texture/bg.png"}));
  EXPECT_TRUE(pf::SpriteFrameCache::getInstance().getSpriteFrameByName("bg_f.png"));
}

TEST_F(DisplayHelpersTest, ShapesHaveTheirPointCountsAndSizes) {
  auto circle = DisplayHelpers::newCircleNode(45);
  // 90 points lie 4 degrees apart, starting at (45, 0). Point 1 is at about y = 45 · sin 4° = 3.1,
  // and point 45 is half a turn on, at (-45, 0).
  const auto& c = circle->getShapes().at(0).points;
  ASSERT_EQ(c.size(), 90u);
  EXPECT_NEAR(c[0].x, 45, 1e-4);
  EXPECT_NEAR(c[0].y, 0, 1e-4);
  EXPECT_GT(c[1].y, 0);  // counter-clockwise
  EXPECT_NEAR(c[45].x, -45, 1e-3);
  EXPECT_EQ(circle->getContentSize(), pf::Size());
  EXPECT_EQ(circle->getShapes()[0].fill, (pf::Color4F{1, 1, 1, 1}));
  EXPECT_EQ(circle->getShapes()[0].border, (pf::Color4F{0, 0, 0, 1}));

  auto round = DisplayHelpers::newRoundRectNode(pf::Rect(10, 20, 100, 50), 4);
  // Four corner arcs of 5 points each make 20. The rectangle spans x 10 to 110 and y 20 to 70, so
  // with radius 4 the first arc runs from (10, 70 - 4) to (10 + 4, 70) and the second begins at x
  // = 110 - 4 = 106.
  const auto& r = round->getShapes().at(0).points;
  ASSERT_EQ(r.size(), 20u);
  EXPECT_EQ(round->getContentSize(), pf::Size(100, 50));
  EXPECT_NEAR(r[0].x, 10, 1e-4);  // left end of the upper left arc
  EXPECT_NEAR(r[0].y, 66, 1e-4);
  EXPECT_NEAR(r[4].x, 14, 1e-4);
  EXPECT_NEAR(r[4].y, 70, 1e-4);
  EXPECT_NEAR(r[5].x, 106, 1e-4);  // then clockwise along the top
  EXPECT_NEAR(r[10].x, 110, 1e-4);

  // With radius 0 the arcs shrink to the four corners. The NaN check guards against a division by
  // the zero radius or by a zero length.
  auto square = DisplayHelpers::newRoundRectNode(pf::Rect(0, 0, 10, 10), 0);
  const auto& s = square->getShapes().at(0).points;
  ASSERT_EQ(s.size(), 4u);
  for (const auto& p : s) EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));

  auto plain = DisplayHelpers::newRectNode(pf::Rect(0, 0, 30, 20));
  // Each corner is made of two points, the ends of its cut. Without cuts both ends fall on the
  // corner itself, which gives 8 points in 4 equal pairs.
  const auto& p = plain->getShapes().at(0).points;
  ASSERT_EQ(p.size(), 8u);
  for (std::size_t i = 0; i < 8; i += 2) EXPECT_EQ(p[i], p[i + 1]) << i;  // each corner twice
  EXPECT_EQ(plain->getContentSize(), pf::Size());

  // Both cuts belong to the upper left corner (0, 20): width8 lowers the first point along the
  // left edge to 20 - 5 = 15, and width1 moves the second along the top edge to x = 3.
  RectCuts cuts;
  cuts.width1 = 3;
  cuts.width8 = 5;
  cuts.fillColor = {1, 0, 0, 1};
  auto cut = DisplayHelpers::newRectNode(pf::Rect(0, 0, 30, 20), cuts);
  EXPECT_EQ(cut->getShapes()[0].points[0], pf::Vec2(0, 15));
  EXPECT_EQ(cut->getShapes()[0].points[1], pf::Vec2(3, 20));
  EXPECT_EQ(cut->getShapes()[0].fill, (pf::Color4F{1, 0, 0, 1}));
}

TEST_F(DisplayHelpersTest, StandardLabelTakesItsParameters) {
  LabelParams three;
  three.text = "文";
  three.color = pf::Color3B(255, 0, 0);
  // No font is set here, so the colour becomes the text colour. A three-part colour gets alpha
  // 255, and size and position keep their defaults.
  auto opaque = DisplayHelpers::newVKLable(three);
  EXPECT_EQ(opaque->getTextColor(), pf::Color4B(255, 0, 0, 255));
  EXPECT_EQ(opaque->getFontSize(), LabelParams::kDefaultFontSize);
  EXPECT_EQ(opaque->getPosition(), pf::Vec2());

  // A font that is a file: the colour tints the node instead.
  LabelParams ttf;
  ttf.text = "牌";
  ttf.font = pf::Font::defaultFontPath();
  ttf.size = 20;
  ttf.color = pf::Color4B(0, 0, 255, 128);
  ttf.align = pf::TextHAlignment::Center;
  ttf.dimensions = pf::Size(100, 40);
  ttf.position = pf::Vec2(3, 4);
  // The alpha of 128 goes to the node's opacity, while the text colour stays opaque white and so
  // leaves the tint unchanged.
  auto tinted = DisplayHelpers::newVKLable(ttf);
  EXPECT_EQ(tinted->getColor(), pf::Color3B(0, 0, 255));
  EXPECT_EQ(tinted->getOpacity(), 128);
  EXPECT_EQ(tinted->getTextColor(), pf::Color4B(255, 255, 255, 255));
  EXPECT_EQ(tinted->getContentSize(), pf::Size(100, 40));
  EXPECT_EQ(tinted->getHorizontalAlignment(), pf::TextHAlignment::Center);
  EXPECT_EQ(tinted->getPosition(), pf::Vec2(3, 4));
}

TEST_F(DisplayHelpersTest, MaskedSpriteKeepsPictureColoursWhereTheMaskIsOpaque) {
  // The mask is 20 rows high and the picture 16. With the picture at the bottom, rows 0 to 3 have
  // no picture, so pixel (15, 1) keeps the mask's own white and alpha 200. Pixel (5, 10) takes the
  // picture's colour under the opaque half, and (15, 10) stays transparent.
  pf::Image mask(20, 20, {0, 0, 0, 0});
  mask.fillRect(0, 0, 10, 20, {255, 255, 255, 255});  // left half opaque
  mask.fillRect(0, 0, 20, 2, {255, 255, 255, 200});   // a top strip the picture does not reach
  writeFile("mask.png", testsupport::pngBytes(mask, (dir_.path() / "s.png").string()));
  writeFile("head.png", testsupport::pngBytes(pf::Image(20, 16, {200, 50, 0, 255}), (dir_.path() / "s.png").string()));
  auto sprite = DisplayHelpers::newMaskedSprite("mask.png", "head.png");
  const pf::Image& out = sprite->getTexture()->image();
  ASSERT_EQ(out.width(), 20);
  ASSERT_EQ(out.height(), 20);
  EXPECT_EQ(out.pixel(5, 10), (pf::Image::Pixel{200, 50, 0, 255}));
  EXPECT_EQ(out.pixel(15, 10).a, 0);
  EXPECT_EQ(out.pixel(15, 1), (pf::Image::Pixel{255, 255, 255, 200}));  // bottom-aligned picture
}

TEST_F(DisplayHelpersTest, AnimationsAreBuiltOnceFromNumberedFrames) {
  std::string frames;
  for (int i = 1; i <= 9; ++i) frames += frame("anims_btn_grow_0" + std::to_string(i) + ".png");
  writeAtlasImage("anims.png", {1, 1, 1, 255});
  writeAtlasPlist("anims.plist", frames);
  pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("anims.plist", "anims.png");
  testsupport::LogCapture log;
  // The name, the formatted number and .png together give the frame name, for example
  // anims_btn_grow_01.png. The last argument reverses the order, so the list begins with 09 and
  // ends with 01.
  auto anim = DisplayHelpers::addAnimationCache("anims_btn_grow", "_%02d", 1, 9, 0.05f, true);
  ASSERT_EQ(anim->getFrames().size(), 9u);
  auto& frameCache = pf::SpriteFrameCache::getInstance();
  EXPECT_EQ(anim->getFrames().front(), frameCache.getSpriteFrameByName("anims_btn_grow_09.png"));
  EXPECT_EQ(anim->getFrames().back(), frameCache.getSpriteFrameByName("anims_btn_grow_01.png"));
  EXPECT_FLOAT_EQ(anim->getDelayPerUnit(), 0.05f);
  // The animation is found again by its name alone: a different pattern, range, delay and
  // direction still give the first object. The empty log shows that no frame lookup complained on
  // the way.
  EXPECT_EQ(DisplayHelpers::addAnimationCache("anims_btn_grow", "_%d", 3, 2, 1.0f, false), anim);
  EXPECT_EQ(pf::AnimationCache::getInstance().getAnimation("anims_btn_grow"), anim);
  EXPECT_TRUE(log.lines.empty());

  // One number is put in once. So %3d pads 7 to three places with blanks, %% becomes a single
  // percent sign, a second %d stays as text, and so does %s, which does not take a number.
  const std::pair<const char*, const char*> patterns[] = {
      {"_%02d", "_07"}, {"_%d", "_7"}, {"-%3d", "-  7"}, {"_%s", "_%s"}, {"%%_%d_%d", "%_7_%d"}, {"", ""}};
  for (const auto& [pattern, name] : patterns) EXPECT_EQ(DisplayHelpers::formatFrameIndex(pattern, 7), name);
}

TEST_F(DisplayHelpersTest, NoWebViewOnTheDesktop) { EXPECT_EQ(DisplayHelpers::newWebView(), nullptr); }

// Widgets from parameter records, on a running scene with fingers.
class DisplayWidgetsTest : public testsupport::UiFixture {
 protected:
  // Cells that count how many were built, reusing kept ones.
  TableViewParams rows() {
    TableViewParams params;
    params.viewSize = pf::Size(100, 200);
    params.bottomLeftPos = pf::Vec2(50, 60);
    // The handler captures the fixture, so the record and the tables made from it must not be used
    // after the test ends.
    params.tableCellAtIndex = [this](pf::TableView& table, std::size_t) {
      // A null result means that no scrolled-out cell is waiting for reuse. Just then a new one is
      // made and counted, which keeps built_ equal to the number of cells in existence.
      pf::TableViewCellPtr cell = table.dequeueCell();
      if (!cell) {
        cell = pf::TableViewCell::create();
        ++built_;
      }
      return cell;
    };
    return params;
  }
  // The table shows rows after reloadData, which asks the handlers for counts, sizes and cells, so
  // it is called here once the table is on the scene.
  pf::TableViewPtr show(const TableViewParams& params) {
    pf::TableViewPtr table = DisplayHelpers::newTableView(params);
    scene_->addChild(table);
    table->reloadData();
    return table;
  }
  int built_ = 0;
};

TEST_F(DisplayWidgetsTest, TableViewTakesItsShapeCountAndSizesFromTheParameters) {
  struct Case {
    const char* name;
    std::function<void(TableViewParams&)> set;
    std::size_t cells;
    std::size_t inSight;
  };
  const Case cases[] = {
      {"fixed count and size", [](TableViewParams& p) { p.numberOfCells = 20; p.cellSize = pf::Size(100, 40); },
       20, 6},
      {"handlers before the fixed values",
       [](TableViewParams& p) {
         p.numberOfCells = 20;
         p.numberOfCellsInTableView = [](pf::TableView&) { return std::size_t{3}; };
         p.cellSize = pf::Size(100, 40);
         p.cellSizeForTable = [](pf::TableView&, std::size_t idx) { return pf::Size(100, idx == 0 ? 150 : 20); };
       },
       3, 3},
      {"neither: no cells", [](TableViewParams&) {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // rows() sets neither direction nor fill order, so the vertical, top-down expectations below
    // are the defaults.
    TableViewParams params = rows();
    c.set(params);
    pf::TableViewPtr table = show(params);
    EXPECT_EQ(table->getNumberOfCells(), c.cells);
    EXPECT_EQ(table->getCellsInUse().size(), c.inSight) << "200 / 40 = 5 fit, plus one under the edge";
    EXPECT_EQ(table->getPosition(), pf::Vec2(50, 60));
    EXPECT_EQ(table->getContentSize(), pf::Size(100, 200));
    EXPECT_EQ(table->getDirection(), pf::ScrollDirection::Vertical);
    EXPECT_EQ(table->getVerticalFillOrder(), pf::VerticalFillOrder::TopDown);
    // Takes this case's table off the scene, so that the next one is alone there.
    scene_->removeAllChildren();
  }
}

TEST_F(DisplayWidgetsTest, TableViewCallsTheScrollAndTouchHandlers) {
  TableViewParams params = rows();
  params.numberOfCells = 50;
  params.cellSize = pf::Size(100, 40);
  params.direction = pf::ScrollDirection::Vertical;
  params.verticalFillOrder = pf::VerticalFillOrder::BottomUp;
  int scrolls = 0;
  std::vector<std::size_t> touched;
  params.scrollViewDidScroll = [&](pf::TableView&) { ++scrolls; };
  params.tableCellTouched = [&](pf::TableView&, pf::TableViewCell& cell) { touched.push_back(cell.getIdx()); };
  pf::TableViewPtr table = show(params);
  EXPECT_EQ(table->getVerticalFillOrder(), pf::VerticalFillOrder::BottomUp);
  // The table's lower edge is at y = 60 and rows are 40 high, so y = 80 is the middle of the
  // lowest row. x = 100 is the middle of its width, 50 to 150.
  tap(pf::Vec2(100, 60 + 20));  // the lowest row of a bottom-up table is the first one
  EXPECT_EQ(touched, std::vector<std::size_t>{0});
  // Half way through 50 rows of 40 the view shows quite different rows. Still 6 cells were built
  // in all, since those that left the view came back through dequeueCell.
  table->jumpToPercentVertical(50);
  EXPECT_GT(scrolls, 0);
  EXPECT_EQ(built_, 6) << "scrolling reuses the cells the handler built";
}

TEST_F(DisplayWidgetsTest, NoTableViewWithoutParametersOrCellHandler) {
  // The two refusals differ: no record at all gives null without a word, while a record that lacks
  // its cell handler gives null and one log line. The capture starts first so that it sees both.
  testsupport::LogCapture log;
  EXPECT_EQ(DisplayHelpers::newTableView(std::nullopt), nullptr);
  EXPECT_TRUE(log.lines.empty());
  TableViewParams params;
  params.numberOfCells = 5;
  EXPECT_EQ(DisplayHelpers::newTableView(params), nullptr);
  EXPECT_EQ(log.lines, std::vector<std::string>{"tableCellAtIndex == nil"});
}

TEST_F(DisplayWidgetsTest, EditboxAppliesItsParametersAndReportsEachEvent) {
  std::vector<std::string> events;
  std::vector<pf::EditBox*> targets;
  EditBoxParams params;
  params.size = pf::Size(300, 50);
  params.placeHolder = "请输入手机号";
  params.maxLength = 11;
  params.inputMode = pf::EditBoxInputMode::PhoneNumber;
  params.returnType = pf::EditBoxReturnType::Done;
  // Names and targets are collected side by side, so the checks below can look at the order of
  // events and at the box each one came from.
  params.callback = [&](const EditBoxEvent& e) {
    events.push_back(e.name);
    targets.push_back(e.target);
  };
  pf::EditBoxPtr box = DisplayHelpers::newEditbox(params);
  box->setPosition(100, 100);
  scene_->addChild(box);
  EXPECT_EQ(box->getContentSize(), pf::Size(300, 50));
  EXPECT_EQ(box->getShownText(), "请输入手机号");
  EXPECT_EQ(box->getMaxLength(), 11);
  EXPECT_EQ(box->getInputMode(), pf::EditBoxInputMode::PhoneNumber);
  EXPECT_EQ(box->getReturnType(), pf::EditBoxReturnType::Done);
  EXPECT_FALSE(box->isPassword());
  // The background is found by type among the children, and its negative z-order keeps it behind
  // the box's own text.
  const auto bg = std::find_if(box->getChildren().begin(), box->getChildren().end(), [](const pf::NodePtr& child) {
    return dynamic_cast<pf::Scale9Sprite*>(child.get()) != nullptr;
  });
  ASSERT_NE(bg, box->getChildren().end()) << "an empty nine-slice background when none is named";
  EXPECT_EQ((*bg)->getContentSize(), pf::Size(300, 50));
  EXPECT_LT((*bg)->getLocalZOrder(), 0);

  // The tap starts the editing session that the typed characters go into, so it has to come before
  // insertText. It also gives the first event, began.
  tap(pf::Vec2(150, 110));
  // Of 13 inputs the letter is refused and the closing 9 would be the twelfth digit, which leaves
  // 11. Refused input reports nothing, hence exactly 11 changed events below.
  for (const char* ch : {"1", "a", "3", "8", "0", "0", "1", "3", "8", "0", "0", "0", "9"}) box->insertText(ch);
  EXPECT_EQ(box->getText(), "13800138000") << "letters refused, cut at 11 characters";
  box->pressReturn();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "began");
  // Return closes the session first, so ended comes just before return.
  EXPECT_EQ(events[events.size() - 2], "ended");
  EXPECT_EQ(events.back(), "return");
  EXPECT_EQ(std::count(events.begin(), events.end(), "changed"), 11);
  for (pf::EditBox* target : targets) EXPECT_EQ(target, box.get());
}

TEST_F(DisplayWidgetsTest, EditboxPasswordWinsOverTheInputFlag) {
  struct Case {
    bool isPassword;
    std::optional<pf::EditBoxInputFlag> flag;
    bool password;
  };
  // The box hides its text when isPassword is set or the flag is Password. The first row shows
  // that isPassword holds even against another flag, and the last that no flag leaves the text
  // readable.
  const Case cases[] = {
      {true, pf::EditBoxInputFlag::Sensitive, true},
      {false, pf::EditBoxInputFlag::Password, true},
      {false, pf::EditBoxInputFlag::Sensitive, false},
      {false, std::nullopt, false},
  };
  for (const Case& c : cases) {
    EditBoxParams params;
    params.size = pf::Size(200, 40);
    params.bg = "res/ui/edit_bg.png";
    // Six characters against a limit of 4: the initial text is cut as well, to abcd.
    params.text = "abcdef";
    params.maxLength = 4;
    params.isPassword = c.isPassword;
    params.inputFlag = c.flag;
    pf::EditBoxPtr box = DisplayHelpers::newEditbox(params);
    EXPECT_EQ(box->isPassword(), c.password);
    EXPECT_EQ(box->getText(), "abcd");
    // A password box shows one three-byte mark per character, four here, while getText still
    // returns the real text.
    EXPECT_EQ(box->getShownText(), c.password ? "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F" : "abcd");
  }
}

}  // namespace
}  // namespace mj
