// The animated hand's frame editor against a temporary writable folder: the file it writes for a
// new entry, what the fields, arrows, frame steps, saves and drags do to the records and the file,
// and that a file which is not pure list notation is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/files/FileUtils.h"
#include "services/configs/equip/FrameTable.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/TempDir.h"
#include "devtools/TestFrameConfigFile.h"
#include "devtools/TestHandLayer.h"
#include "devtools/TestToolFixture.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

using pf::TouchPhase;

// Opens the frame editor on entries whose files live in a temporary writable folder, then drives
// it through its own fields, buttons and touches. Each check compares up to three places that have
// to agree: the text in a field, the record in memory and the file on disk. Opening, recording,
// saving and reloading are separate steps, so the tests read the file again after a step to see
// whether it was written. The last test skips the editor and checks the text writer alone.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts lines of a text that does not end in a newline, as the saved notation ends right after
// "return root". A file that cannot be opened reads as "" and counts 0, not 1.
int lineCount(const std::string& text) { return text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The default hand of mode 1 at the bottom (9 frames), with itself as the template.
TestHandEntry bottomEntry(const std::string& savePath = "handtool/test/bottom/hand/frame_config.txt") {
  // The save path is relative to the writable folder, and frames are numbered from min to max
  // inclusive, so 1 to 9 gives nine records.
  TestHandEntry e;
  e.plistFile = "default/h_default_bottom_1.plist";
  e.frameFormat = "h_default_bottom_1_%02d.png";
  e.tempPlist = e.plistFile;
  e.tempFormat = e.frameFormat;
  e.min = 1;
  e.max = 9;
  e.savePath = savePath;
  e.width = 380;
  e.height = 346;
  return e;
}

class TestHandLayerTest : public testsupport::TestToolFixture {
 protected:
  // The writable path must be set before an editor is created, because creating one may already
  // write its file. The cache is cleared so that a table read in an earlier test cannot stand in
  // for this folder's file.
  void SetUp() override {
    TestToolFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir_.str());
    TestFrameConfigFile::clearCache();
  }
  std::shared_ptr<TestHandLayer> openEditor(std::vector<TestHandEntry> entries = {bottomEntry()}) {
    return open(TestHandLayer::create(std::move(entries)));
  }
  // ASSERT leaves only this helper: a missing button fails the test and is not dereferenced, but
  // the calling test carries on.
  static void press(const TestHandLayer& editor, const char* title) {
    ASSERT_TRUE(editor.button(title)) << title;
    testsupport::tap(*editor.button(title));
  }
  std::string savedText(const TestHandEntry& e = bottomEntry()) const { return readAll(dir_.str() + e.savePath); }

  // gtest builds a new fixture object per test, so each test starts with its own folder and no
  // saved files.
  testsupport::TempDir dir_;
};

TEST_F(TestHandLayerTest, ANewEntryGetsItsFileAtOnceByteForByte) {
  auto editor = openEditor();
  const std::string text = savedText();
  // 72 lines in all: seven for each of the nine frames (two braces and five fields) and nine
  // around them.
  EXPECT_EQ(lineCount(text), 9 + 7 * 9);
  EXPECT_EQ(text, readAll(MJ_SOURCE_DIR + "/tests/devtools/fixtures/hand_frame_config_9.txt"));
  // The file holds 0.12; the editor keeps 0.125 until the fields are first recorded.
  EXPECT_FLOAT_EQ(editor->getDelay(), 0.125f);
  // 0.125 is exact in binary, so rounding to two decimals is a tie and goes to the even digit,
  // 0.12.
  EXPECT_EQ(editor->field(TestHandLayer::kDelayField).getText(), "0.12");
  EXPECT_FALSE(editor->isChanged());
  // Recording reads the delay back from its field, so the rounded text replaces the finer value in
  // memory.
  editor->changeConfig();
  EXPECT_FLOAT_EQ(editor->getDelay(), 0.12f);
  EXPECT_EQ(editor->getNameLabel()->getString(), "h_default_bottom_1_01.png");
  EXPECT_FALSE(editor->button(TestHandLayer::kPrevFrameTitle)->getEnabled());
  EXPECT_FALSE(editor->button(TestHandLayer::kPrevHandTitle)->getEnabled());
  testsupport::screenshot("tool_hand_editor");
}

