/*
 * Pushes real dialogs into an AlertRootLayer and compares three views of the result: the stack
 * order from getAlertArr, the drawing order from getChildren and the events sent over the message
 * bus. SetUp hangs the stack in the fixture's scene with a stub controller and subscribes to the
 * push and close-all events, so a test reads `open()` for what is open and `events` for what was
 * announced. A dialog leaves the stack when its hide starts but stays a child node until its
 * shrink has ended, so tests step virtual time before they expect the node to be gone.
 */
#include "ui/uikit/AlertRootLayer.h"

#include <gtest/gtest.h>

#include <map>

#include "KitFixture.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/st/STManager.h"
#include "platform/render/Sprite.h"
#include "ui/uikit/WebViewCover.h"
#include "services/utils/MsgManager.h"
#include "platform/base/LogCapture.h"

namespace mj {
namespace {

// The screen's controller as the stack sees it: it may have a web view open.
class StubController : public NodeBase, public WebViewCover {
 public:
  bool getDidShowWebView() const override { return webView; }
  // Flipped by a test between pushes; while it is true the stack takes no dialog.
  bool webView = false;
};

// A controller whose close handling only records (it keeps the dialog open).
class RecordingCloseController : public StubController, public AlertClickedCloseTarget {
 public:
  // Takes over the close without hiding the dialog, so a close-all that reaches it leaves the
  // stack unchanged.
  void alertDidClickedClose(AlertLayerBase& alert, pf::Node*) override { closed.push_back(&alert); }
  std::vector<AlertLayerBase*> closed;
};

// Every bus event of the stack, with how many dialogs were open when it came.
struct Event {
  std::string name;
  // Compared by address and not dereferenced; null for the close-all event, which carries no
  // dialog.
  AlertLayerBase* layer;
  // Read inside the handler, so it shows whether the stack had changed before the announcement: 1
  // after a first push, 0 after the last close.
  std::size_t open;
};

class AlertRootLayerTest : public testsupport::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    // The bus and the managers are reset before the stack exists and before the handlers below
    // subscribe, so a test starts from its own state.
    resetMsgManager();
    resetManagerRegistry();
    AlertConfig().reload();
    controller = std::make_shared<StubController>();
    stack = LayerBase::create<AlertRootLayer>(pf::Table::object(), controller);
    scene_->addChild(stack);
    for (const char* name : {EVENT_UI_DID_PUSH_ALERT, EVENT_UI_CLOSE_ALL_ALERT}) {
      // The handler reads `stack`, so it is registered after the stack has been made. The name is
      // copied into a string that the handler owns, because the stack uses one handler body for
      // both events.
      regMsg(this, [this, name = std::string(name)](const std::string&, const BusPayload& msg) {
        // A payload without a dialog gives a null pointer here, which is recorded as a null layer.
        const auto* layer = msg.getObject<AlertLayerBasePtr>();
        events.push_back({name, layer ? layer->get() : nullptr, stack->getAlertArr().size()});
      }, name);
    }
  }
  void TearDown() override {
    // Undoes SetUp in reverse. This drops the test's reference; the scene holds another one
    // through its list of children.
    stack.reset();
    resetManagerRegistry();
    resetMsgManager();
    KitFixture::TearDown();
  }
  // A dialog of the base with a number (or none), shown at once.
  static AlertLayerBasePtr dialog(std::optional<int> id) {
    auto alert = LayerBase::create<AlertLayerBase>();
    alert->setId(id);
    // Shown without the pop-in, so the dialog takes input at once and a back key can close it with
    // no time stepped in between.
    alert->show();
    return alert;
  }
  // The open dialogs from bottom to top, as base pointers, so that text dialogs and plain ones can
  // be compared in one list.
  std::vector<AlertLayerBase*> open() const {
    std::vector<AlertLayerBase*> out;
    for (const auto& alert : stack->getAlertArr()) out.push_back(alert.get());
    return out;
  }

  std::shared_ptr<StubController> controller;
  AlertRootLayerPtr stack;
  std::vector<Event> events;
};

