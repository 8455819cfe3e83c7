/*
 * Renders a whole screen from a layout file and compares single pixels with the colours expected
 * there. The layout is put together as JSON text, written to disk, loaded and added to the scene.
 * A timed scroll and a finger drag then move its two views before the screenshot is taken. The
 * probes depend on the row positions in the layout text and on where both movements end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/LayoutReader.h"
#include "platform/ui/PageView.h"
#include "support/Screenshot.h"
#include "platform/ui/UiFixture.h"

namespace pf {
namespace {

// A lobby-like screen: a list of ten striped rows in a scroll view on the left, three coloured
// pages in a page view on the right, both in one layout file.
std::string lobbyLayout() {
  std::string rows;
  for (int i = 0; i < 10; ++i) {
    // Rows stand 120 apart and are 110 high, counted down from 1200. Row 0 starts at 1085 and ends
    // at 1195, which leaves 5 points above it and gaps of 10 between rows.
    rows += std::string(i ? "," : "") + R"({"kind": "Panel", "name": "row)" + std::to_string(i) +
            R"(", "size": [460, 110], "position": [10, )" + std::to_string(1200 - 120 * (i + 1) + 5) +
            R"(], "backgroundColor": ")" + (i % 2 ? "#4060c0" : "#c04040") +
            R"(", "children": [{"kind": "Text", "text": "第)" + std::to_string(i + 1) +
            R"(行", "fontSize": 36, "position": [90, 55]}]})";
  }
  std::string pages;
  const char* colours[] = {"#d0a030", "#30a0a0", "#a030a0"};
  for (int i = 0; i < 3; ++i) {
    pages += std::string(i ? "," : "") + R"({"kind": "Panel", "name": "page)" + std::to_string(i) +
             R"(", "backgroundColor": ")" + colours[i] + R"(", "children": [{"kind": "Text", "text": "第)" +
             std::to_string(i + 1) + R"(页", "fontSize": 64, "position": [240, 300]}]})";
  }
  return R"({"root": {"kind": "Panel", "name": "lobby", "size": [1138, 640], "backgroundColor": "#1e3c28",
    "children": [
      {"kind": "ScrollView", "name": "scroll", "position": [60, 80], "size": [480, 480], "innerSize": [480, 1200],
       "backgroundColor": "#202020", "children": [)" + rows + R"(]},
      {"kind": "PageView", "name": "pages", "position": [600, 80], "size": [480, 480], "children": [)" + pages + R"(]}
    ]}})";
}

// The picture's pixel at a world point (y up).
Image::Pixel at(const Image& img, int x, int y) { return img.pixel(x, img.height() - 1 - y); }

// Skips the '#' and splits the six hex digits into three channels. Each may differ by up to 2
// levels, which allows for rounding in drawing.
bool near(const Image::Pixel& p, const char* hex) {
  const unsigned long c = std::strtoul(hex + 1, nullptr, 16);
  return std::abs(p.r - static_cast<int>((c >> 16) & 0xFF)) <= 2 && std::abs(p.g - static_cast<int>((c >> 8) & 0xFF)) <= 2 &&
         std::abs(p.b - static_cast<int>(c & 0xFF)) <= 2;
}

using WidgetScreenshotTest = testsupport::UiFixture;

TEST_F(WidgetScreenshotTest, ScrollViewAndPageViewInsideALayoutFile) {
  writeFile("res/ccs/lobby.json", lobbyLayout());
  // The layout was written as .json but is asked for by its .csb name. A failed load becomes an
  // empty LayoutFile, which the assertion below catches.
  LayoutFile f = LayoutReader::load("res/ccs/lobby.csb").valueOr({});
  ASSERT_TRUE(f);
  scene_->addChild(f.root);
  auto scroll = f.childAs<ScrollView>("scroll");
  auto pages = f.childAs<PageView>("pages");
  ASSERT_TRUE(scroll && pages);

  int turns = 0;
  pages->addPageEventListener([&](PageView&, PageViewEventType) { ++turns; });
  // Starts a scroll of half a second that moves as frames run. The drag sends its touches without
  // running a frame, so the step after it carries both the scroll and the page turn to their end.
  scroll->scrollToPercentVertical(50, 0.5f);
  drag(Vec2(1000, 320), Vec2(850, 320));  // a finger pulls the next page in
  step(1);
  EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
  EXPECT_EQ(turns, 1);
  // The container can travel 1200 - 480 = 720 points, and half of that is 360.
  EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -360));

  const Image shot = testsupport::screenshot("widgets_scroll_and_pages");
  ASSERT_EQ(shot.width(), 1138);
  ASSERT_EQ(shot.height(), 640);
  struct Probe {
    const char* what;
    int x, y;
    const char* colour;
  };
  // The scroll view stands at y = 80 and its container at -360, so a world y is the inner y minus
  // 280. The fifth row, at 605 to 715 inside, shows at 325 to 435. The eighth reaches up to 75,
  // just short of the view's lower edge at 80, so the probe at 72 would hit it if clipping failed.
  const Probe probes[] = {
      {"the fifth row (red) below the middle", 450, 380, "#c04040"},
      {"the fourth row (blue) at the top", 450, 500, "#4060c0"},
      {"the gap between rows shows the view's own colour", 450, 440, "#202020"},
      {"the eighth row lies below the view and is clipped", 300, 72, "#1e3c28"},
      {"page 2 is in sight", 620, 100, "#30a0a0"},
      {"page 3 waits to the right and is clipped", 1100, 300, "#1e3c28"},
      {"the lobby's background", 20, 20, "#1e3c28"},
  };
  for (const Probe& p : probes) {
    const auto px = at(shot, p.x, p.y);
    EXPECT_TRUE(near(px, p.colour)) << p.what << ": " << int(px.r) << "," << int(px.g) << "," << int(px.b);
  }
  // The page's title is drawn: many pixels near its centre differ from the page colour.
  int lettering = 0;
  // The title is centred at (600 + 240, 80 + 300) = (840, 380), the middle of this 120 × 60 box.
  for (int y = 350; y < 410; ++y)
    for (int x = 780; x < 900; ++x) lettering += near(at(shot, x, y), "#30a0a0") ? 0 : 1;
  EXPECT_GT(lettering, 300);
}

}  // namespace
}  // namespace pf
