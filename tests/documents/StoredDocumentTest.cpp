#include "StoredDocument.h"
#include "MoneyDocument.h"
#include "PostingFixture.h"
#include "ProductDocument.h"
#include "PropertyDocument.h"
#include "TestPrinting.h"

#include <functional>

namespace {

using StoredDocumentRow = PostingFixture;

// The row an editor keeps after its write is made from the document, not read: it must compare
// alike with the row as stored (values the setters round, a date with milliseconds, texts beyond
// Latin-1), and a later change of the stored row must still show.
TEST_F(StoredDocumentRow, RowOfAWrittenDocumentIsTheRowAReadGives)
{
    const QDateTime date = at(2026, 3, 10).addMSecs(789);
    struct Case
    {
        const char *table;
        std::function<std::unique_ptr<DocumentModel>()> make;
    };
    const Case cases[] = {{"money_doc",
                           [&]() -> std::unique_ptr<DocumentModel> {
                               auto document = moneyDocument(DocType::InnerTransaction, 0.125, date);
                               document->setComment(QStringLiteral("Zoë – 12 € \U0001F600"));
                               document->setExchangeRate(1.234567);
                               document->setConvertedSum(-0.0);
                               document->setLoans(true);
                               return document;
                           }},
                          {"product_doc",
                           [&]() -> std::unique_ptr<DocumentModel> {
                               auto document = productDocument(DocType::SellProduct, date);
                               document->setWithVAT(true);
                               document->setShipment(2.675);
                               document->setLeftToPay(1.005);
                               document->setInnerPayToDate(date.addDays(3));
                               return document;
                           }},
                          {"property_doc", [&]() -> std::unique_ptr<DocumentModel> {
                               auto document = propertyDocument(DocType::BuyProperty, date);
                               document->setDocSum(1e12 + 0.015);
                               return document;
                           }}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        std::unique_ptr<DocumentModel> document = c.make();
        ASSERT_EQ(connector.insert(*document), 1);
        const std::unique_ptr<DocumentModel> known = StoredDocument::rowOf(connector, *document);
        ASSERT_TRUE(known);
        EXPECT_EQ(known->id(), document->id());
        EXPECT_EQ(StoredDocument::refusal(connector, *document, known.get()), QString());

        execSql(QStringLiteral("UPDATE %1 SET comment='elsewhere' WHERE id=%2")
                    .arg(QLatin1String(c.table))
                    .arg(document->id()));
        EXPECT_EQ(StoredDocument::refusal(connector, *document, known.get()),
                  "The document has been changed or replaced elsewhere since it was opened.");
    }
}

// A stored number compares by its column's own type: a whole sum kept in a REAL column and a
// rate an older file kept as text are the values the editor read, not changes made elsewhere.
TEST_F(StoredDocumentRow, NumbersStoredAsWholeOrAsTextAreNoChange)
{
    auto document = moneyDocument(DocType::InnerTransaction, 5, at(2026, 3, 10));
    document->setExchangeRate(1.5);
    ASSERT_EQ(connector.insert(*document), 1);
    execSql(QStringLiteral("UPDATE money_doc SET doc_sum=5, exchange_rate='1.5000' WHERE id=%1")
                .arg(document->id()));
    const std::unique_ptr<DocumentModel> known = StoredDocument::read(connector, *document);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->docSum(), 5.0);
    EXPECT_EQ(StoredDocument::refusal(connector, *document, known.get()), QString());
    const std::unique_ptr<DocumentModel> written = StoredDocument::rowOf(connector, *document);
    EXPECT_EQ(StoredDocument::refusal(connector, *document, written.get()), QString());
}

} // namespace
