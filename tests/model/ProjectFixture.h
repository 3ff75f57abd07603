#pragma once

#include "TestPrinting.h"

#include "Connector.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

// A connector of its own over a fresh, empty project file in a temporary folder, reading the
// application's own mapping lists from the bundle.
class ProjectFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the table of each record class; fails the test when one cannot be made.
    void createTables(const QList<const QMetaObject *> &recordClasses);
    // The column names of a table, in order.
    QStringList columnsOf(const QString &table);
    // Column 0 of the first row of a statement, or invalid.
    QVariant scalar(const QString &sql);

    QString m_path;
    Connector m_connector;
};
