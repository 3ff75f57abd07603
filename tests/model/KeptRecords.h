#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// Keeps the records of one test alive, as its tree and model links never own them.
template <class Base = QObject> class KeptRecords
{
public:
    // A new record of the class with the name and id, alive as long as this.
    template <class T> T *make(const char *name, qint64 id)
    {
        auto record = std::make_unique<T>();
        record->setName(QString::fromLatin1(name));
        record->setId(id);
        T *raw = record.get();
        m_owned.push_back(std::move(record));
        return raw;
    }

private:
    std::vector<std::unique_ptr<Base>> m_owned;
};
