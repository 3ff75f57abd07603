#include "PostingSequences.h"
#include "AccountSteps.h"
#include "BalanceSteps.h"
#include "BaseCostStep.h"
#include "DateCheckStep.h"
#include "DebtSettlementStep.h"
#include "IntangibleRowStep.h"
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
const Step readIntangibleMarks = &IntangibleRowStep::readMarks;

struct Sequence
{
    DocType::Family family;
    DocType::Kind kind;
    std::vector<Step> steps;
};

} // namespace

// The order within each kind is binding: checks before the number, the number before any
// change, settlement before the goods documents' balance change and after the money one.
TEST(PostingSequences, EveryKindRunsItsStepsInTheirOrder)
{
    const std::vector<Step> purchase{
        checkDate,          readIntangibleMarks, setDocumentNumber,      changeBaseCosts,
        addProductsToStock, checkProductDocs,    changeContragentBalance};
    const std::vector<Sequence> sequences{
        {DocType::Family::Money,
         DocType::MoneyFromContragent,
         {checkDate, setDocumentNumber, plusMoneyToAccount, changeContragentBalance, checkProductDocs}},
        {DocType::Family::Money,
         DocType::MoneyToContragent,
         {checkDate, checkAccountBalance, setDocumentNumber, minusMoneyFromAccount, changeContragentBalance,
          checkProductDocs}},
        {DocType::Family::Money,
         DocType::MoneyToExpend,
         {checkDate, checkAccountBalance, setDocumentNumber, minusMoneyFromAccount}},
        {DocType::Family::Money,
         DocType::MoneyFromEmployee,
         {checkDate, setDocumentNumber, plusMoneyToAccount, changeEmployeeBalance}},
        {DocType::Family::Money,
         DocType::MoneyToEmployee,
         {checkDate, checkAccountBalance, setDocumentNumber, minusMoneyFromAccount, changeEmployeeBalance}},
        {DocType::Family::Money,
         DocType::InnerTransaction,
         {checkDate, checkAccountBalance, setDocumentNumber, minusMoneyFromAccount, plusMoneyToAccount}},
        {DocType::Family::Money, DocType::MoneyAdd, {checkDate, setDocumentNumber, plusMoneyToAccount}},
        {DocType::Family::Product, DocType::BuyProduct, purchase},
        {DocType::Family::Product,
         DocType::SellProduct,
         {checkDate, readIntangibleMarks, setDocumentNumber, checkStockAmount, deleteProductsFromStock,
          checkProductDocs, changeContragentBalance}},
        {DocType::Family::Product,
         DocType::SellIntangibles,
         {checkDate, readIntangibleMarks, setDocumentNumber, checkProductDocs, changeContragentBalance}},
        {DocType::Family::Product,
         DocType::MoveProduct,
         {checkDate, readIntangibleMarks, setDocumentNumber, checkStockAmount, deleteProductsFromStock,
          addProductsToStock}},
        {DocType::Family::Product,
         DocType::AddProduct,
         {checkDate, readIntangibleMarks, setDocumentNumber, addProductsToStock}},
        {DocType::Family::Product,
         DocType::DeleteProduct,
         {checkDate, readIntangibleMarks, setDocumentNumber, checkStockAmount, deleteProductsFromStock}},
        {DocType::Family::Product, DocType::Return, purchase},
        {DocType::Family::Property,
         DocType::BuyProperty,
         {checkDate, setDocumentNumber, checkProductDocs, changeContragentBalance}},
        {DocType::Family::Property,
         DocType::SellProperty,
         {checkDate, setDocumentNumber, checkProductDocs, changeContragentBalance}},
        {DocType::Family::Property, DocType::AddProperty, {checkDate, setDocumentNumber}},
        {DocType::Family::Property, DocType::DeleteProperty, {checkDate, setDocumentNumber}},
    };
    for (const Sequence &sequence : sequences) {
        const DocType kind = sequence.kind;
        SCOPED_TRACE(kind.name().toStdString());
        EXPECT_TRUE(PostingSequences::stepsFor(kind) == sequence.steps);
        EXPECT_EQ(kind.family(), sequence.family);
    }
    // Section heads and kinds outside the three families post nowhere.
    for (int raw = 0; raw <= 49; ++raw) {
        const DocType kind = DocType::typeFromInt(raw);
        const bool listed = std::any_of(sequences.begin(), sequences.end(),
                                        [&](const Sequence &s) { return DocType(s.kind) == kind; });
        if (!listed) {
            EXPECT_TRUE(PostingSequences::stepsFor(kind).empty()) << raw;
        }
    }
}
