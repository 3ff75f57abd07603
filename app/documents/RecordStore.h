#pragma once

#include <Connector.h>

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

// The storage calls of posting and month closing, over the project's connector: typed reads,
// writes judged by their result (1 is stored). Writes are guarded by a StoreTransaction
// over connector().
class RecordStore
{
public:
    explicit RecordStore(Connector &connector) : m_connector(connector) {}

    Connector &connector() const { return m_connector; }

    template <class T> std::unique_ptr<T> read(qint64 id) const { return m_connector.template get<T>(id); }

    template <class T>
    std::vector<std::unique_ptr<T>> query(const QString &tail = QString(),
                                          const QVariantList &parameters = {}) const
    {
        return m_connector.template freeSQL<T>(tail.isEmpty() ? std::nullopt : std::optional<QString>(tail),
                                               parameters);
    }

    // As query, each record filled from its own row only (no related records loaded).
    template <class T>
    std::vector<std::unique_ptr<T>> queryRowsOnly(const QString &tail,
                                                  const QVariantList &parameters = {}) const
    {
        return m_connector.template freeSQLRowsOnly<T>(tail, parameters);
    }

    bool insert(QObject &record) const;
    bool update(QObject &record) const;
    bool remove(QObject &record) const;
    // Writes only the named properties of a stored record.
    bool updateFields(QObject &record, const QStringList &properties) const;

private:
    Connector &m_connector;
};
