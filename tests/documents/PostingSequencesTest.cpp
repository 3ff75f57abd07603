#include "PostingSequences.h"
#include "AccountSteps.h"
#include "BalanceSteps.h"
#include "BaseCostStep.h"
#include "DateCheckStep.h"
#include "DebtSettlementStep.h"
#include "SerialNumberStep.h"
#include "StockSteps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using PostingSequences::Step;

const Step checkDate = &DateCheckStep::checkDate;
const Step setDocumentNumber = &SerialNumberStep::setDocumentNumber;
const Step checkAccountBalance = &AccountSteps::checkAccountBalance;
const Step minusMoneyFromAccount = &AccountSteps::minusMoneyFromAccount;
const Step plusMoneyToAccount = &AccountSteps::plusMoneyToAccount;
const Step changeContragentBalance = &BalanceSteps::changeContragentBalance;
const Step changeEmployeeBalance = &BalanceSteps::changeEmployeeBalance;
const Step checkProductDocs = &DebtSettlementStep::checkProductDocs;
const Step checkStockAmount = &StockSteps::checkStockAmount;
const Step deleteProductsFromStock = &StockSteps::deleteProductsFromStock;
const Step addProductsToStock = &StockSteps::addProductsToStock;
const Step changeBaseCosts = &BaseCostStep::changeBaseCosts;

struct Sequence
{
    PostingFamily family;
    DocType::Kind kind;
    std::vector<Step> steps;
};

} // namespace

// The order within each kind is binding: checks before the number, the number before any
// change, settlement before the goods documents' balance change and after the money one.
TEST(PostingSequences, EveryKindRunsItsStepsInTheirOrder)
{
    const std::vector<Step> purchase{checkDate,          setDocumentNumber, changeBaseCosts,
                                     addProductsToStock, checkProductDocs,  changeContragentBalance};
    const std::vector<Sequence> sequences{
        {PostingFamily::Money,
         DocType::MoneyFromContragent,
         {checkDate, setDocumentNumber, plusMoneyToAccount, changeContragentBalance, checkProductDocs}},
        {PostingFamily::Money,
         DocType::MoneyToContragent,
         {checkDate, checkAccountBalance, setDocumentNumber, minusMoneyFromAccount, changeContragentBalance,
          checkProductDocs}},
        {PostingFamily::Money,
         DocType::MoneyToExpend,
         {checkDate, checkAccountBalance, setDocumentNumber, minusMoneyFromAccount}},
        {PostingFamily::Money,
         DocType::MoneyFromEmployee,
         {checkDate, setDocumentNumber, plusMoneyToAccount, changeEmployeeBalance}},
        {PostingFamily::Money,
         DocType::MoneyToEmployee,
         {checkDate, checkAccountBalance, setDocumentNumber, minusMoneyFromAccount, changeEmployeeBalance}},
        {PostingFamily::Money,
         DocType::InnerTransaction,
         {checkDate, checkAccountBalance, setDocumentNumber, minusMoneyFromAccount, plusMoneyToAccount}},
        {PostingFamily::Money, DocType::MoneyAdd, {checkDate, setDocumentNumber, plusMoneyToAccount}},
        {PostingFamily::Product, DocType::BuyProduct, purchase},
        {PostingFamily::Product,
         DocType::SellProduct,
         {checkDate, setDocumentNumber, checkStockAmount, deleteProductsFromStock, checkProductDocs,
          changeContragentBalance}},
        {PostingFamily::Product,
         DocType::SellIntangibles,
         {checkDate, setDocumentNumber, checkProductDocs, changeContragentBalance}},
        {PostingFamily::Product,
         DocType::MoveProduct,
         {checkDate, setDocumentNumber, checkStockAmount, deleteProductsFromStock, addProductsToStock}},
        {PostingFamily::Product, DocType::AddProduct, {checkDate, setDocumentNumber, addProductsToStock}},
        {PostingFamily::Product,
         DocType::DeleteProduct,
         {checkDate, setDocumentNumber, checkStockAmount, deleteProductsFromStock}},
        {PostingFamily::Product, DocType::Return, purchase},
        {PostingFamily::Property,
         DocType::BuyProperty,
         {checkDate, setDocumentNumber, checkProductDocs, changeContragentBalance}},
        {PostingFamily::Property,
         DocType::SellProperty,
         {checkDate, setDocumentNumber, checkProductDocs, changeContragentBalance}},
        {PostingFamily::Property, DocType::AddProperty, {checkDate, setDocumentNumber}},
        {PostingFamily::Property, DocType::DeleteProperty, {checkDate, setDocumentNumber}},
    };
    const PostingFamily families[] = {PostingFamily::Money, PostingFamily::Product, PostingFamily::Property};
    for (const Sequence &sequence : sequences) {
        const DocType kind = sequence.kind;
        SCOPED_TRACE(kind.name().toStdString());
        EXPECT_TRUE(PostingSequences::stepsFor(sequence.family, kind) == sequence.steps);
        // No other editor posts the kind.
        for (const PostingFamily family : families) {
            if (family != sequence.family) {
                EXPECT_FALSE(PostingSequences::posts(family, kind));
            }
        }
    }
    // Section heads and kinds outside the three families post nowhere.
    for (int raw = 1; raw <= 49; ++raw) {
        const DocType kind = DocType::typeFromInt(raw);
        const bool listed = std::any_of(sequences.begin(), sequences.end(),
                                        [&](const Sequence &s) { return DocType(s.kind) == kind; });
        if (listed)
            continue;
        for (const PostingFamily family : families) {
            EXPECT_FALSE(PostingSequences::posts(family, kind)) << raw;
        }
    }
    EXPECT_FALSE(PostingSequences::posts(PostingFamily::None, DocType::MoneyAdd));
}
