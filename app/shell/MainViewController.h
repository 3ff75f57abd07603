#pragma once

#include "MonthClosingPrompt.h"
#include "PageDispatcher.h"
#include "UpdateNotices.h"

#include <CustomTabView.h>
#include <CustomTabViewDelegateProtocol.h>
#include <DocType.h>
#include <PeriodClock.h>
#include <Subscription.h>

#include <QAbstractButton>
#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QSplitter>

#include <memory>

class AboutPanelController;
class ProjectFileWatch;
class BaseView;
class Params;

// The controller of the main window's content: its outlets, the window's actions, the status
// line and the balance figure (which follows postings of other processes on the file, see
// `ProjectFileWatch`). Opening pages is the `PageDispatcher`'s, the month closing at
// start-up the `MonthClosingPrompt`'s, rate and version notices the `UpdateNotices`'; their
// operations are also offered here under their usual names.
class MainViewController : public QObject, public CustomTabViewDelegateProtocol
{
    Q_OBJECT

public:
    using OpenedEntry = PageDispatcher::OpenedEntry;
    static constexpr const char *notReleasedText = PageDispatcher::notReleasedText;

    explicit MainViewController(QObject *parent = nullptr);
    ~MainViewController() override;

    AboutPanelController *aboutWindowController();
    PageDispatcher &pages() { return *m_pages; }
    ProjectFileWatch &fileWatch() { return *m_fileWatch; }
    const std::vector<OpenedEntry> &openedView() const { return m_pages->openedView(); }

    // Outlets, set by the main window as it builds itself.
    void setHeaderOutlets(QWidget *headerPanel, QLabel *balance, QLabel *balanceLabel);
    void setBodyOutlets(QSplitter *splitView, CustomTabView *tabView);
    void setFooterOutlets(QWidget *footer, QLabel *stateField, QAbstractButton *toggleLeftViewButton);
    void setUpdateMenuItem(QAction *item) { m_notices->setUpdateMenuItem(item); }
    QSplitter *splitView() const { return m_splitView; }
    CustomTabView *tabView() const { return m_tabView; }
    // Every open page may close (editors with edits not stored have asked Save / Discard / Cancel).
    bool confirmCloseAll();
    QLabel *stateField() const { return m_stateField; }
    QLabel *balance() const { return m_balance; }
    QLabel *balanceLabel() const { return m_balanceLabel; }
    QWidget *headerPanel() const { return m_headerPanel; }
    QAbstractButton *toggleLeftViewButton() const { return m_toggleLeftViewButton; }
    // The controller of the page that exists once for the kind (made and loaded now if it was
    // not), or nullptr when none is registered.
    QObject *singleController(DocType kind) { return m_pages->singleController(kind); }

    // Window actions.
    void showAbout(QObject *sender = nullptr);
    // True while a page is open in the tab area (something to print or export).
    bool hasActivePage() const;
    void print(QObject *sender = nullptr);
    // Closes the active tab as its close button does (unsaved edits are asked about).
    void closeActiveTab();
    void exportToExcel(QObject *sender = nullptr);
    void topMenuAction(qint64 tag);
    void checkUpdateManually(QObject *sender = nullptr);
    void showHelp(QObject *sender = nullptr);
    void toggleLeftView(QObject *sender = nullptr);
    void collapseLeftView();
    void showLeftView();

    void awakeFromNib();
    void checkParams();
    // The header as the parameters just read ask (the balance shown or not).
    void showParams(const Params &params);
    // The window has been painted after it was shown: the header figure is read in a later turn,
    // so the balance page loads after the first paint and input that came with it goes first.
    void windowPainted();
    void updateBalance();
    void updateDefaults();
    void setStateString(const QString &text);