TEST_F(AlertRootLayerTest, APushWiresTheDialogAndAnnouncesIt) {
  // An empty stack answers true for both numbers, so isTopId alone does not tell a notice on top
  // from nothing open; isExistsAlert does.
  EXPECT_TRUE(stack->isTopId(AlertId::kQianyiTipUpdate));
  EXPECT_TRUE(stack->isTopId(AlertId::kQianyiForceUpdate));
  EXPECT_FALSE(stack->isExistsAlert());

  const AlertLayerBasePtr alert = dialog(AlertId::kExit1);
  // Opened after the dialog was made and shown, so the one line expected below is the push's own.
  testsupport::LogCapture log;
  stack->pushAlertLayer(alert);
  EXPECT_EQ(open(), std::vector<AlertLayerBase*>{alert.get()});
  EXPECT_EQ(alert->getParent(), stack.get());
  EXPECT_EQ(alert->getLocalZOrder(), 0);
  // The push sets two separate links: the screen's controller as the target and the stack itself
  // as the alert target.
  EXPECT_EQ(alert->getTarget(), std::static_pointer_cast<ViewTarget>(controller));
  EXPECT_EQ(alert->getAlertTarget(), std::static_pointer_cast<ViewTarget>(stack));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "didPushAlert");
  EXPECT_EQ(events[0].layer, alert.get());
  EXPECT_EQ(events[0].open, 1u) << "sent after the dialog joined the stack";
  ASSERT_EQ(log.lines.size(), 1u);
  // Only the two ends are compared, because the controller's class sits in an unnamed namespace
  // and toolchains spell that part of the name differently.
  EXPECT_TRUE(log.lines[0].starts_with("pushAlertLayer mj::AlertLayerBase controller mj::")) << log.lines[0];
  EXPECT_TRUE(log.lines[0].ends_with("StubController")) << log.lines[0];

  stack->pushAlertLayer(nullptr);
  stack->pushAlertLayer(pf::Node::create());
  EXPECT_EQ(open().size(), 1u) << "none and nodes that are not dialogs are ignored";
  EXPECT_EQ(events.size(), 1u);
}

// A node that is no dialog is a caller's fault: the stack stays as it was and the statistics hear
// of it with the node's class; nothing at all is no fault of a class and goes unreported.
TEST_F(AlertRootLayerTest, ANodeThatIsNoDialogIsReportedAsAClientError) {
  STManager& statistics = *gMgr().getSTManager();
  statistics.startSendEventScheduler();  // the events stay queued where the test reads them
  // Cleared after the start, so that events queued before the two pushes do not count.
  statistics.clearAllEvent();
  stack->pushAlertLayer(nullptr);
  // A Sprite instead of a plain Node shows that the report names the object's real class and not
  // the base type it is passed as.
  stack->pushAlertLayer(pf::Sprite::create());
  EXPECT_FALSE(stack->isExistsAlert());
  EXPECT_TRUE(events.empty());
  std::vector<std::string> errors;
  for (const STEvent& event : statistics.getAllEvent()) {
    // Cuts the label after its first semicolon, so the varying or uninteresting head is left out
    // and "UNKNOWN;error alertId pf::Sprite" remains. For a label with no semicolon, npos + 1
    // wraps to 0 and the whole text is kept.
    if (event.id == kLEClientError) errors.push_back(event.label.substr(event.label.find(';') + 1));
  }
  EXPECT_EQ(errors, std::vector<std::string>{"UNKNOWN;error alertId pf::Sprite"});
}

TEST_F(AlertRootLayerTest, WhileAWebViewIsOpenNothingIsPushed) {
  controller->webView = true;
  const AlertLayerBasePtr alert = dialog(AlertId::kExit2);
  stack->pushAlertLayer(alert);
  EXPECT_FALSE(stack->isExistsAlert());
  EXPECT_EQ(alert->getParent(), nullptr);
  EXPECT_TRUE(events.empty());
  // The dialog is returned although it was not pushed, so a non-null result does not prove that it
  // is on the stack; its parent does.
  EXPECT_EQ(stack->addAlertLayerWithConfig(AlertId::kNetworkError)->getParent(), nullptr) << "made, never shown";

  // A refused push is dropped and not queued: once the web view has closed, the network-error
  // dialog made above does not turn up, and `alert` has to be pushed again.
  controller->webView = false;
  stack->pushAlertLayer(alert);
  EXPECT_EQ(open(), std::vector<AlertLayerBase*>{alert.get()});
  EXPECT_EQ(events.size(), 1u);
}

