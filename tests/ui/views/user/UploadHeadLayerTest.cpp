/*
 * Exercises the avatar editor: how a picked picture is framed by zooming, dragging and turning,
 * which images a confirm saves, and how the editor reacts to the upload's outcome. The fixture
 * points the writable path at a temporary directory, so the two-coloured source pictures and the
 * saved results lie together there. Gestures are sent as raw touches through the event dispatcher,
 * and their effect is read from the picture's scale, rotation and box on the screen. The server's
 * answer is played by sending the response message directly.
 */
#include "ui/views/user/UploadHeadLayer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "services/configs/AlertIdConfig.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace mj {
namespace {

using Pixel = pf::Image::Pixel;
// Red and blue differ by 190 in two channels, far more than the tolerance of near(), so one can't
// pass for the other.
constexpr Pixel kRed{220, 30, 30, 255};
constexpr Pixel kBlue{30, 30, 220, 255};

// The editor over a store screen, on pictures written by the test: the left half red, the right
// half blue, so a turn shows in the saved images.
class UploadHeadLayerTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    gMgr().getUserDefaultManager();
    // Set before an editor opens, so that what it saves can be found under dir_. File names are
    // appended to dir_.str() directly, so that text has to end in a separator.
    pf::FileUtils::getInstance().setWritablePath(dir_.str());
    enter("StoreScene");
    settle();
  }
  std::string picture(int width, int height) {
    pf::Image image(width, height, kRed);
    // The width is given as the rest after the left half, so an odd width is covered to its last
    // column too.
    image.fillRect(width / 2, 0, width - width / 2, height, kBlue);
    // The name carries the size: two pictures of different sizes can exist side by side, and one
    // of the same size overwrites the earlier file.
    const std::string path = dir_.str() + "pick_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    image.savePng(path);
    return path;
  }
  std::shared_ptr<UploadHeadLayer> open(const std::string& path) {
    auto layer = LayerBase::create<UploadHeadLayer>(pf::Table{{"filePath", path}});
    runningScene().getController()->getAlertRootLayer()->pushAlertLayer(layer);
    // The editor is settled before it is returned, so touches don't meet it while it is still
    // opening.
    settle();
    return layer;
  }
  static pf::Vec2 centre() {
    const pf::Size screen = pf::Director::getInstance().getVisibleSize();
    return pf::Vec2(screen.width / 2, screen.height / 2);
  }
  // Moves in a single jump, so the picture is asked to shift by to - from at once.
  static void drag(int finger, pf::Vec2 from, pf::Vec2 to) {
    auto& events = pf::Director::getInstance().getEventDispatcher();
    events.dispatchTouch(pf::TouchPhase::Began, finger, from);
    events.dispatchTouch(pf::TouchPhase::Moved, finger, to);
    events.dispatchTouch(pf::TouchPhase::Ended, finger, to);
  }
  // The fingers lie on either side of the centre and ask for a zoom by to / from: 400 to 100 is a
  // quarter, 100 to 400 four times. They move one after the other, so the editor also sees a
  // distance of 250 in between.
  static void pinch(float from, float to) {
    auto& events = pf::Director::getInstance().getEventDispatcher();
    const pf::Vec2 c = centre();
    events.dispatchTouch(pf::TouchPhase::Began, 1, c - pf::Vec2(from / 2, 0));
    events.dispatchTouch(pf::TouchPhase::Began, 2, c + pf::Vec2(from / 2, 0));
    events.dispatchTouch(pf::TouchPhase::Moved, 1, c - pf::Vec2(to / 2, 0));
    events.dispatchTouch(pf::TouchPhase::Moved, 2, c + pf::Vec2(to / 2, 0));
    events.dispatchTouch(pf::TouchPhase::Ended, 1, c);
    events.dispatchTouch(pf::TouchPhase::Ended, 2, c);
  }
  // The picture's box on the screen.
  static pf::Rect box(const pf::Node& picture) {
    const pf::Size size = picture.getContentSize();
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const pf::Vec2 corner : {pf::Vec2(0, 0), pf::Vec2(size.width, 0), pf::Vec2(0, size.height),
                                  pf::Vec2(size.width, size.height)}) {
      const pf::Vec2 at = picture.convertToWorldSpace(corner);
      left = std::min(left, at.x), right = std::max(right, at.x);
      bottom = std::min(bottom, at.y), top = std::max(top, at.y);
    }
    return pf::Rect(left, bottom, right - left, top - bottom);
  }
  static bool near(Pixel a, Pixel b) {
    // Leaves room for small colour shifts from scaling and rendering.
    return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40;
  }
  static pf::Image load(const std::string& path) {
    // A file that can't be decoded gives a default image, which the size checks then judge.
    return pf::Image::decode(pf::FileUtils::getInstance().getStringFromFile(path)).value_or(pf::Image());
  }

  testsupport::TempDir dir_;
};

