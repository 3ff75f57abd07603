#include "StockSteps.h"

#include "PostingRun.h"
#include "PostingTexts.h"
#include "ProductDocument.h"
#include "StockRow.h"

using PostingTexts::tr;

std::unique_ptr<StockRow> StockSteps::level(const PostingRun &run, qint64 stockID, qint64 productID)
{
    auto levels = run.store().query<StockRow>("WHERE stock_id=? AND product_id=?", {stockID, productID});
    return levels.empty() ? nullptr : std::move(levels.front());
}

bool StockSteps::checkStockAmount(PostingRun &run)
{
    const ProductDocument &document = run.product();
    const QString warehouse = document.stockFromName();
    bool covered = true;
    for (const ProductDocumentRow *row : document.rows()) {
        const Product &product = *row->product();
        const std::unique_ptr<StockRow> stock = level(run, document.stockFromID(), product.id());
        if (!stock) {
            covered = false;
            run.append(tr("We have not '") + product.name() + tr("' on WH: '") + warehouse + "'\n");
        } else if (row->amount() > stock->amount()) {
            covered = false;
            run.append(tr("We have not enough '") + product.name() + tr("' on WH: '") + warehouse +
                       tr("'. Need: ") + PostingTexts::number(row->amount()) + tr(" Have: ") +
                       PostingTexts::number(stock->amount()) + tr(" Reserv: ") +
                       PostingTexts::number(stock->amountReserved()) + "\n");
        }
    }
    return covered;
}

bool StockSteps::deleteProductsFromStock(PostingRun &run)
{
    const ProductDocument &document = run.product();
    const QString failure = tr("Failed to delete products from WH.\n");
    if (document.stockFromID() == 0)
        return run.fail(failure);
    for (const ProductDocumentRow *row : document.rows()) {
        const std::unique_ptr<StockRow> stock = level(run, document.stockFromID(), row->product()->id());
        if (!stock || row->amount() > stock->amount())
            return run.fail(failure);
        stock->setAmount(stock->amount() - row->amount());
        const bool written = stock->amount() == 0 ? run.store().remove(*stock) : run.store().update(*stock);
        if (!written)
            return run.fail(failure);
    }
    return true;
}

bool StockSteps::addProductsToStock(PostingRun &run)
{
    const ProductDocument &document = run.product();
    const QString failure = tr("Failed to add products to WH.\n");
    if (document.stockToID() == 0)
        return run.fail(failure);
    for (const ProductDocumentRow *row : document.rows()) {
        std::unique_ptr<StockRow> stock = level(run, document.stockToID(), row->product()->id());
        bool written = false;
        if (!stock) {
            StockRow added;
            added.setStockID(document.stockToID());
            added.setProductID(row->product()->id());
            added.setAmount(row->amount());
            written = run.store().insert(added);
        } else {
            stock->setAmount(stock->amount() + row->amount());
            written = run.store().update(*stock);
        }
        if (!written)
            return run.fail(failure);
    }
    return true;
}
