#include "BaseCostStep.h"

#include "PostingRun.h"
#include "PostingTexts.h"
#include "ProductDocument.h"
#include "StockRow.h"

using PostingTexts::tr;

namespace {

// The shipment factor and each row's share are kept to 9 places.
constexpr DecimalHandler shareHandler(DecimalHandler::Mode::Bankers, 9);

} // namespace

Decimal BaseCostStep::shareOf(const Decimal &shipment, const Decimal &bearingSum)
{
    if (!(shipment > Decimal()) || !(bearingSum > Decimal()))
        return Decimal();
    return (shipment / bearingSum).rounded(shareHandler);
}

Decimal BaseCostStep::withShipment(const Decimal &sum, const Decimal &factor)
{
    return (sum + (sum * factor).rounded(shareHandler)).rounded(DecimalHandler::money());
}

std::optional<Decimal> BaseCostStep::average(const Decimal &heldValue, const Decimal &held,
                                             const Decimal &paid, const Decimal &amount)
{
    const DecimalHandler money = DecimalHandler::money();
    const Decimal newAmount = (amount + held).rounded(money);
    if (newAmount.isZero())
        return std::nullopt;
    return ((paid + heldValue).rounded(money) / newAmount).rounded(money);
}

Decimal BaseCostStep::shipmentFactor(const PostingRun &run, const ProductDocument &document)
{
    if (document.shipment() <= 0)
        return Decimal();
    Decimal total;
    for (const ProductDocumentRow *row : document.rows()) {
        if (row->includeShipment())
            total = (total + row->innerPriceCostSum()).rounded(row->decimalHandler());
    }
    if (!(total > Decimal()))
        return Decimal();
    const Decimal factor = shareOf(document.innerShipment(), total);
    run.inputs().printLine(PostingTexts::number(factor.toDouble()));
    return factor;
}

bool BaseCostStep::changeBaseCosts(PostingRun &run)
{
    const ProductDocument &document = run.product();
    const Decimal factor = shipmentFactor(run, document);
    for (ProductDocumentRow *row : document.rows()) {
        const qint64 productID = row->product()->id();
        std::unique_ptr<Product> product =
            run.readTarget<Product>(productID, tr("Failed to change product's base cost\n"));
        if (!product)
            return false;
        const DecimalHandler &money = product->decimalHandler();
        Decimal cost = row->innerPriceCostSum();
        if (factor > Decimal() && row->includeShipment()) {
            cost = withShipment(cost, factor);
            run.inputs().printLine(PostingTexts::number(cost.toDouble()));
        }
        Decimal stockValue;
        Decimal stockAmount;
        for (const auto &level : run.store().query<StockRow>("WHERE product_id=?", {productID})) {
            const Decimal held = level->innerAmount() + level->innerAmountReserved();
            stockValue = (stockValue + (held * product->innerBaseCost()).rounded(money)).rounded(money);
            stockAmount = (stockAmount + held).rounded(money);
        }
        // Nothing held and nothing coming in: the average has no value, the old cost stays.
        const std::optional<Decimal> averaged = average(stockValue, stockAmount, cost, row->innerAmount());
        if (!averaged)
            continue;
        product->setInnerBaseCost(*averaged);
        if (!run.store().update(*product))
            return run.fail(tr("Failed to change product's base cost\n"));
        row->product()->setInnerBaseCost(product->innerBaseCost());
    }
    return true;
}
