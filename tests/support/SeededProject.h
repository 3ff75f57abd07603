#pragma once

#include "Connector.h"
#include "TestEnvironment.h"
#include "TestProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A connector whose writes can be refused record by record, as a full disk or a locked file
// would refuse them: the refused call answers 0 and stores nothing.
class RefusingConnector : public Connector
{
public:
    std::function<bool(const QObject &)> refuse;

    int insert(QObject &record, const QString &name = QString()) override
    {
        return refuse && refuse(record) ? 0 : Connector::insert(record, name);
    }
    int update(QObject &record, const QString &name = QString()) override
    {
        return refuse && refuse(record) ? 0 : Connector::update(record, name);
    }
    int updateFields(QObject &record, const QStringList &properties) override
    {
        return refuse && refuse(record) ? 0 : Connector::updateFields(record, properties);
    }
};

// Stores the record on the connector and checks the write; the record's id.
template <class Record> qint64 stored(Connector &connector, Record &record)
{
    EXPECT_EQ(connector.insert(record), 1);
    return record.id();
}

// A new project as the chooser makes it (every table, the 13 currencies, the parameters
// row), in a fresh folder, on a connector of its own (tests/support links it with
// tarvik_test_project).
class SeededProject : public testing::Test
{
protected:
    void SetUp() override
    {
        m_path = TestProject::freshPath();
        ASSERT_TRUE(TestProject::openSeeded(m_connector, m_path));
    }
    void TearDown() override { m_connector.close(); }

    QString m_path;
    RefusingConnector m_connector;
};
