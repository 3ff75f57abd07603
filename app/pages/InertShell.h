#pragma once

#include "ShellActions.h"

// The shell `ShellActions::current()` answers with while no application delegate or test shell
// is installed: the shared connector, no main window, and requests that do nothing.
class InertShell : public ShellActions
{
public:
    Connector &connector() override;
    QWidget *mainWindow() override { return nullptr; }
    void openDocWithID(qint64, DocType::Family) override {}
    void addContragentReportWithContragent(QObject *, const QDateTime &, const QDateTime &) override {}
    void setStateString(const QString &) override {}
    void showDefaults(QObject * = nullptr) override {}
    void checkDefaultCurrency() override {}
    void clearMainWindow() override {}
    void showProjectChooser(QObject * = nullptr) override {}
};
