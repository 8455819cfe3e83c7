/*
 * Checks how Java method signatures are split into types and how one list of call values is
 * arranged for Android and iOS. The types matter to the second step: a missing Java argument is
 * filled with the neutral value of its type.
 */
#include "platform/native/NativeOperation.h"

#include <gtest/gtest.h>

#include "platform/native/JniSignature.h"

namespace pf {
namespace {

TEST(JniSignatureTest, ReadsArgumentAndResultTypes) {
  struct Case {
    const char* signature;
    std::vector<std::string> args;
    std::string result;
  };
  // An array keeps its brackets together with its element type as one argument. Text that is not a
  // signature gives no arguments and an empty result.
  const Case cases[] = {
      {"()V", {}, "V"},
      {"(IIIILjava/lang/String;Ljava/lang/String;II)Ljava/lang/String;",
       {"I", "I", "I", "I", "Ljava/lang/String;", "Ljava/lang/String;", "I", "I"},
       "Ljava/lang/String;"},
      {"([I[Ljava/lang/String;Z)[B", {"[I", "[Ljava/lang/String;", "Z"}, "[B"},
      {"no signature", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signature);
    EXPECT_EQ(JniSignature::argumentTypes(c.signature), c.args);
    EXPECT_EQ(JniSignature::resultType(c.signature), c.result);
  }
  EXPECT_EQ(JniSignature::neutralValue("Z"), false);
  EXPECT_EQ(JniSignature::neutralValue("I"), 0);
  EXPECT_EQ(JniSignature::neutralValue("Ljava/lang/String;"), "");
  EXPECT_TRUE(JniSignature::neutralValue("V").is_null());
  EXPECT_TRUE(JniSignature::neutralValue("[I").is_null());
}

// One description places the same values for each platform: by Java order with neutral values
// for absent ones, and by name for iOS, absent ones left out and marked ones as text.
TEST(NativeOperationTest, PlacesOneCallsValuesForEachPlatform) {
  // The values come in the order of args: uid 7, label absent, count 3. Java receives count,
  // label, uid, so 3, "", 7, with the empty text taken from the String type in second place. For
  // iOS the absent label is dropped, and uid, marked as text, becomes "7".
  const NativeOperation reordered{.name = "m",
                                  .javaSignature = "(ILjava/lang/String;I)V",
                                  .args = "uid:text label count",
                                  .javaArgs = "count label uid"};
  EXPECT_EQ(reordered.javaValues({7, nullptr, 3}), (std::vector<Table>{3, "", 7}));
  EXPECT_EQ(reordered.iosValues({7, nullptr, 3}), (Table{{"uid", "7"}, {"count", 3}}));
  EXPECT_EQ(reordered.iosValues({7, "l", 3}), (Table{{"uid", "7"}, {"label", "l"}, {"count", 3}}));

  // Without javaArgs the Java order is that of args.
  const NativeOperation plain{.name = "m", .javaSignature = "(I)V", .args = "uid"};
  EXPECT_EQ(plain.javaValues({nullptr}), std::vector<Table>{0});
  EXPECT_EQ(plain.iosValues({5}), (Table{{"uid", 5}}));

  // The value is given, yet iOS receives an empty object.
  const NativeOperation androidOnly{.name = "m", .javaSignature = "(I)V", .args = "uid",
                                    .ios = IosCall::NoArgs};
  EXPECT_EQ(androidOnly.iosValues({5}), Table::object());
  const NativeOperation none{.name = "m", .javaSignature = "()V"};
  EXPECT_EQ(none.iosValues({}), Table::object());
}

}  // namespace
}  // namespace pf
