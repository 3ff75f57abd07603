#pragma once

#include <Connector.h>

#include <QString>

#include <functional>

// Another process of the program on the same project file: a connection of its own whose
// every change is committed at once, under the nose of the connection a test drives.
class OtherProcess
{
public:
    explicit OtherProcess(const QString &path)
    {
        m_opened = m_connector.checkDB(path);
        m_connector.setBusyTimeout(50);
    }
    ~OtherProcess() { m_connector.close(); }
    OtherProcess(const OtherProcess &) = delete;
    OtherProcess &operator=(const OtherProcess &) = delete;

    bool isOpen() const { return m_opened; }
    Connector &connector() { return m_connector; }

    // Reads the stored record, changes it and stores it whole; false when a step failed.
    template <class Record> bool change(qint64 id, const std::function<void(Record &)> &change)
    {
        std::unique_ptr<Record> record = m_connector.get<Record>(id);
        if (!record)
            return false;
        change(*record);
        return m_connector.update(*record) == 1;
    }
    template <class Record> bool remove(qint64 id)
    {
        std::unique_ptr<Record> record = m_connector.get<Record>(id);
        return record && m_connector.deleteRecord(*record) == 1;
    }

private:
    Connector m_connector;
    bool m_opened = false;
};