TEST_F(TestHandLayerTest, ArrowsWriteTheMovedCoordinateIntoItsField) {
  // Another skin's hand over the default template, so the template shows under the moved hand.
  TestHandEntry skin = bottomEntry();
  skin.plistFile = "panhh/h_panhh_bottom_1.plist";
  skin.frameFormat = "h_panhh_bottom_1_%02d.png";
  auto editor = openEditor({skin});
  // Each arrow moves by 1 from 12.5. The right arrow writes two decimals ("13.50") while the other
  // three write the short form, so the texts are compared as they stand.
  const struct {
    const char* arrow;
    TestHandLayer::Field field;
    const char* shown;
  } cases[] = {
      {"上", TestHandLayer::kYField, "13.5"},
      {"下", TestHandLayer::kYField, "11.5"},
      {"左", TestHandLayer::kXField, "11.5"},
      {"右", TestHandLayer::kXField, "13.50"},
  };
  for (const auto& c : cases) {
    // Both fields are set again each round; otherwise the moves of earlier arrows would add up.
    retype(editor->field(TestHandLayer::kXField), "12.5");
    retype(editor->field(TestHandLayer::kYField), "12.5");
    press(*editor, c.arrow);
    EXPECT_EQ(editor->field(c.field).getText(), c.shown) << c.arrow;
    const TestHandFrame& r = editor->record(editor->getCurrentFrame());
    // The arrow has to change the record as well as the text, on the axis its field stands for.
    EXPECT_FLOAT_EQ(c.field == TestHandLayer::kXField ? r.posX : r.posY, std::stof(c.shown)) << c.arrow;
    EXPECT_FLOAT_EQ(editor->getHandSprite()->getPositionX(), r.posX);
  }
  step(0.1f);
  testsupport::screenshot("tool_hand_editor_moved");
}

TEST_F(TestHandLayerTest, AFrameStepKeepsTheMoveInMemoryAndOnlySaveWritesIt) {
  auto editor = openEditor();
  const std::string fresh = savedText();
  press(*editor, TestHandLayer::kNextFrameTitle);
  press(*editor, TestHandLayer::kNextFrameTitle);
  ASSERT_EQ(editor->getCurrentFrame(), 3);
  retype(editor->field(TestHandLayer::kXField), "-40");
  retype(editor->field(TestHandLayer::kScaleField), "x");  // no number: scale 1
  press(*editor, TestHandLayer::kNextFrameTitle);
  EXPECT_EQ(editor->getCurrentFrame(), 4);
  // Stepping away recorded frame 3 from the fields, though the editor now shows frame 4.
  EXPECT_FLOAT_EQ(editor->record(3).posX, -40);
  EXPECT_FLOAT_EQ(editor->record(3).scale, 1);
  EXPECT_EQ(savedText(), fresh) << "a frame step writes nothing";
  press(*editor, TestHandLayer::kSaveTitle);
  const std::string saved = savedText();
  // Name and posX are matched as one run of text, so a -40 saved under another frame would not
  // pass.
  EXPECT_NE(saved.find("frameName = \"h_default_bottom_1_03.png\",\n\t\t\tposX = -40.00,"), std::string::npos);
  EXPECT_EQ(lineCount(saved), 72);
  // The saved file, placed where the table looks for its frame tables, is what the table plays.
  const std::string place = "configs/equip/hand_test/mode_1/bottom/hand/frame_config";
  auto& files = pf::FileUtils::getInstance();
  files.createDirectory(dir_.str() + "configs/equip/hand_test/mode_1/bottom/hand");
  // The suffix is added here because load takes the path without it.
  files.writeStringToFile(saved, dir_.str() + place + FrameTable::kNotationSuffix);
  files.addSearchPath(dir_.str(), true);
  const auto table = FrameTable::load(place, FrameTable::Kind::Hand);
  ASSERT_TRUE(table) << table.error();
  // The table counts frames from 0, so index 2 is the editor's record 3.
  EXPECT_FLOAT_EQ(table.value()->frames[2].posX, -40);
  EXPECT_FLOAT_EQ(*table.value()->delay, 0.12f);
}

