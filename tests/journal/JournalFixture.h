#pragma once

#include <Connector.h>
#include <DocType.h>
#include <EditorTestSupport.h>
#include <ModelViewController.h>
#include <PeriodClock.h>
#include <ScriptedAlertPresenter.h>
#include <Seam.h>
#include <SectionRegistry.h>
#include <ShellActions.h>
#include <WithLocale.h>

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class DocumentJournalView;
class DocumentJournalViewController;
class DocumentModel;

// Plays the main window for the journal: one tab control holding journals and the editors
// they open (the money, product and fixed-asset editors as their layers register them), each kept
// while its tab is open. Requests to the shell are recorded as lines ("openDocWithID 7 Money").
class JournalShell : public ShellActions, public EditorTabs
{
public:
    explicit JournalShell(Connector &connector);
    ~JournalShell() override;

    Connector &connector() override { return m_connector; }
    QWidget *mainWindow() override { return &tabView; }
    void openDocWithID(qint64 documentId, DocType::Family type) override;
    void addContragentReportWithContragent(QObject *, const QDateTime &, const QDateTime &) override {}
    void setStateString(const QString &) override {}
    void showDefaults(QObject *) override {}
    void checkDefaultCurrency() override {}
    void clearMainWindow() override {}
    void showProjectChooser(QObject *) override {}

    QStringList requests;
    SectionRegistry editors;

private:
    Seam::InstalledWhileAlive<ShellActions> m_installation;
    Connector &m_connector;
};

// A seeded project with a few catalog records, the journal's shell and a clock fixed on
// 15 May 2026 in local time; texts and numbers in the United States locale.
class JournalFixture : public ::testing::Test
{
protected:
    const WithLocale unitedStates{QLocale(QLocale::English, QLocale::UnitedStates)};

    void SetUp() override;
    void TearDown() override;

    static QDateTime at(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

    qint64 addContragent(const QString &name);
    qint64 addStock(const QString &name);
    qint64 addAccount(const QString &name);
    qint64 addEmployee(const QString &name);
    qint64 addProduct(const QString &name);
    qint64 addAsset(const QString &name);

    // Stored documents of the kind, numbered and dated as given (unconfirmed unless asked).
    qint64 money(DocType kind, qint64 number, const QDateTime &date, double sum = 0, bool confirmed = false);
    qint64 products(DocType kind, qint64 number, const QDateTime &date, int rows = 0, bool confirmed = false);
    qint64 property(DocType kind, qint64 number, const QDateTime &date, bool confirmed = false);
    int count(const QMetaObject &recordClass);
    // Deletes a related record as another program would, leaving the documents naming it.
    void removeRow(const char *table, qint64 id);
    // Opens the project file in `other`, as another process of the program would.
    bool openElsewhere(Connector &other) const;

    // A journal of the kind opened in a tab as the main window opens one; its period is set
    // to the given days (from 00:00 of the first to 00:00 after the last) and applied.
    DocumentJournalViewController *openJournal(const QString &types);
    // The journal of all documents over May 2026, applied.
    DocumentJournalViewController *openAll();
    void setPeriod(DocumentJournalViewController *journal, const QDateTime &from, const QDateTime &to);
    // Picks the pop-up entry with the tag and presses Apply.
    static void apply(DocumentJournalViewController *journal, qint64 tag = 0);
    // The listed documents' numbers, in row order.
    static QList<qint64> numbers(const DocumentJournalView *view);
    static int rowOf(const DocumentJournalView *view, qint64 number);
    // A user's clicks on the table: select a row, double-click it, open its context menu.
    static void select(DocumentJournalView *view, int row);
    static void doubleClick(DocumentJournalView *view, int row);
    static void contextClick(DocumentJournalView *view, int row);

    Connector connector;
    FixedPeriodClock clock{at(2026, 5, 15, 10), ClockZone(),
                           QLocale(QLocale::English, QLocale::UnitedStates)};
    std::unique_ptr<JournalShell> shell;
    ScriptedAlertPresenter alerts;
    qint64 customer = 0, supplier = 0, mainStock = 0, shop = 0, cash = 0, bank = 0, clerk = 0, nails = 0;
};
