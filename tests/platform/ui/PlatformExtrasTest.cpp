/*
 * Covers platform pieces that share no test of their own kind: screen capture, QR codes, pinching,
 * skewed nodes, the web view and text metrics. The drawing tests put nodes into the fixture's
 * scene, run a frame with step and read pixels from a screenshot, while the pinch test feeds
 * touches straight to the dispatcher. A solid layer goes in first where pixels are compared, so
 * the background colour is known.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/LogCapture.h"
#include "platform/files/FileUtils.h"
#include "platform/render/LayerColor.h"
#include "platform/ui/FixedAdvanceFont.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MultiTouchListener.h"
#include "platform/ui/QrCodeNode.h"
#include "platform/ui/ScreenCaptureTask.h"
#include "platform/ui/SkewNode.h"
#include "platform/ui/WebView.h"
#include "platform/ui/UiFixture.h"
#include "support/Screenshot.h"

namespace pf {
namespace {

using PlatformExtrasTest = testsupport::UiFixture;

// Gives the first n bytes of a file, or fewer if it is shorter. A file that cannot be opened reads
// zero bytes and gives an empty string.
std::string head(const std::string& path, std::size_t n) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(n, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(n));
  return bytes.substr(0, static_cast<std::size_t>(in.gcount()));
}

TEST_F(PlatformExtrasTest, CaptureSavesAfterTheFrameAndReportsToItsCallback) {
  // Must be set before the captures, as the bare names in the cases are resolved against it.
  FileUtils::getInstance().setWritablePath(dir_.str());
  scene_->addChild(LayerColor::create(Color4B(200, 40, 40, 255)));
  struct Case {
    std::string name;
    bool ok;
    std::string magic;
  };
  // The third column is the signature that a PNG or JPEG file begins with, so the test shows that
  // the extension picks the format. The last case names a folder that does not exist, and the
  // callback must still come, with false.
  const Case cases[] = {
      {"share.png", true, "\x89PNG"},
      {"share.jpg", true, "\xFF\xD8"},
      {dir_.str() + "no/such/folder/x.png", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::LogCapture quiet;
    int calls = 0;
    bool ok = false;
    std::string path;
    ScreenCaptureTask::captureScreen(
        [&](bool succeeded, const std::string& file) {
          ++calls;
          ok = succeeded;
          path = file;
        },
        c.name);
    // The request alone must not call back. The single frame of step(0) then brings exactly one
    // call.
    EXPECT_EQ(calls, 0) << "not before the frame is drawn";
    step(0);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(ok, c.ok);
    // A failed capture has no file whose path or bytes could be compared.
    if (!c.ok) continue;
    EXPECT_EQ(path, dir_.str() + c.name) << "a bare name goes into the writable folder";
    EXPECT_EQ(head(path, c.magic.size()), c.magic);
  }
}

TEST_F(PlatformExtrasTest, QrCodeNodeDrawsTheCodeOfItsText) {
  auto qr = QrCodeNode::create("https://mj.example/invite?room=802211", 232);
  ASSERT_NE(qr, nullptr);
  const int n = qr->getModuleCount();
  EXPECT_EQ((n - 17) % 4, 0) << "a QR size is 17 + 4 × version";
  // Finder pattern in three corners: a dark ring, a light ring, a dark 3 × 3 core.
  for (auto [ox, oy] : {std::pair{0, 0}, std::pair{n - 7, 0}, std::pair{0, n - 7}}) {
    EXPECT_TRUE(qr->isDark(ox, oy));
    // One module in from the corner lies on the light ring, and three in is the centre of the 7 ×
    // 7 pattern.
    EXPECT_FALSE(qr->isDark(ox + 1, oy + 1));
    EXPECT_TRUE(qr->isDark(ox + 3, oy + 3));
  }
  EXPECT_FALSE(qr->isDark(n - 8, n - 8)) << "no finder at the bottom right";

  qr->setPosition(569, 320);
  scene_->addChild(LayerColor::create(Color4B(30, 100, 60, 255)));
  scene_->addChild(qr);
  step(0);
  const Image shot = testsupport::screenshot("qr_code");
  // The node's width holds the n modules plus a quiet zone of two on either side. With n = 25 a
  // module would be 232 / 29 = 8 points wide.
  const float unit = 232.0f / static_cast<float>(n + 4);
  auto pixelOfModule = [&](int mx, int my) {
    // Starts at the node's left edge, 569 - 116 = 453, and adds two quiet modules plus half a
    // module to hit the centre. At 8 points a module, module 0 is read at x = 473.
    const int x = static_cast<int>(569 - 116 + unit * (static_cast<float>(mx) + 2.5f));
    // The node is centred at half the height of a 640-point scene, so its upper edge is 320 - 116
    // = 204 from the top as well, and no flip of y is needed.
    const int yFromTop = static_cast<int>(320 - 116 + unit * (static_cast<float>(my) + 2.5f));
    return shot.pixel(x, yFromTop);
  };
  EXPECT_EQ(pixelOfModule(0, 0).r, 0) << "top-left finder is black";
  EXPECT_EQ(pixelOfModule(1, 1).r, 255) << "its light ring is white";
  EXPECT_EQ(pixelOfModule(-1, -1).r, 255) << "the quiet zone is white";

  testsupport::LogCapture log;
  EXPECT_EQ(QrCodeNode::create(std::string(4000, 'x'), 100), nullptr) << "too long for any QR version";
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(PlatformExtrasTest, TwoFingersPinchBesideSingleTouchListeners) {
  auto area = Layout::create();
  area->setContentSize(Size(600, 400));
  scene_->addChild(area);
  auto pinch = MultiTouchListener::create(area.get());
  float scale = 0;
  Vec2 centre;
  std::size_t most = 0;
  pinch->onPinch = [&](float s, const Vec2& c) {
    scale = s;
    centre = c;
  };
  pinch->onTouchesMoved = [&](const std::vector<Touch>& t) { most = std::max(most, t.size()); };
  // A single-touch listener on the same area still hears its finger.
  int single = 0;
  area->setTouchEnabled(true);
  // Swallowing is off so that the area's own listener and the pinch listener both get the same
  // fingers.
  area->setSwallowTouches(false);
  // Adds one for a Began and nothing for other events, so two fingers put down on the area give 2.
  area->addTouchEventListener([&](Widget&, TouchEventType t) { single += t == TouchEventType::Began; });

  touches().dispatchTouch(TouchPhase::Began, 1, Vec2(100, 200));
  touches().dispatchTouch(TouchPhase::Began, 2, Vec2(200, 200));
  EXPECT_EQ(pinch->getTouchCount(), 2u);
  touches().dispatchTouch(TouchPhase::Moved, 2, Vec2(300, 200));
  // The fingers were 100 apart and are now 200 apart, which gives 2. The centre is the midpoint of
  // x 100 and x 300.
  EXPECT_FLOAT_EQ(scale, 2);
  EXPECT_EQ(centre, Vec2(200, 200));
  EXPECT_EQ(most, 2u);
  touches().dispatchTouch(TouchPhase::Moved, 1, Vec2(250, 200));
  // The scale is measured from the distance at the start of the pinch: 50 / 100 = 0.5. Measured
  // from the previous move it would be 50 / 200 = 0.25.
  EXPECT_FLOAT_EQ(scale, 0.5f) << "fingers closing shrink";
  touches().dispatchTouch(TouchPhase::Ended, 1, Vec2(250, 200));
  touches().dispatchTouch(TouchPhase::Ended, 2, Vec2(300, 200));
  EXPECT_EQ(pinch->getTouchCount(), 0u);
  EXPECT_EQ(single, 2);
  // The area is 600 wide, so x = 900 misses it.
  touches().dispatchTouch(TouchPhase::Began, 3, Vec2(900, 200));
  EXPECT_EQ(pinch->getTouchCount(), 0u) << "a finger off the area is not taken";
  touches().dispatchTouch(TouchPhase::Ended, 3, Vec2(900, 200));
}

TEST_F(PlatformExtrasTest, SkewNodeSlantsWhatItDrawsAndSurvivesAFlipThroughZeroScale) {
  struct Case {
    float skewX, skewY;
    Vec2 local, parent;
  };
  // A skew moves x by y × tan(skewX) and y by x × tan(skewY). At -45 degrees the point (50, 100)
  // goes to x = 50 - 100 = -50.
  const Case cases[] = {
      {45, 0, Vec2(0, 100), Vec2(100, 100)},
      {0, 45, Vec2(100, 0), Vec2(100, 100)},
      {-45, 0, Vec2(50, 100), Vec2(-50, 100)},
      {0, 0, Vec2(30, 40), Vec2(30, 40)},
  };
  for (const Case& c : cases) {
    auto node = SkewNode::create();
    node->setContentSize(Size(100, 100));
    node->setSkewX(c.skewX);
    node->setSkewY(c.skewY);
    const Vec2 p = node->convertToParentSpaceSkewed(c.local);
    EXPECT_NEAR(p.x, c.parent.x, 1e-3) << c.skewX << "/" << c.skewY;
    EXPECT_NEAR(p.y, c.parent.y, 1e-3);
  }

  scene_->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
  auto card = SkewNode::create();
  card->setContentSize(Size(100, 100));
  card->setPosition(300, 200);
  // At 30 degrees a point 95 above the base moves 95 × tan 30 = 55 to the right, so the card
  // covers about x 355 to 455 there. Near the base, at height 5, the shift is just 3.
  card->setSkewX(30);
  card->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 100, 100));
  scene_->addChild(card);
  step(0);
  Image shot = testsupport::screenshot("skew_card");
  // Turns a y counted from the bottom into an image row. It holds shot by reference, so after the
  // second screenshot is assigned it reads the new picture.
  auto world = [&](int x, int y) { return shot.pixel(x, shot.height() - 1 - y); };
  EXPECT_EQ(world(305, 295).r, 0) << "the top-left corner has leant to the right";
  EXPECT_EQ(world(450, 295).r, 255) << "the top edge reaches past the unslanted right side";
  EXPECT_EQ(world(305, 205).r, 255) << "the bottom edge stays";
  // A zero scale gives a transform that has no inverse. The frame must still be drawn, with the
  // card showing no width.
  card->setScaleX(0);  // the middle of a flip
  step(0);
  shot = testsupport::screenshot("skew_card_edge_on");
  EXPECT_EQ(world(350, 250).r, 0) << "edge on, nothing shows";
}

TEST_F(PlatformExtrasTest, DesktopHasNoWebViewAndTextMetricsAreFixedInTests) {
  EXPECT_FALSE(WebView::isSupported());
  EXPECT_EQ(WebView::create(), nullptr);

  struct Case {
    float ratio;
    std::string text;
    float size;
    float width;
  };
  // The width is characters × size × ratio: "中文" at size 30 and ratio 0.5 gives 2 × 30 × 0.5 = 30.
  // Characters count, not UTF-8 bytes.
  for (const Case& c : {Case{1, "abc", 20, 60}, Case{0.5f, "中文", 30, 30}, Case{1, "", 24, 0}}) {
    FixedAdvanceFont font(c.ratio);
    EXPECT_EQ(font.measureWidth(c.text, c.size, ""), c.width) << c.text;
    EXPECT_EQ(font.lineHeight(c.size, ""), c.size);
  }
  // Takes out the fixed metrics that the fixture's SetUp put in, so that current() answers from
  // the real back end.
  FontMetrics::use(nullptr);
  EXPECT_GT(FontMetrics::current().measureWidth("中", 24, ""), 10) << "the TrueType back end measures the face";
}

}  // namespace
}  // namespace pf