// The network-error dialog waits on top for the player's answer: a dialog opened meanwhile goes
// under it, in the stack and on the screen, and is announced; only a migration notice or another
// network-error dialog opens above it. Once it has closed, the dialogs under it are open as pushed.
TEST_F(AlertRootLayerTest, ADialogOpenedOverANetworkErrorDialogGoesUnderIt) {
  for (int id : {AlertId::kNetworkError, AlertId::kNetworkErrorNoSingle, AlertId::kNetworkErrorNoHome}) {
    SCOPED_TRACE(id);
    const AlertLayerBasePtr before = dialog(AlertId::kExit2);
    stack->pushAlertLayer(before);
    const AlertLayerBasePtr error = dialog(id);
    stack->pushAlertLayer(error);
    EXPECT_TRUE(stack->isNetworkErrorShown());
    // Forgets the two pushes that set the scene, so events[0] and events[1] below belong to
    // `award` and `unnumbered`.
    events.clear();
    const AlertLayerBasePtr award = dialog(AlertId::kExit1);
    const AlertLayerBasePtr unnumbered = dialog(std::nullopt);
    // Each one is put directly under the network-error dialog, so the pushed order is kept:
    // [before, error] becomes [before, award, error] and then [before, award, unnumbered, error].
    for (const auto& under : {award, unnumbered}) stack->pushAlertLayer(under);
    EXPECT_EQ(open(), (std::vector<AlertLayerBase*>{before.get(), award.get(), unnumbered.get(), error.get()}));
    EXPECT_EQ(stack->getChildren(), (std::vector<pf::NodePtr>{before, award, unnumbered, error}))
        << "drawn in the stack's order: the network-error dialog over all of them";
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].layer, award.get());
    EXPECT_EQ(events[1].layer, unnumbered.get());
    for (const auto& under : {award, unnumbered}) {
      EXPECT_EQ(under->getTarget(), std::static_pointer_cast<ViewTarget>(controller));
      EXPECT_EQ(under->getAlertTarget(), std::static_pointer_cast<ViewTarget>(stack));
    }

    const AlertLayerBasePtr notice = dialog(AlertId::kQianyiForceUpdate);
    const AlertLayerBasePtr second = dialog(AlertId::kNetworkErrorNoHome);
    for (const auto& above : {notice, second}) stack->pushAlertLayer(above);
    EXPECT_EQ(open(), (std::vector<AlertLayerBase*>{before.get(), award.get(), unnumbered.get(), error.get(),
                                                    notice.get(), second.get()}));
    const AlertLayerBasePtr late = dialog(AlertId::kExit3);
    // With two network-error dialogs open, at index 3 (`error`) and index 5 (`second`), the lower
    // one decides: `late` is inserted at index 3 and everything from `error` upwards moves up by
    // one.
    stack->pushAlertLayer(late);
    EXPECT_EQ(open(), (std::vector<AlertLayerBase*>{before.get(), award.get(), unnumbered.get(), late.get(),
                                                    error.get(), notice.get(), second.get()}))
        << "under the lowest network-error dialog";
    // Here drawing order and stack order part: `notice` lies under `second` in the stack but is
    // drawn after it, because a migration notice has a higher z-order.
    EXPECT_EQ(stack->getChildren(), (std::vector<pf::NodePtr>{before, award, unnumbered, late, error, second, notice}));

    EXPECT_TRUE(stack->backKeyOnClicked());
    EXPECT_TRUE(second->getHiding()) << "the key goes to the top of the stack";
    // Hiding the dialog directly is enough to take it off the stack. With `second` already closed
    // by the back key, no network-error dialog is left to hold later pushes down.
    error->hide(true);
    EXPECT_EQ(open(), (std::vector<AlertLayerBase*>{before.get(), award.get(), unnumbered.get(), late.get(), notice.get()}));
    for (AlertLayerBase* alert : open()) EXPECT_FALSE(alert->getHiding());
    const AlertLayerBasePtr after = dialog(AlertId::kExit4);
    stack->pushAlertLayer(after);
    EXPECT_EQ(open().back(), after.get()) << "with no network-error dialog open, a push goes on top";
    // The flag includes the notice, so the next number starts with an empty stack. The step lets
    // the shrinks end, after which the child nodes are gone too.
    stack->popAllAlertLayer(true);
    step(0.2f);
    EXPECT_TRUE(stack->getChildren().empty());
  }
}

// Several open dialogs may share a number. Lookup and removal take the one nearest the top, so a
// removal closes one dialog and the older one becomes the next to be found.
TEST_F(AlertRootLayerTest, TheNewestDialogOfANumberIsFoundAndClosingItLeavesTheFirst) {
  const AlertLayerBasePtr first = dialog(AlertId::kSaveProfile);
  const AlertLayerBasePtr second = dialog(AlertId::kSaveProfile);
  const AlertLayerBasePtr other = dialog(AlertId::kExit3);
  for (const auto& alert : {first, second, other}) stack->pushAlertLayer(alert);
  EXPECT_EQ(stack->getAlertLayerWithId(AlertId::kSaveProfile), second);
  EXPECT_EQ(stack->getAlertLayerWithId(std::nullopt), nullptr);
  EXPECT_EQ(stack->getAlertLayerWithId(AlertId::kExit4), nullptr);

  stack->removeAlertLayerWithId(AlertId::kSaveProfile);
  EXPECT_TRUE(second->getHiding());
  EXPECT_EQ(open(), (std::vector<AlertLayerBase*>{first.get(), other.get()})) << "dropped at once";
  EXPECT_EQ(stack->getAlertLayerWithId(AlertId::kSaveProfile), first);
  step(0.2f);
  EXPECT_EQ(second->getParent(), nullptr) << "gone after its shrink";
  EXPECT_EQ(first->getParent(), stack.get());
  EXPECT_FALSE(first->getHiding());
  stack->removeAlertLayerWithId(AlertId::kExit4);
  stack->removeAlertLayerWithId(std::nullopt);
  EXPECT_EQ(open().size(), 2u) << "no dialog of that number: nothing closes";
}

