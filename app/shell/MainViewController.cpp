#include "MainViewController.h"

#include "MainWindowGeometry.h"
#include <ModelViewController.h>

#include <AboutPanelController.h>
#include <BaseView.h>
#include <Bundle.h>
#include <Connector.h>
#include <Constants.h>
#include <CustomTabView.h>
#include <Formatting.h>
#include <NotificationCenter.h>
#include <Params.h>
#include <PropertyList.h>
#include <WebPageOpener.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QSplitter>
#include <QUrl>

namespace {
const QStringList observedNotifications()
{
    return {BalanceCalculatedNotification, DefaultsChangedNotification, CurrencyUpdatedNotification,
            HasNewVersionNotification};
}
} // namespace

MainViewController::MainViewController(QObject *parent)
    : QObject(parent), m_singleControllers(new QObject(this))
{
    makeSinglePages();
}

MainViewController::~MainViewController()
{
    for (const QString &name : observedNotifications())
        NotificationCenter::defaultCenter().removeObserver(this, name);
    for (const SectionRegistry::SinglePage &page : std::as_const(m_singlePages)) {
        if (page.view && !page.view->parent())
            delete page.view;
    }
}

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
}

void MainViewController::setFooterOutlets(QWidget *footer, QLabel *stateField,
                                          QAbstractButton *toggleLeftViewButton)
{
    m_footer = footer;
    m_stateField = stateField;
    m_toggleLeftViewButton = toggleLeftViewButton;
}

// The pages that exist once are made with the window, as its layout would make them.
void MainViewController::makeSinglePages()
{
    for (qint64 raw = 0; raw < DocType::count; ++raw) {
        const DocType kind = DocType::typeFromInt(raw);
        if (const SectionRegistry::SinglePageFactory *factory = SectionRegistry::instance().singlePage(kind))
            m_singlePages.insert(kind, (*factory)(m_singleControllers));
    }
}

BaseView *MainViewController::singleView(DocType kind) const
{
    return m_singlePages.value(kind).view;
}

QObject *MainViewController::singleController(DocType kind) const
{
    return m_singlePages.value(kind).controller;
}

void MainViewController::showAbout(QObject *sender)
{
    aboutWindowController()->showWindow(sender);
}

void MainViewController::print(QObject *)
{
    m_tabView->printActiveView();
}

void MainViewController::exportToExcel(QObject *)
{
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
    const QString base = webSiteBase(QLocale().name() == QLatin1String("ru_RU"));
    if (!base.isEmpty())
        WebPageOpener::current().openUrl(QUrl(base + QStringLiteral("/tarvik_one/docs/")));
}

QString MainViewController::webSiteBase(bool russian)
{
    const QVariantMap settings =
        PropertyList::readFile(Bundle::pathForResource(QStringLiteral("Settings"), QStringLiteral("plist")))
            .toMap();
    return settings.value(russian ? QStringLiteral("domain_ru") : QStringLiteral("domain_en")).toString();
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
    checkParams();
    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.addObserver(this, BalanceCalculatedNotification, nullptr,
                       [this](const Notification &) { updateBalance(); });
    center.addObserver(this, DefaultsChangedNotification, nullptr,
                       [this](const Notification &) { updateDefaults(); });
    center.addObserver(this, CurrencyUpdatedNotification, nullptr,
                       [this](const Notification &) { currenciesUpdated(); });
    center.addObserver(this, HasNewVersionNotification, nullptr,
                       [this](const Notification &) { readyForUpdate(); });
}

void MainViewController::checkParams()
{
    const std::unique_ptr<Params> params = Connector::sharedInstance().get<Params>(1);
    if (params) {
        m_balance->setVisible(params->showCurrentBalance());
        m_balanceLabel->setVisible(params->showCurrentBalance());
    }
    redisplay(m_headerPanel);
}

void MainViewController::updateBalance()
{
    QObject *controller = singleController(DocType::Balance);
    const double value = controller ? controller->property("balance").toDouble() : 0.0;
    m_balance->setText(Formatting::amountText(value));
    QPalette palette = m_balance->palette();
    palette.setColor(QPalette::WindowText,
                     value < 0 ? QColor(Qt::red) : QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f));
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

void MainViewController::redisplay(QWidget *widget)
{
    if (widget)
        widget->repaint();
}
