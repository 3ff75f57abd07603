#pragma once

#include <QCoreApplication>
#include <QString>

class Connector;
class Product;

// Whether a product may take the intangible mark. The lists of the documents that move stock
// leave a marked product out and posting refuses it there, so a product that holds stock, or
// stands in a document of such a kind (draft or confirmed), is not marked: its stock would have
// no document to leave by, its draft none to be confirmed by.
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
