#pragma once

#include "TestPrinting.h"

#include <Connector.h>
#include <ScriptedAlertPresenter.h>
#include <ScriptedShell.h>
#include <Subscription.h>

#include <QAbstractItemModelTester>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class ContragentModel;
class ContragentView;
class ContragentViewController;

// A connector that writes each write-side call into a log ("BEGIN", "insert Contragent",
// "freeSQL Manager", ...) and can refuse the next insert or update.
class RecordingConnector : public Connector
{
public:
    bool execService(const QString &text) override;
    int insert(QObject &record, const QString &name = QString()) override;
    int update(QObject &record, const QString &name = QString()) override;
    int updateFields(QObject &record, const QStringList &properties) override;
    Records freeSQL(const QMetaObject &recordClass, const std::optional<QString> &sql = std::nullopt,
                    const QVariantList &params = {}, bool absoluteFree = false) override;

    QStringList log;
    bool refuseWrites = false;
};

// A fresh project file with the counterparty tables on a recording connector, the shell over
// it, and the catalog's page and controller under the model tester.
class ContragentProject : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    qint64 addGroup(const QString &name, qint64 parentID = 0);
    qint64 addContragent(const QString &name, qint64 parentID = 0, qint64 parentContragentID = 0,
                         double balance = 0, qint64 managerID = 0);
    qint64 addManager(const QString &name);
    // The outline's rows, depth first, each indented by two blanks per level.
    QStringList outlineRows() const;
    ContragentModel *node(const QString &name) const;
    // Double-clicks the row of that node in the page's outline.
    void doubleClickRow(const QString &name);
    // The stored counterparty or group with that id.
    template <class T> std::unique_ptr<T> stored(qint64 id) { return m_connector.get<T>(id); }
    template <class T> qsizetype countOf()
    {
        return static_cast<qsizetype>(m_connector.Connector::freeSQL(T::staticMetaObject).size());
    }

    QString m_path;
    RecordingConnector m_connector;
    ScriptedAlertPresenter m_alerts;
    std::unique_ptr<ScriptedShell> m_shell;
    ContragentView *m_view = nullptr;
    ContragentViewController *m_controller = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    QStringList m_notifications;
    Subscription m_changed;
};
