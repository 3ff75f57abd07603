#pragma once

#include "ShellActions.h"

#include <Seam.h>

#include <QStringList>

class Connector;

// A shell for page tests: records each request as a line of text ("openDocWithID 7 Money",
// "setStateString Saved", ...) over the connector it is given. Installs itself while it lives.
class ScriptedShell : public ShellActions
{
public:
    explicit ScriptedShell(Connector &connector, QWidget *mainWindow = nullptr);

    const QStringList &requests() const { return m_requests; }

    Connector &connector() override { return m_connector; }
    QWidget *mainWindow() override { return m_mainWindow; }
    void openDocWithID(qint64 documentId, DocType::Family type) override;
    void addContragentReportWithContragent(QObject *contragent, const QDateTime &start,
                                           const QDateTime &finish) override;
    void setStateString(const QString &text) override;
    void showDefaults(QObject *sender = nullptr) override;
    void checkDefaultCurrency() override;
    void clearMainWindow() override;
    void showProjectChooser(QObject *sender = nullptr) override;

private:
    Seam::InstalledWhileAlive<ShellActions> m_installation;
    Connector &m_connector;
    QWidget *m_mainWindow;
    QStringList m_requests;
};
