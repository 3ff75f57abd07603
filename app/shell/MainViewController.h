#pragma once

#include <SectionRegistry.h>

#include <CustomTabView.h>
#include <CustomTabViewDelegateProtocol.h>
#include <DocType.h>
#include <PeriodClock.h>

#include <QAbstractButton>
#include <QAction>
#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSplitter>

#include <memory>
#include <variant>

class AboutPanelController;
class BaseView;
class ModelViewController;
class Params;

// The controller of the main window's content: the section dispatcher, the open pages, the
// status line, the balance figure, month closing at start-up and the window's actions.
class MainViewController : public QObject, public CustomTabViewDelegateProtocol
{
    Q_OBJECT

public:
    // One entry per open tab: a page that exists once, or the controller of a page made per opening.
    using OpenedEntry = std::variant<BaseView *, std::unique_ptr<ModelViewController>>;
    static constexpr const char *notReleasedText = "Sorry this menu item not released yet!";

    explicit MainViewController(QObject *parent = nullptr);
    ~MainViewController() override;

    AboutPanelController *aboutWindowController();
    const std::vector<OpenedEntry> &openedView() const { return m_openedView; }

    // Outlets, set by the main window as it builds itself.
    void setHeaderOutlets(QWidget *headerPanel, QLabel *balance, QLabel *balanceLabel);
    void setBodyOutlets(QSplitter *splitView, CustomTabView *tabView);
    void setFooterOutlets(QWidget *footer, QLabel *stateField, QAbstractButton *toggleLeftViewButton);
    void setUpdateMenuItem(QAction *item) { m_updateMenuItem = item; }
    QSplitter *splitView() const { return m_splitView; }
    CustomTabView *tabView() const { return m_tabView; }
    QLabel *stateField() const { return m_stateField; }
    QLabel *balance() const { return m_balance; }
    QLabel *balanceLabel() const { return m_balanceLabel; }
    QWidget *headerPanel() const { return m_headerPanel; }
    QAbstractButton *toggleLeftViewButton() const { return m_toggleLeftViewButton; }
    // The page that exists once for the kind, or nullptr when none is registered.
    BaseView *singleView(DocType kind) const;
    QObject *singleController(DocType kind) const;

    // Window actions.
    void showAbout(QObject *sender = nullptr);
    void print(QObject *sender = nullptr);
    void exportToExcel(QObject *sender = nullptr);
    void topMenuAction(qint64 tag);
    void checkUpdateManually(QObject *sender = nullptr);
    void showHelp(QObject *sender = nullptr);
    void toggleLeftView(QObject *sender = nullptr);
    void collapseLeftView();
    void showLeftView();

    // Dispatcher and open pages.
    void awakeFromNib();
    void checkParams();
    void showViewForDocType(DocType kind);
    void addBaseView(BaseView *view);
    void removedPageAtIndex(int position) override;
    void clearWindow();
    void prepareAllData();
    void updateBalance();
    void updateDefaults();

    // Report and journal openers.
    void addJournalOfType(const QString &types);
    void addProductsOnStockReport();
    void addEmployeeAccountReportOfType(const QString &type);
    void addContragentReport();
    void addContragentsReport();
    void addPeriodSellReport();
    void addExpendReport();
    void addContragentReportWithContragent(QObject *contragent, const QDateTime &start,
                                           const QDateTime &finish);

    // Document editor openers.
    void addProductDocumentOfType(DocType kind);
    void addMoneyDocumentOfType(DocType kind);
    void addPropertyDocumentOfType(DocType kind);
    void addDocumentWithID(qint64 documentId, const QString &type);
    void addProductDocumentViewWithDocID(qint64 documentId);
    void addMoneyDocumentViewWithDocID(qint64 documentId);
    void addPropertyDocumentViewWithDocID(qint64 documentId);
    void adjustWindowWidthForProductDocument(int width);

    // Month marks, dates and the status line.
    void checkPeriod();
    bool closePeriod(const QDateTime &periodStart, Params &params);
    void monthClosingAnswered(int answer, const QDateTime &periodStart, Params &params);
    QDateTime getStartPeriodDateFromDate(const QDateTime &date, const Params &params) const;
    double clearDate(const QDateTime &date) const;
    void setStateString(const QString &text);
    QDate getLastComponents() const;
    qint64 getPeriodToSave() const;
    bool isLastPeriodSaved(qint64 mark, int *monthsBehind = nullptr) const;
    qint64 timeIntervalFromInt(qint64 mark) const;
    void setClock(const PeriodClock *clock) { m_clock = clock; }
    const PeriodClock &clock() const { return *m_clock; }

    // Rates and version notices.
    void updateCurrencies(const Params &params);
    void currenciesUpdated();
    void checkUpdate();
    void readyForUpdate();
    void informUserAboutUpdate(bool showSheet);
    void openDownloadPage(int answer);

private:
    void makeSinglePages();
    void keepSinglePages();
    void showStatusNotReleased();
    // The common road of a page made per opening; false when nothing was shown.
    bool openPage(std::unique_ptr<ModelViewController> controller);
    void openPageOfKind(DocType kind, const QString &kindText);
    void addNewDocument(DocType kind, const QMetaObject &recordClass);
    void addStoredDocument(qint64 documentId, const QMetaObject &recordClass);
    void redisplay(QWidget *widget);
    // The web site's base address from the "Settings" list, Russian or English.
    static QString webSiteBase(bool russian);

    std::unique_ptr<AboutPanelController> m_aboutWindowController;
    std::vector<OpenedEntry> m_openedView;
    QHash<DocType, SectionRegistry::SinglePage> m_singlePages;
    QObject *m_singleControllers = nullptr;

    QPointer<QSplitter> m_splitView;
    QPointer<QAbstractButton> m_toggleLeftViewButton;
    QPointer<QLabel> m_stateField;
    QPointer<QWidget> m_footer;
    QPointer<CustomTabView> m_tabView;
    QPointer<QLabel> m_balance;
    QPointer<QLabel> m_balanceLabel;
    QPointer<QWidget> m_headerPanel;
    QPointer<QWidget> m_updateInfoAccessoryView;
    QPointer<QAction> m_updateMenuItem;
    const PeriodClock *m_clock = &PeriodClock::system();
};
