#include "PostingSequences.h"

#include "AccountSteps.h"
#include "BalanceSteps.h"
#include "BaseCostStep.h"
#include "DateCheckStep.h"
#include "DebtSettlementStep.h"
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

using Table = std::map<DocType::Kind, std::vector<Step>>;

const Table &moneyTable()
{
    static const Table table{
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
    };
    return table;
}

const Table &productTable()
{
    static const std::vector<Step> purchase{checkDate,          setDocumentNumber, changeBaseCosts,
                                            addProductsToStock, checkProductDocs,  changeContragentBalance};
    static const Table table{
        {DocType::BuyProduct, purchase},
        {DocType::SellProduct,
         {checkDate, setDocumentNumber, checkStockAmount, deleteProductsFromStock, checkProductDocs,
          changeContragentBalance}},
        {DocType::SellIntangibles, {checkDate, setDocumentNumber, checkProductDocs, changeContragentBalance}},
        {DocType::MoveProduct,
         {checkDate, setDocumentNumber, checkStockAmount, deleteProductsFromStock, addProductsToStock}},
        {DocType::AddProduct, {checkDate, setDocumentNumber, addProductsToStock}},
        {DocType::DeleteProduct, {checkDate, setDocumentNumber, checkStockAmount, deleteProductsFromStock}},
        {DocType::Return, purchase},
    };
    return table;
}

const Table &propertyTable()
{
    static const Table table{
        {DocType::BuyProperty, {checkDate, setDocumentNumber, checkProductDocs, changeContragentBalance}},
        {DocType::SellProperty, {checkDate, setDocumentNumber, checkProductDocs, changeContragentBalance}},
        {DocType::AddProperty, {checkDate, setDocumentNumber}},
        {DocType::DeleteProperty, {checkDate, setDocumentNumber}},
    };
    return table;
}

const Table *tableOf(PostingFamily family)
{
    switch (family) {
    case PostingFamily::Money:
        return &moneyTable();
    case PostingFamily::Product:
        return &productTable();
    case PostingFamily::Property:
        return &propertyTable();
    case PostingFamily::None:
        break;
    }
    return nullptr;
}

} // namespace

std::vector<Step> stepsFor(PostingFamily family, DocType kind)
{
    const Table *table = tableOf(family);
    if (!table)
        return {};
    const auto found = table->find(kind.kind());
    return found == table->end() ? std::vector<Step>{} : found->second;
}

bool posts(PostingFamily family, DocType kind)
{
    return !stepsFor(family, kind).empty();
}

} // namespace PostingSequences
