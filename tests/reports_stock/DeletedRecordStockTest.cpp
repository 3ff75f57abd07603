#include "StockFixture.h"

#include "StockOnDate.h"
#include "StockReportTable.h"

#include <QStringList>

#include <sqlite3.h>

#include <algorithm>

namespace {

class DeletedRecordStock : public StockFixture
{
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        addCatalog();
        postMonths();
    }

    // Every product line and the TOTAL line of the report at the instant, as
    // "name cost|warehouse=amount/value|...", the warehouses and the lines sorted: a deleted record
    // is named by its number, so it stands elsewhere in the report's order.
    QStringList shown(const QDateTime &instant)
    {
        const auto table =
            StockReportTable::build(StockOnDate(connector).prepareReportData(instant, {}), instant);
        QStringList lines;
        for (const ReportStockRow *row : table->reportRows()) {
            if (row->kind() != ReportRow::Kind::Item && row->kind() != ReportRow::Kind::Total)
                continue;
            QStringList cells;
            for (qsizetype column = 0; column < table->warehouseCount(); ++column) {
                const StockData data = table->stockData(*row, column);
                cells.append(data.name + "=" + data.amount.toString() + "/" + data.sum.toString());
            }
            cells.sort();
            lines.append(row->name() + " " + row->cost().toString() + "|" + cells.join('|'));
        }
        lines.sort();
        return lines;
    }

    // Before and after a month closing's snapshot, and long after the last document.
    static QList<QDateTime> instants()
    {
        return {at(2026, 1, 20, 12, 0, 1), at(2026, 1, 31, 23, 59, 59), at(2026, 2, 1, 0),
                at(2026, 2, 1, 0, 0, 1),   at(2026, 2, 14, 13),         at(2026, 4, 1)};
    }
};

} // namespace

// Another program deletes the warehouse Annex and the products Hammer (its last document a return)
// and Saw (a purchase), with SQL of its own; then this one stores a new warehouse and product. At
// every instant the report shows what it showed before: the same quantities and values, the
// deleted records named by their numbers, each deleted product at the cost it had; the new records
// hold nothing, since they take no number the stock names.
TEST_F(DeletedRecordStock, StockOfRecordsDeletedElsewhereStaysInTheReport)
{
    const auto named = [this](QStringList lines) {
        for (QString &line : lines) {
            line.replace("Annex=", QString("deleted warehouse #%1=").arg(annex));
            for (const auto &[name, id] :
                 {std::pair{QString("Hammer "), hammer}, std::pair{QString("Saw "), saw}}) {
                if (line.startsWith(name))
                    line.replace(0, name.size(), QString("deleted product #%1 ").arg(id));
            }
            QStringList cells = line.split('|');
            const QString first = cells.takeFirst();
            cells.sort();
            line = (QStringList{first} + cells).join('|');
        }
        lines.sort();
        return lines;
    };
    QList<QStringList> before;
    for (const QDateTime &instant : instants())
        before.append(named(shown(instant)));
    ASSERT_TRUE(before.last().contains(
        QString("deleted product #%1 10|Main=7/70|deleted warehouse #%2=2/20").arg(hammer).arg(annex)))
        << before.last().join('\n').toStdString();

    Connector other;
    ASSERT_TRUE(other.checkDB(QString::fromUtf8(sqlite3_db_filename(connector.getDB(), "main"))));
    for (const QString &sql : {QString("DELETE FROM stock WHERE id=%1").arg(annex),
                               QString("DELETE FROM product WHERE id IN (%1,%2)").arg(hammer).arg(saw)})
        ASSERT_TRUE(other.execService(sql));
    for (qsizetype i = 0; i < instants().size(); ++i) {
        SCOPED_TRACE(instants().at(i).toString(Qt::ISODate).toStdString());
        EXPECT_EQ(shown(instants().at(i)).join('\n').toStdString(), before.at(i).join('\n').toStdString());
    }

    const qint64 newStore = addStock("New Store");
    const qint64 drill = addProduct("Drill", 0, 40);
    EXPECT_GT(newStore, annex);
    EXPECT_GT(drill, saw);
    for (qsizetype i = 0; i < instants().size(); ++i) {
        SCOPED_TRACE(instants().at(i).toString(Qt::ISODate).toStdString());
        EXPECT_EQ(shown(instants().at(i)).join('\n').toStdString(), before.at(i).join('\n').toStdString());
    }
}
