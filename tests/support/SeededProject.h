#pragma once

#include "Connector.h"
#include "MoneyDocument.h"
#include "ProductDocument.h"
#include "ProductDocumentRow.h"
#include "ProjectSeed.h"
#include "PropertyDocument.h"
#include "TestEnvironment.h"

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
};

// A new project as the chooser makes it (every table, the 13 currencies, the parameters
// row), in a fresh folder, on a connector of its own. Header-only: include it from the test
// binaries that link the document layer.
class SeededProject : public testing::Test
{
protected:
    void SetUp() override
    {
        m_path = TestEnvironment::freshFolder() + QStringLiteral("/project.pdb");
        ASSERT_TRUE(m_connector.createDBWithPath(m_path));
        const ProjectSeed::DocumentRecordClasses documents{
            &ProductDocument::staticMetaObject, &MoneyDocument::staticMetaObject,
            &ProductDocumentRow::staticMetaObject, &PropertyDocument::staticMetaObject};
        ASSERT_TRUE(ProjectSeed::seedNewProject(m_connector, documents));
    }
    void TearDown() override { m_connector.close(); }

    QString m_path;
    RefusingConnector m_connector;
};