TEST_F(AlertRootLayerTest, AMigrationNoticeIsDrawnAboveButTheBackKeyGoesToTheDialogOpenedAfterIt) {
  const AlertLayerBasePtr notice = dialog(AlertId::kQianyiTipUpdate);
  stack->pushAlertLayer(notice);
  // Builds the dialog from its config row and pushes it in the same call. It opens with a pop-in,
  // which has to end before the back key can close it.
  const NormalAlertLayerPtr text = stack->addAlertLayerWithConfig(AlertId::kNetworkError);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(notice->getLocalZOrder(), AlertRootLayer::kTopZOrder);
  EXPECT_EQ(text->getLocalZOrder(), 0);
  EXPECT_EQ(stack->getChildren().back(), notice) << "drawn last, above the text dialog";
  EXPECT_EQ(stack->getAlertArr().back(), text) << "the top of the stack is the text dialog";
  step(0.3f);  // the text dialog's pop-in

  EXPECT_TRUE(stack->backKeyOnClicked());
  EXPECT_TRUE(text->getHiding());
  EXPECT_FALSE(notice->getHiding());
  EXPECT_EQ(open(), std::vector<AlertLayerBase*>{notice.get()});

  const NormalAlertLayerPtr again = stack->addAlertLayerWithConfig(AlertId::kNetworkError);
  stack->popAllAlertLayer();
  EXPECT_TRUE(again->getHiding());
  EXPECT_FALSE(notice->getHiding());
  EXPECT_EQ(open(), std::vector<AlertLayerBase*>{notice.get()}) << "close-all without flags leaves the notice";
}

