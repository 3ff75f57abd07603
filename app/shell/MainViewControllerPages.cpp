// The section dispatcher and the openers of MainViewController: which page a section opens,
// and the list of open pages kept in step with the tabs.
#include "MainViewController.h"

#include "MainWindow.h"
#include "MainWindowGeometry.h"
#include <ModelViewController.h>

#include <BaseView.h>
#include <Connector.h>
#include <CustomTabView.h>
#include <DocumentModel.h>
#include <MoneyDocument.h>
#include <ProductDocument.h>
#include <PropertyDocument.h>

#include <QSplitter>

namespace {
enum class Action { Status, Money, MoneyJournal, Product, ProductJournal, Property, Single, Page };

Action actionFor(DocType kind)
{
    const qint64 raw = kind.rawValue();
    if (raw >= DocType::MoneyFromContragent && raw <= DocType::MoneyAdd)
        return Action::Money;
    if (raw >= DocType::BuyProduct && raw <= DocType::Return)
        return Action::Product;
    if (raw >= DocType::BuyProperty && raw <= DocType::DeleteProperty)
        return Action::Property;
    switch (kind.kind()) {
    case DocType::Property:
    case DocType::Balance:
    case DocType::PaymentCalendar:
    case DocType::Dynamics:
    case DocType::Contragent:
    case DocType::ProductsCatalog:
    case DocType::Account:
    case DocType::Stock:
    case DocType::Employee:
    case DocType::Expend:
    case DocType::Function:
    case DocType::AccountType:
    case DocType::Currency:
    case DocType::Measurements:
    case DocType::DeleteBasis:
        return Action::Single;
    case DocType::MoneyJournal:
    case DocType::ProductJournal:
    case DocType::MainJournal:
    case DocType::MainStocksReport:
    case DocType::AccountReport:
    case DocType::ContragentReport:
    case DocType::ContragentsReport:
    case DocType::PeriodSellReport:
    case DocType::ExpendsReport:
    case DocType::ManagerReport:
        return Action::Page;
    default:
        return Action::Status;
    }
}
} // namespace

void MainViewController::showViewForDocType(DocType kind)
{
    switch (actionFor(kind)) {
    case Action::Money:
        addMoneyDocumentOfType(kind);
        break;
    case Action::Product:
        addProductDocumentOfType(kind);
        break;
    case Action::Property:
        addPropertyDocumentOfType(kind);
        break;
    case Action::Single:
        if (BaseView *view = singleView(kind))
            addBaseView(view);
        else
            showStatusNotReleased();
        break;
    case Action::Page:
        switch (kind.kind()) {
        case DocType::MoneyJournal:
            addJournalOfType(QStringLiteral("Money"));
            break;
        case DocType::ProductJournal:
            addJournalOfType(QStringLiteral("Product"));
            break;
        case DocType::MainJournal:
            addJournalOfType(QStringLiteral("All"));
            break;
        case DocType::MainStocksReport:
            addProductsOnStockReport();
            break;
        case DocType::AccountReport:
            addEmployeeAccountReportOfType(QStringLiteral("account"));
            break;
        case DocType::ManagerReport:
            addEmployeeAccountReportOfType(QStringLiteral("employee"));
            break;
        case DocType::ContragentReport:
            addContragentReport();
            break;
        case DocType::ContragentsReport:
            addContragentsReport();
            break;
        case DocType::PeriodSellReport:
            addPeriodSellReport();
            break;
        default:
            addExpendReport();
            break;
        }
        break;
    default:
        showStatusNotReleased();
        break;
    }
    redisplay(m_footer);
}

void MainViewController::showStatusNotReleased()
{
    setStateString(QString::fromLatin1(notReleasedText));
}

void MainViewController::addBaseView(BaseView *view)
{
    if (view->index() == -1) {
        m_tabView->addPageWithView(view, view->name(), view->tip());
        m_openedView.emplace_back(view);
    } else {
        m_tabView->openExistingTab(static_cast<int>(view->index()));
    }
}

void MainViewController::removedPageAtIndex(int position)
{
    if (position < 0 || position >= static_cast<int>(m_openedView.size()))
        return;
    OpenedEntry entry = std::move(m_openedView[static_cast<size_t>(position)]);
    m_openedView.erase(m_openedView.begin() + position);
    if (auto *controller = std::get_if<std::unique_ptr<ModelViewController>>(&entry))
        (*controller)->clearSelf();
    else
        keepSinglePages();
}

void MainViewController::clearWindow()
{
    m_tabView->removeAll();
    m_openedView.clear();
    keepSinglePages();
}

// A page that exists once stays off screen, unparented, while its tab is closed.
void MainViewController::keepSinglePages()
{
    for (const SectionRegistry::SinglePage &page : std::as_const(m_singlePages)) {
        if (page.view && !page.view->parent())
            page.view->hide();
    }
}

void MainViewController::prepareAllData()
{
    static const DocType order[] = {DocType::Function,     DocType::AccountType,     DocType::Currency,
                                    DocType::Expend,       DocType::Employee,        DocType::Stock,
                                    DocType::Account,      DocType::ProductsCatalog, DocType::Contragent,
                                    DocType::Measurements, DocType::DeleteBasis,     DocType::Property,
                                    DocType::Balance,      DocType::PaymentCalendar};
    for (const DocType kind : order) {
        const auto found = m_singlePages.constFind(kind);
        if (found != m_singlePages.constEnd() && found->prepare)
            found->prepare();
    }
}

bool MainViewController::openPage(std::unique_ptr<ModelViewController> controller)
{
    if (!controller || !controller->loadNib())
        return false;
    controller->instantiateMainView();
    controller->prepareData();
    BaseView *view = controller->mainView();
    if (!view)
        return false;
    m_tabView->addPageWithView(view, view->name(), view->tip());
    m_openedView.emplace_back(std::move(controller));
    return true;
}

void MainViewController::openPageOfKind(DocType kind, const QString &kindText)
{
    if (const SectionRegistry::PageFactory *factory = SectionRegistry::instance().page(kind))
        openPage((*factory)(kindText));
    else
        showStatusNotReleased();
}

void MainViewController::addJournalOfType(const QString &types)
{
    const DocType kind = types == QLatin1String("Money")     ? DocType::MoneyJournal
                         : types == QLatin1String("Product") ? DocType::ProductJournal
                                                             : DocType::MainJournal;
    openPageOfKind(kind, types);
}

void MainViewController::addProductsOnStockReport()
{
    openPageOfKind(DocType::MainStocksReport, {});
}

void MainViewController::addEmployeeAccountReportOfType(const QString &type)
{
    openPageOfKind(type == QLatin1String("employee") ? DocType::ManagerReport : DocType::AccountReport, type);
}

void MainViewController::addContragentReport()
{
    openPageOfKind(DocType::ContragentReport, {});
}

void MainViewController::addContragentsReport()
{
    openPageOfKind(DocType::ContragentsReport, {});
}

void MainViewController::addPeriodSellReport()
{
    openPageOfKind(DocType::PeriodSellReport, {});
}

void MainViewController::addExpendReport()
{
    openPageOfKind(DocType::ExpendsReport, {});
}
