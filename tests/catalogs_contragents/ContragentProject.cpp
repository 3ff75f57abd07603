#include "ContragentProject.h"
#include "TestProject.h"

#include <CatalogOutline.h>
#include <Constants.h>
#include <Contragent.h>
#include <ContragentGroup.h>
#include <ContragentView.h>
#include <ContragentViewController.h>
#include <Function.h>
#include <Manager.h>
#include <NotificationCenter.h>
#include <Params.h>
#include <RecordTreeItemModel.h>

#include <QTest>

bool RecordingConnector::execService(const QString &text)
{
    log << text;
    return Connector::execService(text);
}

int RecordingConnector::insert(QObject &record, const QString &name)
{
    log << QStringLiteral("insert ") + QString::fromLatin1(record.metaObject()->className());
    return refuseWrites ? 0 : Connector::insert(record, name);
}

int RecordingConnector::update(QObject &record, const QString &name)
{
    log << QStringLiteral("update ") + QString::fromLatin1(record.metaObject()->className());
    return refuseWrites ? 0 : Connector::update(record, name);
}

int RecordingConnector::updateFields(QObject &record, const QStringList &properties)
{
    log << QStringLiteral("update ") + QString::fromLatin1(record.metaObject()->className()) +
               QLatin1Char(' ') + properties.join(QLatin1Char(','));
    return refuseWrites ? 0 : Connector::updateFields(record, properties);
}

Connector::Records RecordingConnector::freeSQL(const QMetaObject &recordClass,
                                               const std::optional<QString> &sql, const QVariantList &params,
                                               bool absoluteFree)
{
    log << QStringLiteral("freeSQL ") + QString::fromLatin1(recordClass.className());
    return Connector::freeSQL(recordClass, sql, params, absoluteFree);
}

void ContragentProject::SetUp()
{
    m_path = TestProject::freshPath();
    ASSERT_TRUE(m_connector.createDBWithPath(m_path));
    ASSERT_TRUE(TestProject::createTables(
        m_connector, {&ContragentGroup::staticMetaObject, &Contragent::staticMetaObject,
                      &Manager::staticMetaObject, &Function::staticMetaObject, &Params::staticMetaObject}));
    Params params;
    params.setMaxDeferment(45);
    ASSERT_EQ(m_connector.insert(params), 1);
    m_shell = std::make_unique<ScriptedShell>(m_connector);
    m_view = new ContragentView;
    m_view->resize(900, 500);
    m_controller = new ContragentViewController(m_view);
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_view->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    m_changed = NotificationCenter::defaultCenter().observe(
        ContragentChangedNotification, [this](const Notification &) {
            m_notifications << ContragentChangedNotification;
            m_connector.log << ContragentChangedNotification;
        });
}

void ContragentProject::TearDown()
{
    m_tester.reset();
    delete m_controller;
    delete m_view;
    m_shell.reset();
    m_connector.close();
}

qint64 ContragentProject::addGroup(const QString &name, qint64 parentID)
{
    ContragentGroup group;
    group.setName(name);
    group.setParentID(parentID);
    EXPECT_EQ(m_connector.Connector::insert(group), 1);
    return group.id();
}

qint64 ContragentProject::addContragent(const QString &name, qint64 parentID, qint64 parentContragentID,
                                        double balance, qint64 managerID)
{
    Contragent contragent;
    contragent.setName(name);
    contragent.setParentID(parentID);
    contragent.setParentContragentID(parentContragentID);
    contragent.setBalance(balance);
    contragent.setManagerID(managerID);
    EXPECT_EQ(m_connector.Connector::insert(contragent), 1);
    return contragent.id();
}

qint64 ContragentProject::addManager(const QString &name)
{
    Manager manager;
    manager.setName(name);
    EXPECT_EQ(m_connector.Connector::insert(manager), 1);
    return manager.id();
}

QStringList ContragentProject::outlineRows() const
{
    QStringList rows;
    const RecordTreeItemModel *model = m_view->model();
    auto walk = [&](auto &self, const QModelIndex &parent, int depth) -> void {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            rows << QString(depth * 2, QLatin1Char(' ')) + index.data().toString();
            self(self, index, depth + 1);
        }
    };
    walk(walk, {}, 0);
    return rows;
}

ContragentModel *ContragentProject::node(const QString &name) const
{
    for (ContragentModel *candidate : m_controller->tree().all()) {
        if (candidate->name() == name)
            return candidate;
    }
    return nullptr;
}

void ContragentProject::doubleClickRow(const QString &name)
{
    CatalogOutline *outline = m_view->outlineView();
    const QModelIndex index = m_view->model()->indexOf(node(name));
    ASSERT_TRUE(index.isValid()) << name.toStdString();
    outline->scrollTo(index);
    const QPoint centre = outline->visualRect(index).center();
    QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(outline->viewport(), Qt::LeftButton, {}, centre);
}
