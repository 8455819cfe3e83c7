/*
 * Checks that a lock file admits one holder at a time, across separate acquisitions in one process
 * and across processes. Forked children stand in for a second copy of the program and report
 * through their exit status, which the parent collects with waitpid. The fixture's temporary
 * folder holds the lock file, so the tests share no lock.
 */
#include "platform/files/FileLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempDir.h"

namespace {

class FileLockTest : public ::testing::Test {
 protected:
  std::string lockPath() const { return dir.str() + "client.lock"; }

  // Whether a child process gets the lock: the answer of another copy of the program.
  bool childAcquires() const {
    const pid_t child = fork();
    // _exit skips destructors and exit handlers, so the child does not tear down its copy of the
    // fixture or go on running tests.
    if (child == 0) _exit(pf::FileLock::acquire(lockPath()) ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal counts as not having acquired the lock.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  testsupport::TempDir dir;
};

TEST_F(FileLockTest, OneHolderAtATimeInThisProcessAndInAnother) {
  pf::FileLock::Result first = pf::FileLock::acquire(lockPath());
  ASSERT_TRUE(first) << first.error();
  EXPECT_EQ(first.value()->getPath(), lockPath());

  const pf::FileLock::Result second = pf::FileLock::acquire(lockPath());
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error(), lockPath() + " is held by another running copy");
  EXPECT_FALSE(childAcquires());

  first.value().reset();  // released: both kinds of holder get it now
  EXPECT_TRUE(childAcquires());
  EXPECT_TRUE(pf::FileLock::acquire(lockPath()));
}

TEST_F(FileLockTest, AnEndedProcessLeavesNoLockBehind) {
  const pid_t child = fork();
  if (child == 0) {
    auto held = pf::FileLock::acquire(lockPath());
    _exit(held ? 0 : 1);  // ends without releasing
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(pf::FileLock::acquire(lockPath()));
}

TEST_F(FileLockTest, AFolderThatCannotHoldTheFileIsAClearFailure) {
  const pf::FileLock::Result lock = pf::FileLock::acquire(dir.str() + "missing/client.lock");
  ASSERT_FALSE(lock);
  EXPECT_NE(lock.error().find("cannot open"), std::string::npos) << lock.error();
}

}  // namespace
