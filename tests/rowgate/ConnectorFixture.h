#pragma once

#include "OwnDefaultsFile.h"
#include "TestPrinting.h"

#include "Connector.h"

#include <QStringList>

#include <gtest/gtest.h>

// A connector of its own over a fresh project file, the tests' mapping lists (":/tests")
// and isolated settings. Statements SQLite runs are recorded for tests that check texts.
class ConnectorFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates <folder>/project.pdb with the test tables and the parameters row.
    void openProject();
    void recordStatements();
    void exec(const QString &sql);
    // Column 0 of the first row, or invalid.
    QVariant scalar(const QString &sql);
    QString path(const QString &fileName) const;

    const OwnDefaultsFile m_defaults;
    QString m_folder;
    Connector m_connector;
    QStringList m_statements;
};