TEST_F(AlertRootLayerTest, CloseAllHonoursItsFlagsAndClosesDialogsWithoutANumber) {
  struct Case {
    // Closes the migration notice as well, which a close-all otherwise leaves open.
    bool includeTop;
    // Spares the dialogs whose back key is switched off, here the save prompt.
    bool onlyBackClosable;
    std::vector<std::string> left;  // what stays open, bottom to top
  };
  // The unnumbered dialog appears in none of the lists, since it closes whatever the flags are.
  // With both flags set the notice closes too, and the save prompt stays because the back key
  // cannot close it.
  const std::vector<Case> cases = {
      {false, false, {"notice"}},
      {true, false, {}},
      {false, true, {"notice", "save prompt"}},
      {true, true, {"save prompt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.includeTop << c.onlyBackClosable);
    // Three of the four cases leave dialogs open, so the list is emptied before the next one is
    // filled.
    stack->setAlertArr({});
    // Made anew for each case, because an address may be used again by a dialog of a later case.
    std::map<AlertLayerBase*, std::string> names;
    const AlertLayerBasePtr notice = dialog(AlertId::kQianyiForceUpdate);
    stack->pushAlertLayer(notice);
    names[notice.get()] = "notice";
    const NormalAlertLayerPtr save = stack->addAlertLayerWithConfig(AlertId::kSaveProfile);  // no back key
    ASSERT_NE(save, nullptr);
    // The table depends on this setting of the config row; if the row changed, the test would stop
    // here and not fail later with a puzzling list.
    ASSERT_FALSE(save->getEnableBackKeyToClose());
    names[save.get()] = "save prompt";
    const AlertLayerBasePtr unnumbered = dialog(std::nullopt);
    stack->pushAlertLayer(unnumbered);
    names[unnumbered.get()] = "unnumbered";

    stack->popAllAlertLayer(c.includeTop, c.onlyBackClosable);
    std::vector<std::string> left;
    for (AlertLayerBase* alert : open()) {
      left.push_back(names[alert]);
      // A survivor must be untouched, not merely still listed while its hide is running.
      EXPECT_FALSE(alert->getHiding()) << names[alert];
    }
    EXPECT_EQ(left, c.left);
  }
}

TEST_F(AlertRootLayerTest, TheLastCloseAnnouncesOnceWhileTheDialogIsStillShrinking) {
  const AlertLayerBasePtr first = dialog(AlertId::kExit1);
  const AlertLayerBasePtr second = dialog(AlertId::kExit2);
  stack->pushAlertLayer(first);
  stack->pushAlertLayer(second);
  // Drops the two push events, so that what follows counts closes alone.
  events.clear();

  first->hide(true);
  EXPECT_TRUE(events.empty()) << "one dialog is still open";
  second->hide(true);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "didCloseAllAlert");
  EXPECT_EQ(events[0].layer, nullptr);
  EXPECT_EQ(events[0].open, 0u);
  EXPECT_EQ(second->getParent(), stack.get()) << "sent at the start of the hide";

  second->hide(true);
  // Runs past the end of the shrink, to show that finishing the animation sends no second
  // announcement either.
  step(0.2f);
  EXPECT_EQ(events.size(), 1u) << "a second hide finds nothing and sends nothing";
  EXPECT_FALSE(stack->isExistsAlert());
}

// The result tells whether the key was taken, not whether a dialog closed. With a dialog open it
// is true during the pop-in, with back-key closing switched off and when the dialog does close.
TEST_F(AlertRootLayerTest, TheBackKeyIsSwallowedWhileADialogIsOpenEvenWhenItRefuses) {
  EXPECT_FALSE(stack->backKeyOnClicked()) << "no dialog: the screen handles the key";

  auto popping = LayerBase::create<AlertLayerBase>();
  popping->show(true);  // input held for the pop-in
  stack->pushAlertLayer(popping);
  EXPECT_TRUE(stack->backKeyOnClicked());
  EXPECT_FALSE(popping->getHiding());
  EXPECT_EQ(open().size(), 1u);

  // Long enough for the pop-in to end, so from here on the back-key setting alone decides whether
  // the dialog closes.
  step(0.3f);
  popping->setEnableBackKeyToClose(false);
  EXPECT_TRUE(stack->backKeyOnClicked());
  EXPECT_FALSE(popping->getHiding()) << "refused to close, the key is still taken";
  popping->setEnableBackKeyToClose(true);
  EXPECT_TRUE(stack->backKeyOnClicked());
  EXPECT_TRUE(popping->getHiding());
  EXPECT_FALSE(stack->isExistsAlert());
}

TEST_F(AlertRootLayerTest, TextDialogsComeFromTheirRowsAndCloseThroughTheController) {
  auto recording = std::make_shared<RecordingCloseController>();
  // Swapped before anything is pushed, so the dialogs made below get this controller as their
  // target.
  stack->setController(recording);
  {
    testsupport::LogCapture log;
    EXPECT_EQ(stack->addAlertLayerWithConfig(std::nullopt), nullptr);
    EXPECT_EQ(stack->addAlertLayerWithConfig(999), nullptr);
    EXPECT_EQ(stack->addAlertLayer({{"id", 5}, {"msg", ""}}), nullptr);
    // Three refused calls leave two lines: one of them returns null without logging.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ERROR not found alert config", "信息无效"}));
    EXPECT_TRUE(events.empty());
  }
  // The table fills the gaps in the row's text: "6元" and "获得" both appear in the second line of
  // the message.
  const NormalAlertLayerPtr exit = stack->addAlertLayerWithConfig(AlertId::kExit4, {{"price", "6元"}, {"giftDesc", "获得"}});
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->getId(), AlertId::kExit4);
  EXPECT_EQ(exit->getTarget(), std::static_pointer_cast<ViewTarget>(recording));
  EXPECT_EQ(*exit->getMessageLabel()->getString(),
            "哇，主人！天上掉下来一个雀神专属礼包！\n只需花6元即可获得\n全国只有1%的人有机会碰到噢！");
  // Built from the given fields without a config row. No "id" is passed, so the dialog has no
  // number, yet it is pushed like the others.
  const NormalAlertLayerPtr built = stack->addAlertLayer({{"msg", "开发者的提示"}, {"leftBtnTitle", "好"}, {"leftBtnType", 1}});
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->getId(), std::nullopt);

  // Both dialogs have a controller that handles closes, so the close-all asks it about each of
  // them and does not hide them itself.
  stack->popAllAlertLayer();
  EXPECT_EQ(recording->closed, (std::vector<AlertLayerBase*>{built.get(), exit.get()})) << "top down";
  EXPECT_EQ(open().size(), 2u) << "the controller keeps them open";
}

}  // namespace
}  // namespace mj
