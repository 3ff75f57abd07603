#include "RecordCopy.h"
#include "Account.h"

#include <gtest/gtest.h>

TEST(RecordCopy, CopiesValuesExactlyAndRelatedRecordsAsItsOwn)
{
    Account account;
    account.setId(7);
    account.setName("Cash");
    account.setCurrencyID(3);
    account.setInnerBalance(Decimal::fromString("10.005"));
    account.accountType()->setName("Bank");

    std::unique_ptr<Account> copy = RecordCopy::copyOf(account);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->id(), 7);
    EXPECT_EQ(copy->name(), "Cash");
    EXPECT_EQ(copy->currencyID(), 3);
    // The exact decimal wins over its rounded double view.
    EXPECT_EQ(copy->innerBalance(), Decimal::fromString("10.005"));
    EXPECT_EQ(copy->accountType()->name(), "Bank");
    EXPECT_NE(copy->accountType(), account.accountType());
    EXPECT_EQ(copy->accountType()->parent(), copy.get());
}
