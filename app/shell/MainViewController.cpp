#include "MainViewController.h"

#include "MainWindowGeometry.h"
#include "ProjectFileWatch.h"
#include "WebSite.h"

#include <AboutPanelController.h>
#include <BalanceSource.h>
#include <BaseView.h>
#include <Connector.h>
#include <Constants.h>
#include <CustomTabView.h>
#include <Formatting.h>
#include <NotificationCenter.h>
#include <Params.h>
#include <Period.h>
#include <TabViewBody.h>
#include <WebPageOpener.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QSplitter>
#include <QUrl>

MainViewController::MainViewController(QObject *parent) : QObject(parent)
{
    const auto statusLine = [this](const QString &text) { setStateString(text); };
    m_pages = new PageDispatcher(statusLine, this);
    m_notices = new UpdateNotices(statusLine, this, this);
    m_monthClosing = new MonthClosingPrompt(
        statusLine, [this](const Params &params) { updateCurrencies(params); }, this, this);
    // Another process posted to the file: the balance is computed anew and the header follows.
    m_fileWatch = new ProjectFileWatch(Connector::sharedInstance(), this);
    connect(m_fileWatch, &ProjectFileWatch::changed, this,
            [this] { NotificationCenter::defaultCenter().post(BalanceChangedNotification, this); });
}

MainViewController::~MainViewController() = default;

AboutPanelController *MainViewController::aboutWindowController()
{
    if (!m_aboutWindowController)
        m_aboutWindowController = std::make_unique<AboutPanelController>();
    return m_aboutWindowController.get();
}

void MainViewController::setHeaderOutlets(QWidget *headerPanel, QLabel *balance, QLabel *balanceLabel)
{
    m_headerPanel = headerPanel;
    m_balance = balance;
    m_balanceLabel = balanceLabel;
}

void MainViewController::setBodyOutlets(QSplitter *splitView, CustomTabView *tabView)
{
    m_splitView = splitView;
    m_tabView = tabView;
    m_pages->setOutlets(tabView);
}

void MainViewController::setFooterOutlets(QWidget *footer, QLabel *stateField,
                                          QAbstractButton *toggleLeftViewButton)
{
    m_footer = footer;
    m_stateField = stateField;
    m_toggleLeftViewButton = toggleLeftViewButton;
}

void MainViewController::setClock(const PeriodClock *clock)
{
    m_clock = clock;
    m_notices->setClock(clock);
    m_monthClosing->setClock(clock);
}

void MainViewController::showAbout(QObject *sender)
{
    aboutWindowController()->showWindow(sender);
}

bool MainViewController::hasActivePage() const
{
    return m_tabView && !m_tabView->body()->pages().isEmpty();
}

void MainViewController::print(QObject *)
{
    if (hasActivePage())
        m_tabView->printActiveView();
}

void MainViewController::closeActiveTab()
{
    if (hasActivePage())
        m_tabView->closeActiveTab();
}

void MainViewController::exportToExcel(QObject *)
{
    if (hasActivePage())
        m_tabView->exportToExcel();
}

void MainViewController::topMenuAction(qint64 tag)
{
    showViewForDocType(DocType::typeFromInt(tag));
}

void MainViewController::checkUpdateManually(QObject *)
{
    informUserAboutUpdate(true);
}

void MainViewController::showHelp(QObject *)
{
    const QString base = WebSite::base(QLocale().name() == QLatin1String("ru_RU"));
    if (!base.isEmpty())
        WebPageOpener::current().openUrl(QUrl(base + QStringLiteral("/tarvik_one/docs/")));
}

void MainViewController::toggleLeftView(QObject *)
{
    QWidget *left = m_splitView->widget(0);
    if (!left->isHidden()) {
        collapseLeftView();
        m_toggleLeftViewButton->setChecked(true);
    } else {
        showLeftView();
        m_toggleLeftViewButton->setChecked(false);
    }
}

void MainViewController::collapseLeftView()
{
    m_splitView->widget(0)->hide();
    m_splitView->repaint();
}

void MainViewController::showLeftView()
{
    QWidget *right = m_splitView->widget(1);
    const int total = right->width();
    m_splitView->widget(0)->show();
    const int divider = m_splitView->handleWidth();
    m_splitView->setSizes(
        {MainWindowGeometry::shownLeftPaneWidth, total - MainWindowGeometry::shownLeftPaneWidth - divider});
    m_splitView->repaint();
}

void MainViewController::awakeFromNib()
{
    m_tabView->setDelegate(this);
    if (m_headerPanel)
        m_fileWatch->watchActivation(m_headerPanel->window());
    NotificationCenter &center = NotificationCenter::defaultCenter();
    m_balanceCalculated =
        center.observe(BalanceCalculatedNotification, [this](const Notification &) { updateBalance(); });
    m_defaultsChanged =
        center.observe(DefaultsChangedNotification, [this](const Notification &) { updateDefaults(); });
    m_notices->startListening();
}

void MainViewController::checkParams()
{
    const std::unique_ptr<Params> params = Connector::sharedInstance().get<Params>(1);
    if (params)
        showParams(*params);
    else
        redisplay(m_headerPanel);
}

void MainViewController::checkPeriod(std::unique_ptr<Params> params)
{
    m_monthClosing->checkPeriod(std::move(params));
}

void MainViewController::showParams(const Params &params)
{
    m_balance->setVisible(params.showCurrentBalance());
    m_balanceLabel->setVisible(params.showCurrentBalance());
    redisplay(m_headerPanel);
}

void MainViewController::windowPainted()
{
    QMetaObject::invokeMethod(this, &MainViewController::updateBalance, Qt::QueuedConnection);
}

void MainViewController::updateBalance()
{
    const auto *source = dynamic_cast<const BalanceSource *>(singleController(DocType::Balance));
    const std::optional<Decimal> value = source ? source->balance() : Decimal::zero();
    m_balance->setText(value ? Formatting::amountText(*value) : QString());
    QPalette palette = m_balance->palette();
    palette.setColor(QPalette::WindowText, value && value->isNegative()
                                               ? QColor(Qt::red)
                                               : QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f));
    m_balance->setPalette(palette);
    redisplay(m_headerPanel);
}

void MainViewController::updateDefaults()
{
    checkParams();
}

void MainViewController::setStateString(const QString &text)
{
    m_stateField->setText(text);
    redisplay(m_footer);
}

void MainViewController::showViewForDocType(DocType kind)
{
    m_pages->showViewForDocType(kind);
    redisplay(m_footer);
}

void MainViewController::redisplay(QWidget *widget)
{
    if (widget)
        widget->repaint();
}

QDateTime MainViewController::getStartPeriodDateFromDate(const QDateTime &date, const Params &) const
{
    return Period::getMonthStartFromDate(date, *m_clock);
}

double MainViewController::clearDate(const QDateTime &date) const
{
    return Period::clearDate(date, *m_clock);
}

QDate MainViewController::getLastComponents() const
{
    return Period::getLastComponents(*m_clock);
}

qint64 MainViewController::getPeriodToSave() const
{
    return Period::getPeriodToSave(*m_clock);
}

bool MainViewController::isLastPeriodSaved(qint64 mark, int *monthsBehind) const
{
    return Period::isLastPeriodSaved(mark, monthsBehind, *m_clock);
}

qint64 MainViewController::timeIntervalFromInt(qint64 mark) const
{
    return Period::timeIntervalFromInt(mark, *m_clock);
}

bool MainViewController::confirmCloseAll()
{
    return !m_tabView || m_tabView->confirmCloseAll();
}