TEST_F(UploadHeadLayerTest, APictureOpensCoveringTheWindowAndPinchingInStopsThere) {
  struct Case {
    int width, height;
    float scale;
  };
  // The window is 484 wide. When the shorter side is smaller, the picture is enlarged to cover it:
  // 200 becomes 484 at a scale of 2.42, whichever side it is. 1000x800 covers the window already
  // and opens at 1.
  for (const Case& c : {Case{300, 200, 484.0f / 200}, Case{200, 600, 484.0f / 200}, Case{1000, 800, 1}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    auto layer = open(picture(c.width, c.height));
    EXPECT_FLOAT_EQ(layer->getPicture()->getScaleX(), c.scale);
    const float least = 484.0f / std::min(c.width, c.height);
    // For 1000x800 the pinch asks for 0.25, but the scale stops at 484 / 800 = 0.605. Spreading
    // then starts from that limit, hence four times it.
    pinch(400, 100);
    EXPECT_FLOAT_EQ(layer->getPicture()->getScaleX(), least) << "the shorter side stops at the window's";
    pinch(100, 400);
    EXPECT_FLOAT_EQ(layer->getPicture()->getScaleX(), 4 * least) << "zooming out has no limit";
    layer->close();
    settle();
  }
  // An empty path falls back to the default picture.
  EXPECT_EQ(LayerBase::create<UploadHeadLayer>(pf::Table{{"filePath", ""}})->getFilePath(),
            UploadHeadLayer::kDefaultPicture);
}

TEST_F(UploadHeadLayerTest, DraggingStopsAtThePicturesEdgeAtEveryTurn) {
  auto layer = open(picture(900, 600));
  const pf::Vec2 c = centre();
  const float half = UploadHeadLayer::kWindow / 2;
  for (int turn = 0; turn < 4; ++turn) {
    SCOPED_TRACE(layer->getRotation());
    // 3000 is far more than the picture can travel, so each pull ends at the limit. At scale 1 a
    // 900x600 picture has 900 - 484 = 416 to spare along one axis and 600 - 484 = 116 along the
    // other; a quarter turn swaps the two.
    drag(1, c, c + pf::Vec2(3000, 0));
    EXPECT_NEAR(box(*layer->getPicture()).getMinX(), c.x - half, 0.5f) << "pulled right: its left edge on the window's";
    drag(1, c, c + pf::Vec2(0, 3000));
    EXPECT_NEAR(box(*layer->getPicture()).getMinY(), c.y - half, 0.5f) << "pulled up: its bottom on the window's";
    drag(1, c, c + pf::Vec2(-3000, -3000));
    EXPECT_NEAR(box(*layer->getPicture()).getMaxX(), c.x + half, 0.5f);
    EXPECT_NEAR(box(*layer->getPicture()).getMaxY(), c.y + half, 0.5f);
    const pf::Vec2 before = box(*layer->getPicture()).origin;
    // After the pull to the lower left, 40 and 30 back fit into the smaller spare length of 116,
    // so no edge interferes at any turn.
    drag(1, c, c + pf::Vec2(40, 30));
    EXPECT_NEAR(box(*layer->getPicture()).origin.x, before.x + 40, 0.5f) << "inside the edges it follows the finger";
    EXPECT_NEAR(box(*layer->getPicture()).origin.y, before.y + 30, 0.5f);
    layer->rightRotateOnClicked();
  }
}

TEST_F(UploadHeadLayerTest, FourTurnsEitherWayRestoreThePicture) {
  auto layer = open(picture(900, 600));
  std::vector<int> left, right;
  for (int i = 0; i < 4; ++i) {
    layer->leftRotateOnClicked();
    left.push_back(layer->getRotation());
  }
  for (int i = 0; i < 4; ++i) {
    layer->rightRotateOnClicked();
    right.push_back(layer->getRotation());
  }
  // The angle is kept from 0 up to 359: a left turn from 0 wraps to 270, and a right turn from 270
  // comes back to 0, not 360.
  EXPECT_EQ(left, (std::vector<int>{270, 180, 90, 0}));
  EXPECT_EQ(right, (std::vector<int>{90, 180, 270, 0}));
  EXPECT_FLOAT_EQ(layer->getPicture()->getRotation(), 0);
}

TEST_F(UploadHeadLayerTest, TheSavedImagesShowTheWindowTurnedAsOnScreen) {
  auto layer = open(picture(900, 600));
  layer->rightRotateOnClicked();
  testsupport::screenshot("avatar_editor_turned_90");
  layer->confirmOnClicked();
  struct Saved {
    const char* name;
    int side;
  };
  for (const Saved& saved : {Saved{UploadHeadLayer::kSmallFile, 170}, Saved{UploadHeadLayer::kBigFile, 334}}) {
    SCOPED_TRACE(saved.name);
    const pf::Image image = load(dir_.str() + saved.name);
    ASSERT_EQ(image.width(), saved.side);
    ASSERT_EQ(image.height(), saved.side);
    // Turned a quarter clockwise, the red left half lies on top.
    EXPECT_TRUE(near(image.pixel(saved.side / 2, saved.side / 4), kRed));
    EXPECT_TRUE(near(image.pixel(saved.side / 2, saved.side * 3 / 4), kBlue));
  }
}

TEST_F(UploadHeadLayerTest, AFailedUploadLetsThePlayerSaveAndSendAgain) {
  auto layer = open(picture(900, 600));
  const VKButton& button = *layer->getUploadButton();
  EXPECT_EQ(button.getTitleForState(kNormalButtonState), UploadHeadLayer::kUploadTitle);
  layer->confirmOnClicked();
  EXPECT_FALSE(button.getEnabled());
  EXPECT_EQ(button.getTitleForState(kDisabledButtonState), UploadHeadLayer::kUploadingTitle);
  // The message is handled during the call: the button is enabled again with no frame stepped in
  // between.
  sendMsg("responseUploadImage", pf::Table{{"code", 0}});  // no answer from the server
  EXPECT_TRUE(button.getEnabled());
  EXPECT_EQ(button.getTitleForState(kNormalButtonState), UploadHeadLayer::kRetryTitle);
  EXPECT_NE(layer->getParent(), nullptr) << "the editor stays with its framing";

  // The first confirm has already written both files, so they are removed to prove that the second
  // one saves them again.
  std::filesystem::remove(dir_.str() + UploadHeadLayer::kSmallFile);
  std::filesystem::remove(dir_.str() + UploadHeadLayer::kBigFile);
  layer->confirmOnClicked();
  EXPECT_TRUE(std::filesystem::exists(dir_.str() + UploadHeadLayer::kSmallFile));
  EXPECT_TRUE(std::filesystem::exists(dir_.str() + UploadHeadLayer::kBigFile));
  EXPECT_FALSE(button.getEnabled());
}

// The controller's side of the editor: it is told when the editor has hidden.
class HideRecorder : public UploadHeadLayerTarget {
 public:
  // Counts the calls, so that a second report for the same editor would show.
  void uploadHeadLayerDidHide(UploadHeadLayer&) override { ++hidden; }
  int hidden = 0;
};

TEST_F(UploadHeadLayerTest, AnAcceptedUploadClosesTheEditorAndTheAvatarDialog) {
  auto alerts = runningScene().getController()->getAlertRootLayer();
  auto choice = LayerBase::create<AlertLayerBase>();
  choice->setId(AlertId::kCameraChoiceAlertLayer);
  // The dialog for choosing a picture is opened first, so the editor lies above it, and it has to
  // be found by its id to be closed along with the editor.
  alerts->pushAlertLayer(choice);
  auto layer = open(picture(900, 600));
  auto recorder = std::make_shared<HideRecorder>();
  layer->setTarget(recorder);
  layer->confirmOnClicked();
  sendMsg("responseUploadImage", pf::Table{{"code", 200}});
  // The target is told during the message itself, before any frame runs; the layers are checked
  // after settling, when they have left the screen.
  EXPECT_EQ(recorder->hidden, 1);
  settle();
  EXPECT_EQ(layer->getParent(), nullptr);
  EXPECT_EQ(alerts->getAlertLayerWithId(AlertId::kCameraChoiceAlertLayer), nullptr);
}

}  // namespace
}  // namespace mj
