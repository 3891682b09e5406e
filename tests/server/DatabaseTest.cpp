/*
 * Checks that writes to the account database throw outside a transaction, and that another thread
 * cannot borrow the connection of one.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

#include "server/AccountStore.h"
#include "server/Database.h"

namespace purr::test {
namespace {

TEST(DatabaseTest, LendsItsWritingConnectionOnlyToItsTransactionOnTheThreadThatHoldsIt) {
#ifdef NDEBUG
  GTEST_SKIP() << "only the dev build checks";
#endif
  server::Database database("");
  server::AccountStore store(database);
  EXPECT_THROW((void)database.sql(), std::logic_error);
  EXPECT_THROW((void)store.create(), std::logic_error);

  database.transact([&] {
    server::Account tom = store.create();
    tom.guest = false;
    tom.username = "tom";
    store.save(tom);
    std::thread other([&] { EXPECT_THROW((void)database.sql(), std::logic_error); });
    // Joined inside the transaction, so the other thread asks while the connection is lent out: it
    // is refused for being another thread, not for want of a transaction.
    other.join();
  });
  // A read needs no transaction, and sees what the last one wrote.
  const auto found = store.findByName("tom");
  ASSERT_TRUE(found);
  EXPECT_FALSE(found->guest);
  EXPECT_THROW(store.save(*found), std::logic_error);
}

}  // namespace
}  // namespace purr::test
