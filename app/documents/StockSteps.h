#pragma once

#include <QtGlobal>

#include <memory>

class PostingRun;
class StockRow;

// The product documents' warehouse steps: enough stock on the source warehouse for every row,
// the row amounts off the source warehouse, and onto the target warehouse. Stock levels are
// looked up afresh for every row. Every row moves: the stock report and the month's snapshot
// count every row of these documents, and the warehouse holds what they count. A product marked
// intangible never comes this far (`IntangibleRowStep` refuses it first).
class StockSteps
{
public:
    static bool checkStockAmount(PostingRun &run);
    static bool deleteProductsFromStock(PostingRun &run);
    static bool addProductsToStock(PostingRun &run);

private:
    static std::unique_ptr<StockRow> level(const PostingRun &run, qint64 stockID, qint64 productID);
};
