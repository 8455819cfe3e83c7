// The tile and adornment frame editors against a temporary writable folder holding a hand file of
// nine frames: the files they write, the lift frame, the preview's pace and the steps.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/files/FileUtils.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/TempDir.h"
#include "devtools/TestFrameConfigFile.h"
#include "devtools/TestHandAdornLayer.h"
#include "devtools/TestHandCardLayer.h"
#include "devtools/TestToolFixture.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

using pf::TouchPhase;

constexpr const char* kHandPath = "handtool/t/hand/frame_config.txt";

// Binary mode keeps the line ends exactly as written, so the comparisons with "\n" hold on every
// platform. A file that cannot be opened gives an empty text, which then fails the caller's
// checks.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts one more than the newlines, so "a\nb" gives 2 and a final newline adds an empty last line
// to the count.
int lineCount(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Gives each test its own temporary folder with a fresh hand file, so the editors start with no
// saved tile or adornment files and each save can be read back from disk.
class HandPartEditors : public testsupport::TestToolFixture {
 protected:
  void SetUp() override {
    TestToolFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir_.str());
    // The cache is shared between tests, and each test uses the same relative paths in a new
    // folder. Without this an editor could be given the contents of an earlier test's file.
    TestFrameConfigFile::clearCache();
    TestFrameConfigFile::write(kHandPath, readAll(MJ_SOURCE_DIR + "/tests/devtools/fixtures/hand_frame_config_9.txt"));
  }
  // The name goes only into the save path, so two entries can share one hand file and still write
  // separate files.
  static TestHandCardEntry cardEntry(const std::string& name = "card") {
    return {kHandPath, "default/h_default_bottom_1.plist", 1, 9, "handtool/t/" + name + "/frame_config.txt"};
  }
  // The frame pattern is filled with the frame number in two digits: frame 1 of "jz_jin" becomes
  // "jz_jin_default_bottom_1_01.png".
  static TestHandAdorn adorn(const std::string& name) {
    return {"default/" + name + "_default_bottom_1.plist", name + "_default_bottom_1_%02d.png",
            "default/h_default_bottom_1.plist", "handtool/t/" + name + "/frame_config.txt"};
  }
  // The two parts are joined without a separator, so the folder's text has to end in one.
  std::string saved(const std::string& path) const { return readAll(dir_.str() + path); }
  // A template because the two editors are different types. The ASSERT leaves only this helper, so
  // a missing button is reported by its title and the calling test goes on.
  template <class Editor>
  static void press(const Editor& editor, const char* title) {
    ASSERT_TRUE(editor.button(title)) << title;
    testsupport::tap(*editor.button(title));
  }

  testsupport::TempDir dir_;
};

TEST_F(HandPartEditors, TheTileEditorWritesANewFileAndTheLiftFrameAtOnce) {
  auto editor = open(TestHandCardLayer::create({cardEntry()}));
  std::string text = saved(cardEntry().savePath);
  // Nine lines surround the frames and each of the nine frames takes nine more, 90 in all.
  EXPECT_EQ(lineCount(text), 9 + 9 * 9);
  // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
  // text starts with this header.
  EXPECT_EQ(text.rfind("local root = {\n\tendX = 0.00,\n\tendY = 0.00,\n\tendIdx = 1,\n\tfallingIdx = 1,\n\tframes = {\n"
                       "\t\t{\n\t\t\tdir = \"BOTTOM\",\n\t\t\tstate = 17,\n\t\t\tcol = 4,\n\t\t\tposX = 0.00,",
                       0),
            0u);
  EXPECT_FLOAT_EQ(editor->getDelay(), 0.12f) << "the hand's frame time";
  EXPECT_EQ(editor->getNameLabel()->getString(), "h_default_bottom_1_01.png");
  EXPECT_EQ(editor->getSamples().size(), 28u);
  testsupport::screenshot("tool_tile_editor");

  // Three presses lead from frame 1 to frame 4, which is the endIdx expected in the file below.
  for (int i = 0; i < 3; ++i) press(*editor, TestHandCardLayer::kNextFrameTitle);
  retype(editor->field(TestHandCardLayer::kXField), "-135");
  retype(editor->field(TestHandCardLayer::kYField), "105");
  press(*editor, TestHandCardLayer::kLiftTitle);
  // The lift button saves by itself, together with the two coordinates just typed, so no change is
  // left pending.
  EXPECT_FALSE(editor->isChanged());
  text = saved(cardEntry().savePath);
  EXPECT_NE(text.find("\tendX = -135.00,\n\tendY = 105.00,\n\tendIdx = 4,\n\tfallingIdx = 1,\n"), std::string::npos);
  press(*editor, TestHandCardLayer::kLandTitle);  // the same frame may be both
  EXPECT_NE(saved(cardEntry().savePath).find("\tendIdx = 4,\n\tfallingIdx = 4,\n"), std::string::npos);
}

