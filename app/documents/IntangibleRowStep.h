#pragma once

#include <QString>

class PostingRun;
class Product;

// The intangible mark of every row's product as stored now, read inside the posting's
// transaction: the product list beside the form, or another process, may have set it since the
// rows were entered. A document that moves stock never holds an intangible product: the
// purchase, addition, return, move and write-off lists leave such products out, and a sale of
// goods, whose list offers them, sends them to the sale of intangibles.
class IntangibleRowStep
{
public:
    // Puts the stored mark into each row's product; refuses, naming the rows, a product marked
    // intangible in a kind whose list takes goods only. A sale of goods is judged with its stock
    // (`saleRefusal`), so both are said at once.
    static bool readMarks(PostingRun &run);
    // Why a sale of goods cannot hold `product`, as a line; "" for goods.
    static QString saleRefusal(const Product &product);
};
