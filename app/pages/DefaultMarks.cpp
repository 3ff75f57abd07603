#include "DefaultMarks.h"

#include "CatalogController.h"

#include <Connector.h>
#include <StoreTransaction.h>

#include <QObject>

namespace {

const char *const isDefaultKey = "isDefault";
const char *const isHiddenKey = "isHidden";

} // namespace

DefaultMarks::DefaultMarks(Connector &connector, Write write)
    : m_connector(connector), m_write(std::move(write))
{
    if (!m_write)
        m_write = [this](QObject &record) { return writeMarks(record); };
}

// The marks alone: the page's copy of the other columns (a posted balance among them) may be
// older than what is stored.
bool DefaultMarks::writeMarks(QObject &record)
{
    CatalogController::Write write;
    write.fields = {QString::fromLatin1(isDefaultKey), QString::fromLatin1(isHiddenKey)};
    return CatalogController::store(m_connector, record, write, m_refusal);
}

DefaultMarks::Marks DefaultMarks::marksOf(QObject &record)
{
    return {&record, record.property(isDefaultKey).toBool(), record.property(isHiddenKey).toBool()};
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
        if (!m_write(*marks.record))
            return false;
    }
    return transaction.commit();
}

bool DefaultMarks::setHidden(QObject &record, bool hidden)
{
    const QList<Marks> before{marksOf(record)};
    record.setProperty(isHiddenKey, hidden);
    if (hidden)
        record.setProperty(isDefaultKey, false);
    return writeAll(before);
}

bool DefaultMarks::setDefault(const QList<QObject *> &records, QObject &record, bool isDefault)
{
    QList<Marks> before{marksOf(record)};
    record.setProperty(isDefaultKey, isDefault);
    if (isDefault) {
        record.setProperty(isHiddenKey, false);
        for (QObject *other : records) {
            if (other == &record)
                continue;
            before.append(marksOf(*other));
            other->setProperty(isDefaultKey, false);
        }
    }
    return writeAll(before);
}