    // Pages, through the page dispatcher: a section's page by its kind, as the outline opens it.
    void showViewForDocType(DocType kind);
    void addBaseView(BaseView *view) { m_pages->addBaseView(view); }
    void removedPageAtIndex(int position) override { m_pages->removedPageAtIndex(position); }
    void clearWindow() { m_pages->clearWindow(); }
    void prepareAllData() { m_pages->prepareAllData(); }
    void addContragentReportWithContragent(QObject *contragent, const QDateTime &start,
                                           const QDateTime &finish)
    {
        m_pages->addContragentReportWithContragent(contragent, start, finish);
    }
    void addDocumentWithID(qint64 documentId, DocType::Family type)
    {
        m_pages->addDocumentWithID(documentId, type);
    }
    // The openers of each page under their usual names, each the road its section takes.
    void addJournalOfType(const QString &types) { m_pages->addPageOfKind(DocType::MainJournal, types); }
    void addProductsOnStockReport() { showViewForDocType(DocType::MainStocksReport); }
    void addEmployeeAccountReportOfType(const QString &type)
    {
        m_pages->addPageOfKind(DocType::AccountReport, type);
    }
    void addContragentReport() { showViewForDocType(DocType::ContragentReport); }
    void addContragentsReport() { showViewForDocType(DocType::ContragentsReport); }
    void addPeriodSellReport() { showViewForDocType(DocType::PeriodSellReport); }
    void addExpendReport() { showViewForDocType(DocType::ExpendsReport); }
    void addProductDocumentOfType(DocType kind) { m_pages->addNewDocument(kind); }
    void addMoneyDocumentOfType(DocType kind) { m_pages->addNewDocument(kind); }
    void addPropertyDocumentOfType(DocType kind) { m_pages->addNewDocument(kind); }
    void addProductDocumentViewWithDocID(qint64 id)
    {
        m_pages->addStoredDocument(id, DocType::Family::Product);
    }
    void addMoneyDocumentViewWithDocID(qint64 id) { m_pages->addStoredDocument(id, DocType::Family::Money); }
    void addPropertyDocumentViewWithDocID(qint64 id)
    {
        m_pages->addStoredDocument(id, DocType::Family::Property);
    }

    // Forwards to the month-closing prompt, and the month marks of the clock.
    void checkPeriod(std::unique_ptr<Params> params);
    bool closePeriod(const QDateTime &periodStart, Params &params)
    {
        return m_monthClosing->closePeriod(periodStart, params);
    }
    QDateTime getStartPeriodDateFromDate(const QDateTime &date, const Params &params) const;
    double clearDate(const QDateTime &date) const;
    QDate getLastComponents() const;
    qint64 getPeriodToSave() const;
    bool isLastPeriodSaved(qint64 mark, int *monthsBehind = nullptr) const;
    qint64 timeIntervalFromInt(qint64 mark) const;
    void setClock(const PeriodClock *clock);
    const PeriodClock &clock() const { return *m_clock; }

    // Forwards to the rate and version notices.
    void updateCurrencies(const Params &params) { m_notices->updateCurrencies(params); }
    void currenciesUpdated() { m_notices->currenciesUpdated(); }
    void checkUpdate() { m_notices->checkUpdate(); }
    void readyForUpdate() { m_notices->readyForUpdate(); }
    void informUserAboutUpdate(bool showSheet) { m_notices->informUserAboutUpdate(showSheet); }
    void openDownloadPage(int answer) { m_notices->openDownloadPage(answer); }

private:
    void redisplay(QWidget *widget);

    std::unique_ptr<AboutPanelController> m_aboutWindowController;
    PageDispatcher *m_pages;
    UpdateNotices *m_notices;
    MonthClosingPrompt *m_monthClosing;
    ProjectFileWatch *m_fileWatch;

    QPointer<QSplitter> m_splitView;
    QPointer<QAbstractButton> m_toggleLeftViewButton;
    QPointer<QLabel> m_stateField;
    QPointer<QWidget> m_footer;
    QPointer<CustomTabView> m_tabView;
    QPointer<QLabel> m_balance;
    QPointer<QLabel> m_balanceLabel;
    QPointer<QWidget> m_headerPanel;
    const PeriodClock *m_clock = &PeriodClock::system();
    Subscription m_balanceCalculated;
    Subscription m_defaultsChanged;
};
