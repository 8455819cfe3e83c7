/*
 * Checks how an edit box filters, limits, shows and reports its text. The tests put a box in the
 * fixture's scene, act on it by a tap, by direct calls or by SDL events, and then read its text,
 * its focus or the event names its handler gathered. Typing follows a tap or openKeyboard, which
 * gives the box focus; setText is used without either.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/ui/EditBox.h"
#include "platform/ui/SdlTextInput.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/UiFixture.h"

namespace pf {
namespace {

class EditBoxTest : public testsupport::UiFixture {
 protected:
  // Every box made here reports into the same events_, so the events of two boxes would be mixed.
  // The position is the point the tap test touches, and a second box lands on the same spot unless
  // moved.
  EditBoxPtr makeBox() {
    auto box = EditBox::create(Size(400, 50));
    box->setPosition(569, 320);
    box->registerEventHandler([this](const std::string& name, EditBox&) { events_.push_back(name); });
    scene_->addChild(box);
    return box;
  }
  std::vector<std::string> events_;
};

TEST_F(EditBoxTest, InputIsFilteredByModeAndCutToTheLengthInCharacters) {
  const std::string twentyOne = "一二三四五六七八九十壹贰叁肆伍陆柒捌玖拾百";
  ASSERT_EQ(Utf8::length(twentyOne), 21u);
  struct Case {
    const char* name;
    EditBoxInputMode mode;
    // 0 means no limit: the numeric case keeps all four digits.
    int maxLength;
    std::string typed;
    std::string expected;
  };
  // Dropped characters do not count towards the limit: the phone number has 13 digits among its
  // dashes, and the first 11 stay. A second decimal point is skipped, but the digit after it is
  // still taken.
  const Case cases[] = {
      {"20 Chinese characters fit, the 21st is refused", EditBoxInputMode::SingleLine, 20, twentyOne,
       Utf8::prefix(twentyOne, 20)},
      {"the limit counts characters, not bytes", EditBoxInputMode::SingleLine, 3, "a中b文", "a中b"},
      {"digits-only mode drops letters", EditBoxInputMode::Numeric, 0, "1a2b3中4", "1234"},
      {"digits-only mode still honours the limit", EditBoxInputMode::PhoneNumber, 11, "138-0013-8000-99",
       "13800138000"},
      {"decimal mode takes one point", EditBoxInputMode::Decimal, 0, "3.1.4x", "3.14"},
      {"one line: no line breaks", EditBoxInputMode::SingleLine, 0, "ab\ncd", "abcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto box = makeBox();
    box->setInputMode(c.mode);
    box->setMaxLength(c.maxLength);
    box->openKeyboard();
    for (const std::string& ch : Utf8::split(c.typed)) box->insertText(ch);
    EXPECT_EQ(box->getText(), c.expected);
    box->removeFromParent();
  }
}

TEST_F(EditBoxTest, TheTwentyFirstCharacterTypedAtOnceOrLaterChangesNothing) {
  auto box = makeBox();
  box->setMaxLength(20);
  box->openKeyboard();
  box->insertText("中中中中中中中中中中中中中中中中中中中中");
  ASSERT_EQ(Utf8::length(box->getText()), 20u);
  // Forgets the events of the first insert, so that the refused character alone is judged.
  events_.clear();
  box->insertText("文");
  EXPECT_EQ(Utf8::length(box->getText()), 20u);
  EXPECT_TRUE(events_.empty()) << "a refused character is no change";
  box->setText("一二三四五六七八九十壹贰叁肆伍陆柒捌玖拾百千");
  EXPECT_EQ(Utf8::length(box->getText()), 20u) << "set text is cut as typed text is";
}

TEST_F(EditBoxTest, EventsComeInOrderFromTapTypingAndReturn) {
  auto box = makeBox();
  tap(Vec2(569, 320));
  EXPECT_TRUE(box->hasFocus());
  box->insertText("ab");
  box->deleteBackward();
  box->pressReturn();
  // One insertText call gives one changed, even for two characters, and ended comes before return.
  EXPECT_EQ(events_, (std::vector<std::string>{"began", "changed", "changed", "ended", "return"}));
  EXPECT_FALSE(box->hasFocus());
  EXPECT_EQ(box->getText(), "a");
}

TEST_F(EditBoxTest, PasswordShowsDotsAndPlaceholderShowsWhileEmpty) {
  auto box = makeBox();
  box->setPlaceHolder("请输入密码");
  EXPECT_EQ(box->getShownText(), "请输入密码");
  box->setInputFlag(EditBoxInputFlag::Password);
  box->setText("密码12");
  // One dot per character: these four characters take eight bytes in UTF-8.
  EXPECT_EQ(box->getShownText(), "●●●●");
  EXPECT_EQ(box->getText(), "密码12");
  box->setText("");
  EXPECT_EQ(box->getShownText(), "请输入密码");
}

TEST_F(EditBoxTest, DesktopTypingArrivesThroughSdlTextInputAtTheFocusedBoxOnly) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  auto first = makeBox();
  auto second = makeBox();
  second->setPosition(569, 200);
  first->setInputMode(EditBoxInputMode::Numeric);

  // Queues one text event and one backspace, then polls the queue empty, so nothing is left over
  // for the next call, and returns how many events were handled.
  auto typeThroughSdl = [] {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "7z中");
    SDL_PushEvent(&text);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&back);
    SDL_Event e;
    int handled = 0;
    while (SDL_PollEvent(&e)) handled += SdlTextInput::handleEvent(e) ? 1 : 0;
    return handled;
  };
  EXPECT_EQ(typeThroughSdl(), 0) << "no box has focus";
  first->openKeyboard();
  EXPECT_TRUE(SDL_IsTextInputActive());
  first->insertText("12");
  EXPECT_EQ(typeThroughSdl(), 2);
  EXPECT_EQ(first->getText(), "12") << "7 typed, letters dropped, then one character deleted";
  second->openKeyboard();
  EXPECT_FALSE(first->hasFocus()) << "focus moves; the first box ended";
  // This box has no digit filter, so 7z中 goes in whole and backspace removes 中, three bytes, as
  // one character.
  typeThroughSdl();
  EXPECT_EQ(second->getText(), "7z");
  second->closeKeyboard();
  EXPECT_FALSE(SDL_IsTextInputActive());
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace pf