TEST_F(TestHandLayerTest, FrameAndEntryStepsStopAtTheEndsAndDisableThemselves) {
  TestHandEntry single = bottomEntry();
  single.max = 1;
  auto editor = openEditor({single});
  press(*editor, TestHandLayer::kNextFrameTitle);
  EXPECT_EQ(editor->getCurrentFrame(), 1);
  EXPECT_FALSE(editor->button(TestHandLayer::kNextFrameTitle)->getEnabled());
  retype(editor->field(TestHandLayer::kXField), "5");
  EXPECT_FALSE(editor->button(TestHandLayer::kNextHandTitle)->getEnabled()) << "one entry";
  // Enabled by hand so that the tap reaches the handler, which must cope with having no next
  // entry.
  editor->button(TestHandLayer::kNextHandTitle)->setEnabled(true);
  press(*editor, TestHandLayer::kNextHandTitle);  // saves the change, then reloads the entry from its file
  EXPECT_FALSE(editor->button(TestHandLayer::kNextHandTitle)->getEnabled());
  EXPECT_FALSE(editor->isChanged());
  // The 5 was only typed, so it survives the reload only if the save came first.
  EXPECT_FLOAT_EQ(editor->record(1).posX, 5);
  EXPECT_NE(savedText(single).find("posX = 5.00"), std::string::npos);
}

TEST_F(TestHandLayerTest, TypingStopsAtFiveCharactersWhileReadoutsStayWhole) {
  auto editor = openEditor();
  retype(editor->field(TestHandLayer::kXField), "-123.45");
  // The typed text has seven characters; the first five, "-123.", stay and read as -123.
  EXPECT_EQ(editor->field(TestHandLayer::kXField).getText(), "-123.");
  EXPECT_FLOAT_EQ(editor->record(editor->getCurrentFrame()).posX, -123);
  retype(editor->field(TestHandLayer::kYField), "-987");
  press(*editor, "下");
  EXPECT_EQ(editor->field(TestHandLayer::kYField).getText(), "-988") << "an arrow writes past the typing limit";
  retype(editor->field(TestHandLayer::kXField), "-1234");
  // -1234 just fits the limit of five; one step right gives -1233, written as the eight characters
  // "-1233.00".
  press(*editor, "右");
  EXPECT_EQ(editor->field(TestHandLayer::kXField).getText(), "-1233.00");
  EXPECT_FLOAT_EQ(editor->record(editor->getCurrentFrame()).posX, -1233);
}

