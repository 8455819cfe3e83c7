// The phone-credit and real-goods forms: the number fields, the checks in their order, and the
// values remembered for the next opening.
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "support/BackKey.h"
#include "ui/views/bag/BagScreenFixture.h"
#include "ui/views/bag/ExchangeHuafeiLayer.h"
#include "ui/views/bag/ExchangeRealLayer.h"

namespace mj::fixture {
namespace {

class ExchangeFormsTest : public BagScreenFixture {
 protected:
  void SetUp() override {
    BagScreenFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(logInAt(5));
    ASSERT_NO_FATAL_FAILURE(enterBag());
  }
  template <class Form>
  std::shared_ptr<Form> push() {
    auto form = Form::create(pf::Table{{"item", {{"id", 7301}, {"count", 1}}}});
    alerts().pushAlertLayer(form);
    frames(0.05);
    return form;
  }
  // Types into the field as the keyboard does.
  static void type(pf::EditBox& field, const std::string& text) {
    field.setText("");
    field.insertText(text);
  }
};

TEST_F(ExchangeFormsTest, NumberFieldsKeepDigitsOnlyAndClearTheirTip) {
  auto form = push<ExchangeHuafeiLayer>();
  form->getPhoneTips()->setString("输入号码不能为空!");
  form->getPhoneInput()->insertText("138a");
  EXPECT_EQ(form->getPhoneInput()->getText(), "138");
  form->getPhoneInput()->insertText(" -x");
  EXPECT_EQ(form->getPhoneInput()->getText(), "138");
  EXPECT_EQ(form->getPhoneTips()->getString(), "");
}

TEST_F(ExchangeFormsTest, ThePhoneCreditChecksInOrder) {
  struct Case {
    std::string number, again, numberTip, againTip;
  };
  const std::vector<Case> cases = {
      {"", "", "输入号码不能为空!", ""},
      {"13800001111", "", "", "两次输入不一致!"},
      {"12800001111", "12800001111", "输入号码格式不对!", ""},
      {"16800001111", "16800001111", "输入号码格式不对!", ""},
      {"1380000111", "1380000111", "输入号码格式不对!", ""},
      {"138000011112", "138000011112", "输入号码格式不对!", ""},
  };
  auto form = push<ExchangeHuafeiLayer>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number + "/" + c.again);
    type(*form->getPhoneInput(), c.number);
    type(*form->getConfirmPhoneInput(), c.again);
    tapOn(*form->getConfirmButton());
    EXPECT_EQ(form->getPhoneTips()->getString(), c.numberTip);
    EXPECT_EQ(form->getConfirmPhoneTips()->getString(), c.againTip);
    EXPECT_EQ(dialogIds().size(), 1u) << "the form stays";
  }
  testsupport::screenshot("bag_exchange_huafei_tip");
  EXPECT_EQ(missingArt(*form), std::vector<std::string>{});
  testsupport::pressBackKey();
  frames(0.3);
  EXPECT_EQ(dialogIds().size(), 1u) << "the back key leaves it open";

  type(*form->getPhoneInput(), "13800001111");
  type(*form->getConfirmPhoneInput(), "13800001111");
  tapOn(*form->getConfirmButton(), 0.3);
  ASSERT_TRUE(framesUntil([&] { return !server->receivedNamed(REQUEST_BAG_EXCHANGE_HUAFEI).empty(); }));
  EXPECT_EQ(getValue(kExchangePhone), "13800001111");
  auto again = push<ExchangeHuafeiLayer>();
  EXPECT_EQ(again->getPhoneInput()->getText(), "13800001111");
  EXPECT_EQ(again->getConfirmPhoneInput()->getText(), "13800001111");
}

TEST_F(ExchangeFormsTest, TheRealGoodsFormTellsTheFirstEmptyField) {
  auto form = push<ExchangeRealLayer>();
  tapOn(*form->getConfirmButton());
  EXPECT_EQ(form->getNameTips()->getString(), "输入真实姓名不能为空!");
  EXPECT_EQ(form->getPhoneTips()->getString(), "");
  EXPECT_EQ(form->getAddressTips()->getString(), "");
  testsupport::screenshot("bag_exchange_real_tip");
  EXPECT_EQ(missingArt(*form), std::vector<std::string>{});

  // A name of spaces passes; the confirmation follows and the values are kept for the next form.
  type(*form->getNameInput(), "  ");
  type(*form->getPhoneInput(), "15900002222");
  type(*form->getAddressInput(), "某路1号");
  tapOn(*form->getConfirmButton(), 0.3);
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kExchangeRealConfirm});
  auto again = push<ExchangeRealLayer>();
  EXPECT_EQ(again->getNameInput()->getText(), "  ");
  EXPECT_EQ(again->getPhoneInput()->getText(), "15900002222");
  EXPECT_EQ(again->getAddressInput()->getText(), "某路1号");
}

}  // namespace
}  // namespace mj::fixture
