/*
 * Builds node trees and timelines from JSON layouts and checks what comes out or why it was
 * refused. load takes a .csb name, reads the .json file beside it and gives a result holding a
 * LayoutFile or an error text; build does the same from a Table already in memory. Through valueOr
 * a refused layout becomes an empty LayoutFile, which tests false. Tests that play or draw first
 * add the root to the scene, and those that look at log lines open a LogCapture before the calls
 * they judge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/base/LogCapture.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LabelPictureBudget.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "support/DrawnScreen.h"

namespace pf {
namespace {

// A settle cell: a panel with a title, a button nested two deep, and a half-second timeline that
// moves the star and fires "hit" on frame 15.
constexpr const char* kSettleCell = R"({
  "root": {"kind": "Node", "name": "root", "children": [
    {"kind": "Panel", "name": "bg", "size": [400, 120], "backgroundColor": "#203040", "children": [
      {"kind": "Text", "name": "txt_title", "text": "结算", "fontSize": 30, "position": [200, 90]},
      {"kind": "Node", "name": "group", "children": [
        {"kind": "Button", "name": "btn_ok", "normal": "res/ui/ok.png", "title": "确定", "position": [320, 40]}
      ]}
    ]},
    {"kind": "Sprite", "name": "star", "image": "res/ui/star.png", "opacity": 0},
    {"kind": "ImageView", "name": "medal", "frame": "medal_gold.png"}
  ]},
  "timeline": {
    "frameRate": 60, "duration": 30,
    "animations": [{"name": "show", "from": 0, "to": 30}],
    "tracks": [
      {"node": "star", "property": "position", "frames": [{"frame": 0, "value": [0, 0]}, {"frame": 30, "value": [300, 60]}]},
      {"node": "star", "property": "opacity", "frames": [{"frame": 0, "value": 0}, {"frame": 10, "value": 255}]},
      {"node": "bg/txt_title", "property": "visible", "frames": [{"frame": 0, "value": false}, {"frame": 20, "value": true}]}
    ],
    "events": [{"frame": 15, "name": "hit"}]
  }
})";

class LayoutReaderTest : public testsupport::UiFixture {
 protected:
  // gtest makes a new fixture for each test, so the cell file is written afresh each time, under
  // .json although the tests ask for .csb.
  void SetUp() override {
    UiFixture::SetUp();
    writeFile("res/ccs/app/settle/node_settle_cell.json", kSettleCell);
  }
};

TEST_F(LayoutReaderTest, LoadsByTheCsbNameAndFindsChildrenByNameAtAnyDepth) {
  LayoutFile f = LayoutReader::load("res/ccs/app/settle/node_settle_cell.csb").valueOr({});
  ASSERT_TRUE(f);
  EXPECT_EQ(f.file, "res/ccs/app/settle/node_settle_cell.json");
  auto button = f.childAs<Button>("btn_ok");
  ASSERT_NE(button, nullptr) << "nested two deep";
  EXPECT_EQ(button->getTitleText(), "确定");
  EXPECT_EQ(button->getPosition(), Vec2(320, 40));
  // The path starts below the root, whose own name is left out.
  EXPECT_EQ(f.childAs<Button>("bg/group/btn_ok"), button) << "by path";
  auto title = f.childAs<Text>("txt_title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getContentSize(), Size(60, 30)) << "two characters of 30 points, fixed advance";
  EXPECT_EQ(f.child("bg")->getContentSize(), Size(400, 120));
  auto medal = f.childAs<ImageView>("medal");
  ASSERT_NE(medal, nullptr);
  EXPECT_EQ(medal->getImageName(), "#medal_gold.png") << "a frame key names an atlas frame";
  EXPECT_NE(medal->getSpriteFrame(), nullptr) << "a frame not in any atlas still shows its placeholder";
}

TEST_F(LayoutReaderTest, MissingChildIsAClearFailureNotACrash) {
  LayoutFile f = LayoutReader::load("res/ccs/app/settle/node_settle_cell.csb").valueOr({});
  ASSERT_TRUE(f);
  // Opened after load, so that only the two failed lookups are counted.
  testsupport::LogCapture log;
  EXPECT_EQ(f.child("btn_close"), nullptr);
  EXPECT_EQ(f.childAs<Button>("txt_title"), nullptr) << "a node of another kind";
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], "layout res/ccs/app/settle/node_settle_cell.json: no node named \"btn_close\"");
  EXPECT_NE(log.lines[1].find("\"txt_title\" is of another kind"), std::string::npos);
}

TEST_F(LayoutReaderTest, TimelinePlaysFramesZeroToThirtyEndingAtHalfASecondWithItsFrameEvent) {
  LayoutFile f = LayoutReader::load("res/ccs/app/settle/node_settle_cell.csb").valueOr({});
  ASSERT_TRUE(f && f.timeline);
  scene_->addChild(f.root);
  // The timeline is an action: the root has to be running it for step to move it on.
  f.root->runAction(f.timeline);
  Scheduler& clock = Director::getInstance().getScheduler();
  const double start = clock.getTime();
  std::vector<std::pair<std::string, double>> events;
  double endedAt = -1;
  int ends = 0;
  // The clock is read inside the callback, so this records when the frame was reached: frame 15 at
  // 60 frames a second gives 0.25.
  f.timeline->setFrameEventCallFunc([&](const std::string& name, int frame) {
    events.emplace_back(name + "@" + std::to_string(frame), clock.getTime() - start);
  });
  f.timeline->setLastFrameCallFunc([&] {
    endedAt = clock.getTime() - start;
    ++ends;
  });
  ASSERT_TRUE(f.timeline->play("show", false));
  auto star = f.child("star");
  EXPECT_EQ(star->getPosition(), Vec2(0, 0));
  // play applies frame 0 at once, before any step, so the title is already hidden.
  EXPECT_FALSE(f.child("txt_title")->isVisible());

  // At frame 29 the opacity track is past its last key, frame 10, and holds 255; the title turned
  // visible at frame 20.
  step(29.0f / 60);
  EXPECT_EQ(ends, 0) << "not ended before frame 30";
  EXPECT_EQ(f.timeline->getCurrentFrame(), 29);
  EXPECT_EQ(star->getOpacity(), 255);
  EXPECT_TRUE(f.child("txt_title")->isVisible());
  step(1.0f / 60);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(endedAt, 0.5, 1e-4);
  EXPECT_EQ(star->getPosition(), Vec2(300, 60));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "hit@15");
  EXPECT_NEAR(events[0].second, 0.25, 1e-4);
  step(1);
  EXPECT_EQ(ends, 1) << "played once";
  EXPECT_FALSE(f.timeline->isPlaying());
}

TEST_F(LayoutReaderTest, LoopingTimelineEndsEveryRoundAndAPartRangeStopsAtItsEnd) {
  LayoutFile f = LayoutReader::load("res/ccs/app/settle/node_settle_cell.csb").valueOr({});
  scene_->addChild(f.root);
  f.root->runAction(f.timeline);
  int ends = 0, hits = 0;
  f.timeline->setLastFrameCallFunc([&] { ++ends; });
  f.timeline->setFrameEventCallFunc([&](const std::string&, int) { ++hits; });
  // With two arguments the range runs from frame 0 to the duration, 30 frames or half a second, so
  // two seconds give four rounds, each passing frame 15 once.
  f.timeline->gotoFrameAndPlay(0, true);
  step(2);
  EXPECT_EQ(ends, 4);
  EXPECT_EQ(hits, 4);
  // Here the middle argument is the end frame. The star stops a third of the way along its track:
  // 10/30 of (300, 60) is (100, 20).
  f.timeline->gotoFrameAndPlay(0, 10, false);
  step(1);
  EXPECT_EQ(f.timeline->getCurrentFrame(), 10);
  EXPECT_EQ(f.child("star")->getPosition(), Vec2(100, 20));
  EXPECT_EQ(hits, 4) << "frame 15 lies outside 0-10";
  // A name that the file's animations do not list makes play return false.
  EXPECT_FALSE(f.timeline->play("hide", false));
}

TEST_F(LayoutReaderTest, SchemaCheckNamesTheFileAndTheNodePath) {
  struct Case {
    const char* name;
    std::string json;
    std::string error;
  };
  // Wraps one child in root/panel, so the expected path begins with those names; a child without a
  // name is shown by its index, as children[0].
  const std::string head = R"({"root": {"kind": "Node", "name": "root", "children": [{"kind": "Panel", "name": "panel", "children": [)";
  const std::string tail = "]}]}}";
  // Each error is matched as a part of the reader's text. The file that includes itself is stopped
  // by a nesting limit, and its case checks only that reason, not the path.
  const Case cases[] = {
      {"position not two numbers", head + R"({"kind": "Button", "name": "btn", "position": [1]})" + tail,
       "res/ccs/bad.json: root/panel/btn: \"position\" must be two numbers"},
      {"unknown kind", head + R"({"kind": "Buton", "name": "btn"})" + tail,
       "res/ccs/bad.json: root/panel/btn: unknown kind \"Buton\""},
      {"unknown key", head + R"({"kind": "Text", "text": "a", "colour": "#fff"})" + tail,
       "res/ccs/bad.json: root/panel/children[0]: unknown key \"colour\" for a Text"},
      {"opacity out of range", head + R"({"kind": "Sprite", "name": "s", "opacity": 300})" + tail,
       "res/ccs/bad.json: root/panel/s: \"opacity\" must be a whole number from 0 to 255"},
      {"kind missing", head + R"({"name": "x"})" + tail, "res/ccs/bad.json: root/panel/x: \"kind\" is missing"},
      {"page that is no panel",
       R"({"root": {"kind": "PageView", "name": "pages", "children": [{"kind": "Text", "name": "t"}]}})",
       "res/ccs/bad.json: pages/t: the pages of a PageView are Panels"},
      {"track on a missing node",
       R"({"root": {"kind": "Node"}, "timeline": {"tracks": [{"node": "gone", "property": "scale", "frames": []}]}})",
       "res/ccs/bad.json: timeline/tracks[0]: no node named \"gone\""},
      {"bad track value",
       R"({"root": {"kind": "Node"}, "timeline": {"tracks": [{"node": "", "property": "visible", "frames": [{"frame": 0, "value": 1}]}]}})",
       "res/ccs/bad.json: timeline/tracks[0]/frames[0]: \"value\" does not suit the property visible"},
      {"no root", R"({"nodes": []})", "res/ccs/bad.json: (file): \"root\" is missing"},
      {"not JSON", "{root:", "res/ccs/bad.json: not valid JSON"},
      {"project node including itself", R"({"root": {"kind": "ProjectNode", "file": "res/ccs/bad.csb"}})",
       "nested too deep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the same file, so the cases hold only if load reads it again each time.
    writeFile("res/ccs/bad.json", c.json);
    testsupport::LogCapture log;
    const auto read = LayoutReader::load("res/ccs/bad.csb");
    const std::string& error = read.error();
    LayoutFile f = read.valueOr({});
    EXPECT_FALSE(f);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_FALSE(log.lines.empty());
  }
  // A .csb name is asked for, but the error names the .json file that was looked up.
  const auto none = LayoutReader::load("res/ccs/none.csb");
  EXPECT_FALSE(none.valueOr({}));
  EXPECT_EQ(none.error(), "res/ccs/none.json: not found");
}

// A chain of `levels` nodes, the innermost named "leaf"; built by moves, so a deep chain costs no copies.
Table nested(int levels) {
  // The levels include the root: nested(1) is the leaf alone, and nested(64) puts it under 63
  // parents.
  Table node = {{"kind", "Node"}, {"name", "leaf"}};
  for (int i = 1; i < levels; ++i) {
    Table parent = {{"kind", "Node"}, {"children", Table::array()}};
    parent["children"].push_back(std::move(node));
    node = std::move(parent);
  }
  return {{"root", std::move(node)}};
}

// The tree has count + 1 nodes, since the root counts too: siblings(4095) is exactly the 4096
// allowed.
Table siblings(int count, const Table& child = {{"kind", "Node"}}) {
  Table root = {{"kind", "Node"}, {"children", Table::array()}};
  for (int i = 0; i < count; ++i) root["children"].push_back(child);
  return {{"root", std::move(root)}};
}

Table single(Table node) { return {{"root", std::move(node)}}; }

// Files a broken or hostile editor could write: each builds within fixed bounds (64 levels of
// children, 4096 nodes a tree, a bounded picture per label) or is refused with the reader's error
// naming the file and the node; nothing escapes as an exception.
TEST_F(LayoutReaderTest, HostileFilesBuildWithinBoundsOrAreRefusedWithTheReadersError) {
  writeFile("res/ccs/part.json", siblings(1999).dump());  // 2000 nodes
  // Two parts together would still fit in 4096 nodes; the third takes the tree past it, so the
  // case fails unless the count runs on across included files.
  Table threeParts = {{"kind", "Node"}, {"children", Table::array()}};
  for (int i = 0; i < 3; ++i) threeParts["children"].push_back({{"kind", "ProjectNode"}, {"file", "res/ccs/part.csb"}});
  struct Case {
    const char* what;
    Table layout;
    std::string error;  // empty: builds
  };
  // The refused sibling is children[4095] because the root and children 0 to 4094 already make
  // 4096 nodes. 10000000000 is whole, but it does not fit a 32-bit int, so it gets the
  // whole-number message. The long text is accepted with all its characters, since only its
  // picture is limited.
  const Case cases[] = {
      {"children 64 deep", nested(64), ""},
      {"children 65 deep", nested(65), "children nested deeper than 64"},
      {"children 100,000 deep", nested(100000), "children nested deeper than 64"},
      {"4096 nodes", siblings(4095), ""},
      {"100,000 siblings", siblings(100000), "root/children[4095]: more than 4096 nodes"},
      {"included files counted with the tree", single(threeParts), "more than 4096 nodes"},
      {"100,000 characters of text", single({{"kind", "Text"}, {"name", "t"}, {"text", std::string(100000, 'a')}}), ""},
      {"a font size of a million", single({{"kind", "Text"}, {"text", "a"}, {"fontSize", 1e6}}), ""},
      {"a tag beyond whole numbers", single({{"kind", "Node"}, {"tag", 10000000000LL}}),
       "root: \"tag\" must be a whole number"},
      {"a frame number beyond whole numbers",
       Table{{"root", {{"kind", "Node"}}}, {"timeline", {{"duration", 10000000000LL}}}},
       "timeline: \"duration\" must be a whole number, 0 or more"},
      {"a failure while building", single({{"kind", "ListView"}, {"name", "list"}, {"direction", "diagonal"}}),
       "list: \"direction\" must be vertical, horizontal, both or none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::LogCapture log;
    // Both results are declared outside the macro's block, because variables made inside it end
    // with it.
    std::string error;
    LayoutFile f;
    EXPECT_NO_THROW({
      const auto built = LayoutReader::build(c.layout, "res/ccs/hostile.json");
      error = built.error();
      f = built.valueOr({});
    });
    if (c.error.empty()) {
      EXPECT_TRUE(f) << error;
      EXPECT_TRUE(error.empty());
      continue;
    }
    EXPECT_FALSE(f);
    // rfind from position 0 can match only at the start, so this asks for the file name as a
    // prefix.
    EXPECT_EQ(error.rfind("res/ccs/hostile.json: ", 0), 0u) << error;
    // The printed message is cut because the path of a node 65 levels down is long.
    EXPECT_NE(error.find(c.error), std::string::npos) << error.substr(0, 300);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back(), "layout file rejected: " + error);
  }
  LayoutFile deepest = LayoutReader::build(nested(64), "res/ccs/hostile.json").valueOr({});
  EXPECT_NE(deepest.child("leaf"), nullptr) << "the node at the limit is built";
  LayoutFile text = LayoutReader::build(single({{"kind", "Text"}, {"name", "t"}, {"text", std::string(100000, 'a')}}),
                                        "res/ccs/hostile.json")
                        .valueOr({});
  auto label = std::dynamic_pointer_cast<Text>(text.root);
  ASSERT_NE(label, nullptr);
  // The string is kept whole; only the picture made from it is limited in width.
  EXPECT_EQ(label->getString().size(), 100000u);
  EXPECT_LE(label->getLabel().getContentSize().width, TextLayout::kMaxPictureSide);
}

// `lines` lines of `perLine` characters.
std::string page(int lines, int perLine) {
  // Lines are joined by newlines with none after the last, so a text has one line more than it has
  // newlines; the count of kept lines below relies on this.
  std::string text;
  for (int i = 0; i < lines; ++i) text += (i > 0 ? "\n" : "") + std::string(static_cast<std::size_t>(perLine), 'a');
  return text;
}

// Every label of a tree, depth first.
std::vector<Label*> labelsOf(Node& root) {
  std::vector<Label*> found;
  // A std::function, because the lambda has to call itself by name.
  const std::function<void(Node&)> visit = [&](Node& node) {
    if (auto* label = dynamic_cast<Label*>(&node)) found.push_back(label);
    for (const auto& child : node.getChildren()) visit(*child);
  };
  visit(root);
  return found;
}

// Each label's picture is bounded by itself; one layout's labels together keep within the layout's
// budget: a file of eight page-sized labels (each one alone over half of it) opens with what fits,
// the first label cut to its first lines and the rest empty, and one error line tells the file, how
// many labels were refused and the first; ordinary layouts keep every text.
TEST_F(LayoutReaderTest, OneLayoutsLabelPicturesKeepWithinItsBudgetWithOneLineForWhatIsRefused) {
  constexpr int kSide = 171;  // characters of 24 points each way: a picture of the largest size
  const std::string pageText = page(kSide, kSide);
  Table pages = {{"kind", "Node"}, {"name", "root"}, {"children", Table::array()}};
  // Both copies are taken while children is still empty, so each layout is filled on its own.
  Table mixed = pages;
  Table ordinary = pages;
  for (int i = 0; i < 8; ++i) {
    const std::string name = "page" + std::to_string(i);
    pages["children"].push_back({{"kind", "Text"}, {"name", name}, {"text", pageText}});
    // Odd entries put the same text in a button title, which counts against the budget as a Text
    // does.
    mixed["children"].push_back(i % 2 == 0 ? Table{{"kind", "Text"}, {"name", name}, {"text", pageText}}
                                           : Table{{"kind", "Button"}, {"name", name}, {"title", pageText}});
    ordinary["children"].push_back({{"kind", "Text"}, {"name", name}, {"text", page(12, 40)}});
  }
  struct Case {
    const char* what;
    Table layout;
    std::string line;  // empty: no line, every text kept
  };
  // The line goes on with the number of lines kept, which the test works out from the built label
  // instead of fixing it here.
  const std::string refused =
      "res/ccs/pages.json: the layout's label pictures would take more than 32 MiB: 8 label(s) past it cut or left "
      "empty, from root/page0 (cut to ";
  const Case cases[] = {
      {"eight page-sized texts", single(pages), refused},
      {"page-sized texts and button titles", single(mixed), refused},
      {"eight ordinary texts", single(ordinary), ""},
      {"a settle cell", Table::parse(kSettleCell), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::LogCapture log;
    LayoutFile f = LayoutReader::build(c.layout, "res/ccs/pages.json").valueOr({});
    ASSERT_TRUE(f);
    const std::vector<Label*> labels = labelsOf(*f.root);
    ASSERT_FALSE(labels.empty());
    scene_->addChild(f.root);
    testsupport::drawRunningScene();  // the pictures are made as the labels are first drawn
    std::size_t drawn = 0;
    for (const Label* label : labels) drawn += label->getPictureBytes();
    // Taken out again so that the next case draws its own labels alone.
    scene_->removeChild(f.root);
    EXPECT_LE(drawn, LabelPictureBudget::kBytes);
    if (c.line.empty()) {
      // Other log lines are allowed here; only one about label pictures fails the case.
      EXPECT_TRUE(std::none_of(log.lines.begin(), log.lines.end(),
                               [](const std::string& line) { return line.find("label pictures") != std::string::npos; }));
      // Only the root's own children are compared. The settle cell's title lies deeper, so for
      // that layout the text check skips each of them.
      const Table& children = c.layout["root"]["children"];
      for (const Table& child : children) {
        if (!child.contains("text")) continue;
        // Compared inside EXPECT_TRUE so that a mismatch prints the node's name and not two whole
        // texts.
        EXPECT_TRUE(f.childAs<Text>(child["name"].get<std::string>())->getString() == child["text"]) << child["name"];
      }
      continue;
    }
    ASSERT_EQ(log.lines.size(), 1u);
    const std::string first = labels[0]->getString();
    // Newlines plus one gives the lines left in the first label, and the log line must report the
    // same number.
    const int kept = static_cast<int>(std::count(first.begin(), first.end(), '\n')) + 1;
    EXPECT_EQ(log.lines[0], c.line + std::to_string(kept) + " of " + std::to_string(kSide) + " lines)");
    // Emptying every label would also stay within the budget; this lower bound rules that out.
    EXPECT_GT(drawn, LabelPictureBudget::kBytes / 2) << "what fits is shown";
    EXPECT_TRUE(first == page(kept, kSide)) << "the first lines, whole";
    // Labels after the first in tree order get no text at all, button titles included.
    for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_TRUE(labels[i]->getString().empty()) << i;
  }
}

TEST_F(LayoutReaderTest, ProjectNodesAndListsBuildFromTheirFiles) {
  writeFile("res/ccs/list.json", R"({"root": {"kind": "ListView", "name": "list", "size": [200, 100], "margin": 10,
    "children": [
      {"kind": "ProjectNode", "name": "cell1", "file": "res/ccs/app/settle/node_settle_cell.csb", "position": [5, 5]},
      {"kind": "Panel", "name": "cell2", "size": [200, 50]}
    ]}})");
  LayoutFile f = LayoutReader::load("res/ccs/list.csb").valueOr({});
  ASSERT_TRUE(f);
  auto list = std::dynamic_pointer_cast<ListView>(f.root);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->getItems().size(), 2u);
  EXPECT_EQ(list->getItems()[0]->getName(), "cell1") << "the project node takes the name given here";
  // btn_ok sits under bg/group inside the cell, so the last part of a path is itself searched for
  // at any depth.
  EXPECT_NE(f.child("cell1/btn_ok"), nullptr) << "the included file's nodes are found through it";
  // The content takes 0 + 10 + 50 = 60, less than the list's own 100, so the inner container keeps
  // the list's height.
  EXPECT_EQ(list->getInnerContainerSize().height, 100) << "a zero-height project node, 10 margin, 50 panel";
  // Items are laid out from the top and placed from the bottom edge: 100 - 0 - 10 - 50 = 40.
  EXPECT_EQ(list->getItems()[1]->getPosition(), Vec2(0, 40));
}

}  // namespace
}  // namespace pf
