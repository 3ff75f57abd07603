#include "PostingSequences.h"

#include "AccountSteps.h"
#include "BalanceSteps.h"
#include "BaseCostStep.h"
#include "DateCheckStep.h"
#include "DebtSettlementStep.h"
#include "IntangibleRowStep.h"
#include "SerialNumberStep.h"
#include "StockSteps.h"

#include <map>

namespace PostingSequences {

namespace {

constexpr Step checkDate = &DateCheckStep::checkDate;
constexpr Step setDocumentNumber = &SerialNumberStep::setDocumentNumber;
constexpr Step checkAccountBalance = &AccountSteps::checkAccountBalance;
constexpr Step minusMoneyFromAccount = &AccountSteps::minusMoneyFromAccount;
constexpr Step plusMoneyToAccount = &AccountSteps::plusMoneyToAccount;
constexpr Step changeContragentBalance = &BalanceSteps::changeContragentBalance;
constexpr Step changeEmployeeBalance = &BalanceSteps::changeEmployeeBalance;
constexpr Step checkProductDocs = &DebtSettlementStep::checkProductDocs;
constexpr Step checkStockAmount = &StockSteps::checkStockAmount;
constexpr Step deleteProductsFromStock = &StockSteps::deleteProductsFromStock;
constexpr Step addProductsToStock = &StockSteps::addProductsToStock;
constexpr Step changeBaseCosts = &BaseCostStep::changeBaseCosts;
constexpr Step readIntangibleMarks = &IntangibleRowStep::readMarks;

using Table = std::map<DocType::Kind, std::vector<Step>>;

const Table &table()
{
    static const std::vector<Step> purchase{
        checkDate,          readIntangibleMarks, setDocumentNumber,      changeBaseCosts,
        addProductsToStock, checkProductDocs,    changeContragentBalance};
    static const Table table{
        // Money documents.
        {DocType::MoneyFromContragent,
         {checkDate, setDocumentNumber, plusMoneyToAccount, changeContragentBalance, checkProductDocs}},
        {DocType::MoneyToContragent,
         {checkDate, checkAccountBalance, setDocumentNumber, minusMoneyFromAccount, changeContragentBalance,
          checkProductDocs}},
        {DocType::MoneyToExpend, {checkDate, checkAccountBalance, setDocumentNumber, minusMoneyFromAccount}},
        {DocType::MoneyFromEmployee,
         {checkDate, setDocumentNumber, plusMoneyToAccount, changeEmployeeBalance}},
        {DocType::MoneyToEmployee,
         {checkDate, checkAccountBalance, setDocumentNumber, minusMoneyFromAccount, changeEmployeeBalance}},
        {DocType::InnerTransaction,
         {checkDate, checkAccountBalance, setDocumentNumber, minusMoneyFromAccount, plusMoneyToAccount}},
        {DocType::MoneyAdd, {checkDate, setDocumentNumber, plusMoneyToAccount}},
        // Product documents.
        {DocType::BuyProduct, purchase},
        {DocType::SellProduct,
         {checkDate, readIntangibleMarks, setDocumentNumber, checkStockAmount, deleteProductsFromStock,
          checkProductDocs, changeContragentBalance}},
        {DocType::SellIntangibles,
         {checkDate, readIntangibleMarks, setDocumentNumber, checkProductDocs, changeContragentBalance}},
        {DocType::MoveProduct,
         {checkDate, readIntangibleMarks, setDocumentNumber, checkStockAmount, deleteProductsFromStock,
          addProductsToStock}},
        {DocType::AddProduct, {checkDate, readIntangibleMarks, setDocumentNumber, addProductsToStock}},
        {DocType::DeleteProduct,
         {checkDate, readIntangibleMarks, setDocumentNumber, checkStockAmount, deleteProductsFromStock}},
        {DocType::Return, purchase},
        // Fixed-asset documents.
        {DocType::BuyProperty, {checkDate, setDocumentNumber, checkProductDocs, changeContragentBalance}},
        {DocType::SellProperty, {checkDate, setDocumentNumber, checkProductDocs, changeContragentBalance}},
        {DocType::AddProperty, {checkDate, setDocumentNumber}},
        {DocType::DeleteProperty, {checkDate, setDocumentNumber}},
    };
    return table;
}

} // namespace

std::vector<Step> stepsFor(DocType kind)
{
    const auto found = table().find(kind.kind());
    return found == table().end() ? std::vector<Step>{} : found->second;
}

} // namespace PostingSequences
