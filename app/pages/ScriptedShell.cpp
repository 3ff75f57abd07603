#include "ScriptedShell.h"

#include <QObject>
#include <QVariant>

ScriptedShell::ScriptedShell(Connector &connector, QWidget *mainWindow)
    : m_installation(this), m_connector(connector), m_mainWindow(mainWindow)
{}

void ScriptedShell::openDocWithID(qint64 documentId, DocType::Family type)
{
    m_requests.append(QStringLiteral("openDocWithID %1 %2").arg(documentId).arg(DocType::familyName(type)));
}

void ScriptedShell::addContragentReportWithContragent(QObject *contragent, const QDateTime &start,
                                                      const QDateTime &finish)
{
    m_requests.append(QStringLiteral("addContragentReportWithContragent %1 %2 %3")
                          .arg(contragent ? contragent->property("id").toString() : QString(),
                               start.toString(Qt::ISODate), finish.toString(Qt::ISODate)));
}

void ScriptedShell::setStateString(const QString &text)
{
    m_requests.append(QStringLiteral("setStateString ") + text);
}

void ScriptedShell::showDefaults(QObject *)
{
    m_requests.append(QStringLiteral("showDefaults"));
}

void ScriptedShell::checkDefaultCurrency()
{
    m_requests.append(QStringLiteral("checkDefaultCurrency"));
}

void ScriptedShell::clearMainWindow()
{
    m_requests.append(QStringLiteral("clearMainWindow"));
}

void ScriptedShell::showProjectChooser(QObject *)
{
    m_requests.append(QStringLiteral("showProjectChooser"));
}
