#include "Formatting.h"
#include "MoneyDocument.h"
#include "ProductDocument.h"
#include "Property.h"
#include "PropertyDocument.h"
#include "SeededProject.h"
#include "StockHistory.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace {

// A record made now, where its table keeps it and which columns hold "now" as whole seconds.
struct NewRecord
{
    const char *table;
    QStringList columns;
    std::function<std::unique_ptr<QObject>()> make;
};

template <class Record> std::unique_ptr<QObject> made()
{
    return std::make_unique<Record>();
}

const NewRecord newRecords[] = {
    {"money_doc", {QStringLiteral("date")}, made<MoneyDocument>},
    {"product_doc", {QStringLiteral("date"), QStringLiteral("pay_to_date")}, made<ProductDocument>},
    {"property_doc", {QStringLiteral("date"), QStringLiteral("pay_to_date")}, made<PropertyDocument>},
    {"property", {QStringLiteral("date")}, made<Property>},
};

using NewRecordTime = SeededProject;

} // namespace

// A record made now stores the instant it was made as whole seconds, an integer column as
// ever, and shows the user's own day and time of that instant.
TEST_F(NewRecordTime, StoresAndShowsTheMomentItWasMade)
{
    for (const NewRecord &kind : newRecords) {
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        std::unique_ptr<QObject> record = kind.make();
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        ASSERT_EQ(m_connector.insert(*record), 1) << kind.table;
        for (const QString &column : kind.columns) {
            QString type;
            qint64 seconds = 0;
            m_connector.selectRows(QStringLiteral("SELECT typeof(%1), %1 FROM %2 WHERE id=?")
                                       .arg(column, QString::fromLatin1(kind.table)),
                                   {record->property("id")}, [&](const SqlRow &row) {
                                       type = row.text(0);
                                       seconds = row.integer(1);
                                   });
            EXPECT_EQ(type, QStringLiteral("integer")) << kind.table << " " << column.toStdString();
            EXPECT_GE(seconds, before) << kind.table << " " << column.toStdString();
            EXPECT_LE(seconds, after) << kind.table << " " << column.toStdString();
        }
        const QDateTime shown = record->property("innerDate").toDateTime();
        const QDateTime local = QDateTime::fromSecsSinceEpoch(shown.toSecsSinceEpoch()).toLocalTime();
        EXPECT_EQ(Formatting::shortDateTimeText(shown), Formatting::shortDateTimeText(local)) << kind.table;
        EXPECT_EQ(Formatting::shortDateText(shown), Formatting::shortDateText(local)) << kind.table;
    }
}

// A stock copy made now is dated now, like the other records.
TEST(NewRecordTimeOfStockCopies, AreDatedNow)
{
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const StockHistory copy;
    EXPECT_GE(copy.date(), before);
    EXPECT_LE(copy.date(), QDateTime::currentSecsSinceEpoch());
}
