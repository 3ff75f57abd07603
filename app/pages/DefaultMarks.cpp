#include "DefaultMarks.h"

#include "CatalogController.h"

#include <Connector.h>
#include <StoreTransaction.h>

#include <QObject>

namespace {

const char *const isDefaultKey = "isDefault";
const char *const isHiddenKey = "isHidden";

const QStringList defaultMark{QString::fromLatin1(isDefaultKey)};
const QStringList hiddenMark{QString::fromLatin1(isHiddenKey)};
const QStringList bothMarks = defaultMark + hiddenMark;

} // namespace

DefaultMarks::DefaultMarks(Connector &connector, Write write)
    : m_connector(connector), m_write(std::move(write))
{}

DefaultMarks::Marks DefaultMarks::marksOf(QObject &record, const QStringList &written)
{
    return {&record, record.property(isDefaultKey).toBool(), record.property(isHiddenKey).toBool(), written};
}

bool DefaultMarks::writeMarks(const Marks &marks)
{
    if (m_write)
        return m_write(*marks.record);
    CatalogController::Write write;
    write.fields = marks.written;
    return CatalogController::store(m_connector, *marks.record, write, m_refusal);
}

// Writes the marked records in one transaction; on failure every mark goes back.
bool DefaultMarks::writeAll(const QList<Marks> &before)
{
    StoreTransaction transaction(m_connector, [&before] {
        for (const Marks &marks : before) {
            marks.record->setProperty(isDefaultKey, marks.isDefault);
            marks.record->setProperty(isHiddenKey, marks.isHidden);
        }
    });
    if (!transaction.isOpen())
        return false;
    for (const Marks &marks : before) {
        if (!writeMarks(marks))
            return false;
    }
    return transaction.commit();
}

bool DefaultMarks::setHidden(QObject &record, bool hidden)
{
    // Hiding clears the default mark too (stored elsewhere since the page read it or not).
    const QList<Marks> before{marksOf(record, hidden ? bothMarks : hiddenMark)};
    record.setProperty(isHiddenKey, hidden);
    if (hidden)
        record.setProperty(isDefaultKey, false);
    return writeAll(before);
}

bool DefaultMarks::setDefault(const QList<QObject *> &records, QObject &record, bool isDefault)
{
    QList<Marks> before{marksOf(record, isDefault ? bothMarks : defaultMark)};
    record.setProperty(isDefaultKey, isDefault);
    if (isDefault) {
        record.setProperty(isHiddenKey, false);
        for (QObject *other : records) {
            if (other == &record)
                continue;
            // The default mark alone: a hidden mark stored elsewhere since the page read it stays.
            before.append(marksOf(*other, defaultMark));
            other->setProperty(isDefaultKey, false);
        }
    }
    return writeAll(before);
}