TEST_F(HandPartEditors, TheFrameTimeFieldPacesOnlyThePreviewAndTheTileCanBeDragged) {
  // The second entry gives the next-hand button somewhere to go.
  auto editor = open(TestHandCardLayer::create({cardEntry(), cardEntry("card2")}));
  retype(editor->field(TestHandCardLayer::kDelayField), "0.5");
  EXPECT_FLOAT_EQ(editor->getDelay(), 0.5f);
  press(*editor, TestHandCardLayer::kPlayTitle);
  EXPECT_TRUE(editor->isPlaying());
  EXPECT_EQ(saved(cardEntry().savePath).find("delay"), std::string::npos) << "the tile file holds no frame time";
  // Loading the other hand replaces the typed 0.5 with the 0.12 of the hand file and stops the
  // preview.
  press(*editor, TestHandCardLayer::kNextHandTitle);
  EXPECT_FLOAT_EQ(editor->getDelay(), 0.12f) << "a load restores the hand's";
  EXPECT_FALSE(editor->isPlaying());

  // A touch on the tile drags it, and the drag is recorded.
  const pf::Node& holder = *editor->getTileHolder();
  // With a width of zero the point computed below would lie on the holder's edge, and the touch
  // could miss the tile.
  ASSERT_GT(holder.getContentSize().width, 0);
  // Touches are sent in world coordinates, so the middle of the holder is converted first.
  const pf::Vec2 at = holder.convertToWorldSpace(pf::Vec2(holder.getContentSize().width / 2, holder.getContentSize().height / 2));
  auto& touches = pf::Director::getInstance().getEventDispatcher();
  // All three phases carry the same touch id, and the end repeats the last position. The whole
  // drag is therefore (-30, 12), and the tile starts at 0, 0.
  touches.dispatchTouch(TouchPhase::Began, 0, at);
  touches.dispatchTouch(TouchPhase::Moved, 0, at + pf::Vec2(-30, 12));
  touches.dispatchTouch(TouchPhase::Ended, 0, at + pf::Vec2(-30, 12));
  EXPECT_FLOAT_EQ(editor->record(1).posX, -30);
  EXPECT_FLOAT_EQ(editor->record(1).posY, 12);
  EXPECT_EQ(editor->field(TestHandCardLayer::kXField).getText(), "-30.00");

  // A tap on a sample puts its state on the frame, keeping the frame's side and column.
  const auto& sample = editor->getSamples()[13];  // the first bottom discard, state 20
  testsupport::tap(*sample.view);
  // The frame began with state 17 and column 4; the sample changes only the state.
  EXPECT_EQ(editor->lookOf(1).state, 20);
  EXPECT_EQ(editor->lookOf(1).col, 4);
  EXPECT_EQ(editor->getTile()->getCardState(), 20);
}

