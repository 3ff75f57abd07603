#pragma once

#include <DocType.h>

#include <QDateTime>
#include <QString>

class Connector;
class QObject;
class QWidget;

// What pages and project windows ask of the application shell. The application delegate
// implements it and installs itself for its lifetime; tests install a recording one. While
// none is installed, `current()` answers with an inert shell over the shared connector whose
// requests do nothing, so a page made in a test needs no shell.
class ShellActions
{
public:
    virtual ~ShellActions() = default;

    static ShellActions &current();

    // The project's storage connector.
    virtual Connector &connector() = 0;
    // The main window, the parent of sheets; nullptr when there is none.
    virtual QWidget *mainWindow() = 0;
    // Brings the editor of a stored document of that family to the front or opens it.
    virtual void openDocWithID(qint64 documentId, DocType::Family type) = 0;
    // Opens the statement of one counterparty over the period.
    virtual void addContragentReportWithContragent(QObject *contragent, const QDateTime &start,
                                                   const QDateTime &finish) = 0;
    // The main window's status line.
    virtual void setStateString(const QString &text) = 0;
    // The project parameters window.
    virtual void showDefaults(QObject *sender = nullptr) = 0;
    // Goes on with start-up once a project is open: the parameters window for a project
    // without default currency, else the main window.
    virtual void checkDefaultCurrency() = 0;
    // Asks every page of the main window about its edits not stored, as closing the window does;
    // false when the user kept one open. A project is left only after it.
    virtual bool settleOpenPages() { return true; }
    // Closes every page of the main window (a project is being left).
    virtual void clearMainWindow() = 0;
    virtual void showProjectChooser(QObject *sender = nullptr) = 0;
    // The controller of the page that exists once for the kind, made and loaded now if it was
    // not (pages load when first needed); nullptr when there is none.
    virtual QObject *singlePageController(DocType kind)
    {
        Q_UNUSED(kind);
        return nullptr;
    }
};
