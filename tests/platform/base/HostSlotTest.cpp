/*
 * Checks that a slot falls back to the interface's own virtual bodies while nothing is bound, and
 * that nested bindings unwind in order through the scope's destructor.
 */
#include "platform/base/HostSlot.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/ScopedHostBinding.h"

namespace pf {
namespace {

// The base must be usable as it stands, since get() answers with it when getBound() is null.
struct Greeting : HostSlot<Greeting> {
  virtual ~Greeting() = default;
  virtual const char* text() const { return "defaults"; }
};

struct Bound : Greeting {
  const char* text() const override { return "bound"; }
};

TEST(HostSlotTest, TheDefaultsAnswerUntilAnImplementationIsBoundAndAgainAfterItIsTakenAway) {
  EXPECT_STREQ(Greeting::get().text(), "defaults");
  EXPECT_EQ(Greeting::getBound(), nullptr);
  {
    const auto bound = std::make_shared<Bound>();
    testsupport::ScopedHostBinding<Greeting> scope(bound);
    EXPECT_STREQ(Greeting::get().text(), "bound");
    EXPECT_EQ(Greeting::getBound(), bound);
    {
      // Binding null hides the outer implementation.
      testsupport::ScopedHostBinding<Greeting> none(nullptr);
      EXPECT_STREQ(Greeting::get().text(), "defaults");
    }
    EXPECT_STREQ(Greeting::get().text(), "bound") << "the inner scope puts back what it found";
  }
  EXPECT_STREQ(Greeting::get().text(), "defaults");
}

}  // namespace
}  // namespace pf