TEST_F(TestHandLayerTest, ADragDuringThePreviewRecordsTheFrameAndThePreviewGoesOn) {
  auto editor = openEditor();
  press(*editor, TestHandLayer::kPlayTitle);
  ASSERT_TRUE(editor->isPlaying());
  EXPECT_EQ(*editor->button(TestHandLayer::kPlayTitle)->getTitleForState(kNormalButtonState), TestHandLayer::kStopTitle);
  EXPECT_FALSE(editor->getTempSprite()->isVisible());
  step(0.05f);
  const pf::Node& hand = *editor->getHandSprite();
  // The touch aims at the hand's centre where the preview has carried it by now, since a touch at
  // its resting place could be off.
  const pf::Vec2 at = hand.convertToWorldSpace(pf::Vec2(hand.getContentSize().width / 2, hand.getContentSize().height / 2));
  auto& touches = pf::Director::getInstance().getEventDispatcher();
  touches.dispatchTouch(TouchPhase::Began, 0, at);
  touches.dispatchTouch(TouchPhase::Moved, 0, at + pf::Vec2(20, 0));
  touches.dispatchTouch(TouchPhase::Ended, 0, at + pf::Vec2(20, 0));
  EXPECT_TRUE(editor->isPlaying());
  EXPECT_TRUE(editor->isChanged());
  EXPECT_GT(hand.getNumberOfRunningActions(), 0u);
  EXPECT_NEAR(editor->record(1).posX, 20, 1.5);  // the glide had moved it a little before the drag
  EXPECT_EQ(editor->field(TestHandLayer::kXField).getText(), TestHandLayer::twoDecimals(editor->record(1).posX));
  // The button is still found under its play title, although it shows the stop title.
  press(*editor, TestHandLayer::kPlayTitle);
  EXPECT_FALSE(editor->isPlaying());
  EXPECT_TRUE(editor->getTempSprite()->isVisible());
}

TEST_F(TestHandLayerTest, AFileThatIsNotPureNotationIsRefusedAndNothingOfItRuns) {
  const std::string good = readAll(MJ_SOURCE_DIR + "/tests/devtools/fixtures/hand_frame_config_9.txt");
  // Code before the table, code between the table and its return, and a sum in place of a number:
  // one case for each place where code could hide.
  const std::string withCode[] = {
      "os.remove(\"x\")\n" + good,
      [&] {
        std::string t = good;
        t.insert(t.rfind("return root"), "print(1)\n");
        return t;
      }(),
      [&] {
        std::string t = good;
        // Finds the first frame's posX; the 11 replaced below is the length of "posX = 0.00".
        const std::size_t at = t.find("posX = 0.00");
        t.replace(at, 11, "posX = 1 + 2");
        return t;
      }(),
  };
  for (const std::string& text : withCode) {
    auto& files = pf::FileUtils::getInstance();
    files.createDirectory(dir_.str() + "handtool/test/bottom/hand");
    ASSERT_TRUE(files.writeStringToFile(text, dir_.str() + bottomEntry().savePath));
    EXPECT_FALSE(TestFrameConfigFile::readFresh(bottomEntry().savePath));
    auto editor = openEditor();
    // The good file holds 0.12, so a delay of 0.125 shows that not even the delay was taken from
    // the refused text.
    EXPECT_FLOAT_EQ(editor->getDelay(), 0.125f) << "the refused file gave nothing";
    // A missing file is written on opening, but a refused one must not be overwritten.
    EXPECT_EQ(savedText(), text) << "and it is left as it was";
    editor->removeFromParent();
  }
}

TEST(TestFrameConfigFileTest, TextsTheNotationCannotHoldAreRefusedOnWrite) {
  // A quote, a backslash or a line break would end or alter the quoted text, so each is tried both
  // as a header field and as a frame field.
  for (const char* bad : {"a\"b", "a\\b", "a\nb", "a\rb"}) {
    EXPECT_FALSE(TestFrameConfigFile::compose({{"plistName", std::string(bad)}}, {})) << bad;
    EXPECT_FALSE(TestFrameConfigFile::compose({}, {{{"frameName", std::string(bad)}}})) << bad;
  }
  // Whole numbers are written bare and doubles with two decimals, so 4 stays 4, -135.0 becomes
  // -135.00 and 0.125 becomes 0.12. The last field of a block takes no comma.
  const auto text = TestFrameConfigFile::compose({{"endIdx", 4}, {"endX", -135.0}}, {{{"state", 17}, {"scale", 0.125}}});
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            "local root = {\n\tendIdx = 4,\n\tendX = -135.00,\n\tframes = {\n\t\t{\n\t\t\tstate = 17,\n\t\t\tscale = 0.12\n"
            "\t\t}\n\t}\n}\nreturn root");
}

}  // namespace
}  // namespace mj