TEST_F(HandPartEditors, TheAdornmentEditorWritesNoFrameTimeAndStepsToTheNextHandsFirstAdornment) {
  // The first hand has two adornments and the second only one, which lets the test reach the end
  // of a list and then move to a shorter one.
  const std::vector<TestHandAdornEntry> entries = {{kHandPath, 1, 9, {adorn("jz_jin"), adorn("ws_long")}},
                                                   {kHandPath, 1, 9, {adorn("jz_zuan")}}};
  auto editor = open(TestHandAdornLayer::create(entries));
  const std::string text = saved(adorn("jz_jin").savePath);
  // Six lines surround the frames and each of the nine frames takes seven, 69 in all.
  EXPECT_EQ(lineCount(text), 6 + 7 * 9);
  EXPECT_EQ(text.find("delay"), std::string::npos);
  EXPECT_EQ(text.rfind("local root = {\n\tplistName = \"default/jz_jin_default_bottom_1.plist\",\n\tframes = {\n\t\t{\n"
                       "\t\t\tframeName = \"jz_jin_default_bottom_1_01.png\",\n\t\t\tposX = 0.00,",
                       0),
            0u);
  testsupport::screenshot("tool_adorn_editor");

  press(*editor, TestHandAdornLayer::kNextAdornTitle);
  EXPECT_EQ(editor->getAdornIndex(), 2);
  EXPECT_FALSE(editor->button(TestHandAdornLayer::kNextAdornTitle)->getEnabled());
  retype(editor->field(TestHandAdornLayer::kXField), "8");
  // The typed 8 has not been saved yet, so the switch has to write the current adornment's file
  // before it loads the next hand.
  press(*editor, TestHandAdornLayer::kNextHandTitle);
  EXPECT_NE(saved(adorn("ws_long").savePath).find("posX = 8.00"), std::string::npos) << "the change is saved first";
  EXPECT_EQ(editor->getEntryIndex(), 2);
  // The adornment index goes back to 1; carrying over the 2 would point past the single adornment
  // of the second hand.
  EXPECT_EQ(editor->getAdornIndex(), 1);
  EXPECT_EQ(editor->currentAdorn().savePath, adorn("jz_zuan").savePath);
  EXPECT_FALSE(editor->button(TestHandAdornLayer::kPrevAdornTitle)->getEnabled());
  EXPECT_FALSE(editor->isChanged());
}

// A typed coordinate moves the piece at once, so the next arrow starts from it.
TEST_F(HandPartEditors, ATypedCoordinateMovesThePieceAtOnce) {
  // The piece is passed separately because the editors move different nodes: the tile editor its
  // holder, the adornment editor its sprite.
  auto check = [&](const auto& editor, const pf::Node& piece, const char* which) {
    retype(editor->field(TestHandEditorBase::kXField), "-40");
    retype(editor->field(TestHandEditorBase::kYField), "25");
    EXPECT_FLOAT_EQ(piece.getPositionX(), -40) << which;
    EXPECT_FLOAT_EQ(piece.getPositionY(), 25) << which;
    // One step right from the typed -40 gives -39 while y stays 25. Had the typing changed only
    // the field, the step would start from the old position.
    press(*editor, "右");
    EXPECT_FLOAT_EQ(editor->record(1).posX, -39) << which;
    EXPECT_FLOAT_EQ(editor->record(1).posY, 25) << which;
  };
  auto tile = open(TestHandCardLayer::create({cardEntry()}));
  check(tile, *tile->getTileHolder(), "tile");
  auto adornEditor = open(TestHandAdornLayer::create({{kHandPath, 1, 9, {adorn("jz_jin")}}}));
  check(adornEditor, *adornEditor->getAdornSprite(), "adornment");
}

// Each arrow moves the piece one point and records it, in the tile editor and the adornment editor alike.
TEST_F(HandPartEditors, TheArrowsNudgeThePieceOnePointAndRecordIt) {
  // x and y are the totals expected after the arrow, not the size of its step.
  struct Case {
    const char* arrow;
    float x, y;
  };
  // The steps build on one another: (0, 1), (1, 1), (1, 0), (0, 0), and the second left goes below
  // zero to -1.
  const Case cases[] = {{"上", 0, 1}, {"右", 1, 1}, {"下", 1, 0}, {"左", 0, 0}, {"左", -1, 0}};
  auto check = [&](const auto& editor, const char* which) {
    for (const Case& c : cases) {
      press(*editor, c.arrow);
      EXPECT_FLOAT_EQ(editor->record(1).posX, c.x) << which << " after " << c.arrow;
      EXPECT_FLOAT_EQ(editor->record(1).posY, c.y) << which << " after " << c.arrow;
    }
    // The fields must follow the arrows as well, and they show two decimals even for whole
    // numbers.
    EXPECT_EQ(editor->field(TestHandEditorBase::kXField).getText(), "-1.00") << which;
    EXPECT_EQ(editor->field(TestHandEditorBase::kYField).getText(), "0.00") << which;
  };
  check(open(TestHandCardLayer::create({cardEntry()})), "tile");
  check(open(TestHandAdornLayer::create({{kHandPath, 1, 9, {adorn("jz_jin")}}})), "adornment");
}

}  // namespace
}  // namespace mj
