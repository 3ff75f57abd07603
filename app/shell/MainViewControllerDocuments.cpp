// The document editor openers of MainViewController and the widening of the window for the
// product document editor.
#include "MainViewController.h"

#include "DocumentKindProbe.h"
#include "MainWindow.h"
#include "MainWindowGeometry.h"
#include <ContragentStatement.h>
#include <ModelViewController.h>

#include <BaseView.h>
#include <Connector.h>
#include <CustomTabView.h>
#include <DocumentModel.h>
#include <KeyValue.h>
#include <MoneyDocument.h>
#include <ProductDocument.h>
#include <PropertyDocument.h>

#include <QSplitter>

namespace {
const int productEditorWidth = 1200;
const int confirmedProductEditorWidth = 745;

std::unique_ptr<DocumentModel> newDocument(const QMetaObject &recordClass)
{
    return std::unique_ptr<DocumentModel>(qobject_cast<DocumentModel *>(KeyValue::newInstance(recordClass)));
}
} // namespace

void MainViewController::addContragentReportWithContragent(QObject *contragent, const QDateTime &start,
                                                           const QDateTime &finish)
{
    const SectionRegistry::PageFactory *factory = SectionRegistry::instance().page(DocType::ContragentReport);
    if (!factory)
        return;
    std::unique_ptr<ModelViewController> controller = (*factory)({});
    auto *statement = dynamic_cast<ContragentStatement *>(controller.get());
    if (!controller || !statement || !controller->loadNib())
        return;
    controller->instantiateMainView();
    controller->prepareData();
    statement->setPeriodAndContragent(contragent, start, finish);
    if (BaseView *view = controller->mainView()) {
        m_tabView->addPageWithView(view, view->name(), view->tip());
        m_openedView.emplace_back(std::move(controller));
    }
    // Also without a tab; such a statement ends with this call.
    statement->showContragentAndUpdate(contragent, this);
}

void MainViewController::addProductDocumentOfType(DocType kind)
{
    if (!SectionRegistry::instance().editor(kind)) {
        showStatusNotReleased();
        return;
    }
    adjustWindowWidthForProductDocument(productEditorWidth);
    addNewDocument(kind, ProductDocument::staticMetaObject);
}

void MainViewController::addMoneyDocumentOfType(DocType kind)
{
    addNewDocument(kind, MoneyDocument::staticMetaObject);
}

void MainViewController::addPropertyDocumentOfType(DocType kind)
{
    addNewDocument(kind, PropertyDocument::staticMetaObject);
}

void MainViewController::addNewDocument(DocType kind, const QMetaObject &recordClass)
{
    const SectionRegistry::EditorFactory *factory = SectionRegistry::instance().editor(kind);
    if (!factory) {
        showStatusNotReleased();
        return;
    }
    std::unique_ptr<DocumentModel> document = newDocument(recordClass);
    if (!document)
        return;
    document->setDocTypeAndTypeID(kind);
    openPage((*factory)(std::move(document)));
}

void MainViewController::addDocumentWithID(qint64 documentId, const QString &type)
{
    const QString family = type == QLatin1String("Product") || type == QLatin1String("Money")
                               ? type
                               : QStringLiteral("Property");
    const int open = m_tabView->hasViewOfType(DocumentKindProbe(family), documentId);
    if (open != -1) {
        m_tabView->openExistingTab(open);
        return;
    }
    if (family == QLatin1String("Product"))
        addProductDocumentViewWithDocID(documentId);
    else if (family == QLatin1String("Money"))
        addMoneyDocumentViewWithDocID(documentId);
    else
        addPropertyDocumentViewWithDocID(documentId);
}

void MainViewController::addProductDocumentViewWithDocID(qint64 documentId)
{
    addStoredDocument(documentId, ProductDocument::staticMetaObject);
}

void MainViewController::addMoneyDocumentViewWithDocID(qint64 documentId)
{
    addStoredDocument(documentId, MoneyDocument::staticMetaObject);
}

void MainViewController::addPropertyDocumentViewWithDocID(qint64 documentId)
{
    addStoredDocument(documentId, PropertyDocument::staticMetaObject);
}

void MainViewController::addStoredDocument(qint64 documentId, const QMetaObject &recordClass)
{
    std::unique_ptr<QObject> record = Connector::sharedInstance().get(recordClass, documentId);
    std::unique_ptr<DocumentModel> document(qobject_cast<DocumentModel *>(record.release()));
    if (!document)
        return;
    document->setDocTypeFromTypeID();
    const SectionRegistry::EditorFactory *factory = SectionRegistry::instance().editor(document->docType());
    if (!factory)
        return;
    if (&recordClass == &ProductDocument::staticMetaObject)
        adjustWindowWidthForProductDocument(document->confirmed() ? confirmedProductEditorWidth
                                                                  : productEditorWidth);
    openPage((*factory)(std::move(document)));
}

void MainViewController::adjustWindowWidthForProductDocument(int width)
{
    QWidget *left = m_splitView->widget(0);
    QWidget *right = m_splitView->widget(1);
    const std::optional<int> windowWidth = MainWindowGeometry::widenedWindowWidth(
        right->width(), width, m_splitView->handleWidth(), left->isHidden(), left->width());
    QWidget *window = m_splitView->window();
    if (windowWidth && window)
        window->resize(*windowWidth, window->height());
}
