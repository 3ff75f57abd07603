#pragma once

#include <QCoreApplication>
#include <QString>

class Connector;
class Product;

// Whether a product may take the intangible mark. Posting moves stock for every row of a
// document that moves stock, whatever the mark, as the stock report and the month's snapshot
// count them; the mark only decides which lists offer the product. So a product that holds
// stock, or stands in a document of such a kind (draft or confirmed), is not marked: the lists
// would then offer a product they cannot account for.
class IntangibleMark
{
    Q_DECLARE_TR_FUNCTIONS(IntangibleMark)

public:
    // "" when `product` may be stored as it is; otherwise why not, in words. Only setting the
    // mark is judged: `stored` is the row as stored now (nullptr for a new product, which has
    // nothing yet), and a mark already stored, or taken off, passes. Asked inside the write's
    // transaction; a read that fails refuses with its cause.
    static QString refusal(Connector &connector, const Product &product, const Product *stored);

private:
    static QString stockRefusal(Connector &connector, const Product &product);
    static QString documentRefusal(Connector &connector, const Product &product);
};
