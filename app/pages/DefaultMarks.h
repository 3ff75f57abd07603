#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Connector;
class QObject;

// The default and hidden check boxes of a catalog whose records carry "isDefault" and
// "isHidden" (accounts, warehouses), each stored at once. At most one record is the default
// and a hidden one never is: marking the default shows the record and clears the mark of every
// other one, all in one transaction. Each record is written through the catalogs' own write
// (CatalogController::store: a record deleted elsewhere is refused), only in the marks this
// change sets on it: the page's copy of the others may be older than what is stored. When any
// write fails nothing is stored and every mark on screen is put back as it was. Posts nothing.
class DefaultMarks
{
public:
    // Stores one record inside the marks' transaction; true when stored.
    using Write = std::function<bool(QObject &record)>;

    // `write` replaces the catalogs' own write of the marks (which writes only the marks set).
    explicit DefaultMarks(Connector &connector, Write write = {});
    DefaultMarks(const DefaultMarks &) = delete;
    DefaultMarks &operator=(const DefaultMarks &) = delete;

    // True when stored. Hiding the default record also clears its default mark.
    bool setHidden(QObject &record, bool hidden);
    // True when stored. `records` are the page's (the other ones are cleared when `record`
    // becomes the default); clearing the mark writes `record` alone.
    bool setDefault(const QList<QObject *> &records, QObject &record, bool isDefault);
    template <class Record> bool setDefault(const QList<Record *> &records, QObject &record, bool isDefault)
    {
        return setDefault(QList<QObject *>(records.begin(), records.end()), record, isDefault);
    }
    // Why the default write last refused a record; "" when it did not or said nothing.
    const QString &refusal() const { return m_refusal; }

private:
    // A record's marks before the change, and the marks the change sets on it.
    struct Marks
    {
        QObject *record;
        bool isDefault;
        bool isHidden;
        QStringList written;
    };
    static Marks marksOf(QObject &record, const QStringList &written);
    bool writeMarks(const Marks &marks);
    bool writeAll(const QList<Marks> &before);

    Connector &m_connector;
    Write m_write;
    QString m_refusal;
};
