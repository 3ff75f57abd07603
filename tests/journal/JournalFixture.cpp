#include "JournalFixture.h"

#include <Account.h>
#include <CatalogOutline.h>
#include <Contragent.h>
#include <DateField.h>
#include <DocumentFamilies.h>
#include <DocumentJournalView.h>
#include <DocumentJournalViewController.h>
#include <Manager.h>
#include <MoneyDocument.h>
#include <MoneyEditorSections.h>
#include <NewDocuments.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>
#include <ProductEditorSections.h>
#include <Property.h>
#include <PropertyDocument.h>
#include <PropertyEditorSections.h>
#include <RecordTreeItemModel.h>
#include <Stock.h>
#include <StoredRecords.h>
#include <TabViewBody.h>
#include <TaggedPopUpButton.h>
#include <TestProject.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

JournalShell::JournalShell(Connector &connector) : m_installation(this), m_connector(connector)
{
    tabView.resize(1400, 800);
    registerMoneyEditorSections(editors);
    registerProductEditorSections(editors);
    registerPropertyEditorSections(editors);
}

JournalShell::~JournalShell()
{
    tabView.setDelegate(nullptr);
    tabView.removeAll();
    for (std::unique_ptr<ModelViewController> &controller : controllers)
        controller->clearSelf();
}

// As the main window does: the open editor of the document comes forward, else one opens.
void JournalShell::openDocWithID(qint64 documentId, DocType::Family type)
{
    requests.append(QStringLiteral("openDocWithID %1 %2").arg(documentId).arg(DocType::familyName(type)));
    for (size_t i = 0; i < controllers.size(); ++i) {
        const BaseView *view = controllers[i]->mainView();
        if (view && view->documentFamily() == type && view->documentId() == documentId) {
            tabView.openExistingTab(static_cast<int>(i));
            return;
        }
    }
    const QMetaObject *recordClass = DocumentFamilies::recordClass(type);
    if (!recordClass)
        return;
    std::unique_ptr<QObject> record = m_connector.get(*recordClass, documentId);
    std::unique_ptr<DocumentModel> document(qobject_cast<DocumentModel *>(record.release()));
    if (!document)
        return;
    document->setDocTypeFromTypeID();
    if (const SectionRegistry::EditorFactory *factory = editors.editor(document->docType()))
        open((*factory)(std::move(document)));
}

void JournalFixture::SetUp()
{
    ASSERT_TRUE(TestProject::openSeeded(connector, TestProject::freshPath()));
    shell = std::make_unique<JournalShell>(connector);
    shell->tabView.show();
    customer = addContragent(QStringLiteral("Acme"));
    supplier = addContragent(QStringLiteral("Bolt & Co"));
    mainStock = addStock(QStringLiteral("Main"));
    shop = addStock(QStringLiteral("Shop"));
    cash = addAccount(QStringLiteral("Cash"));
    bank = addAccount(QStringLiteral("Bank"));
    clerk = addEmployee(QStringLiteral("Ann"));
    nails = addProduct(QStringLiteral("Nails"));
}

void JournalFixture::TearDown()
{
    shell.reset();
    connector.close();
}

QDateTime JournalFixture::at(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

qint64 JournalFixture::addContragent(const QString &name)
{
    return storedContragent(connector, name);
}

qint64 JournalFixture::addStock(const QString &name)
{
    return storedNamed<Stock>(connector, name);
}

qint64 JournalFixture::addAccount(const QString &name)
{
    return storedAccount(connector, name, {.currency = 2});
}

qint64 JournalFixture::addEmployee(const QString &name)
{
    return storedEmployee(connector, name);
}

qint64 JournalFixture::addProduct(const QString &name)
{
    return storedNamed<Product>(connector, name);
}

qint64 JournalFixture::addAsset(const QString &name)
{
    return storedNamed<Property>(connector, name);
}

namespace {
template <class Document>
std::unique_ptr<Document> newNumbered(DocType kind, qint64 number, const QDateTime &date, bool confirmed)
{
    std::unique_ptr<Document> document = newDocument<Document>(kind, date);
    document->setDocNumber(number);
    document->setConfirmed(confirmed);
    return document;
}
} // namespace

qint64 JournalFixture::money(DocType kind, qint64 number, const QDateTime &date, double sum, bool confirmed)
{
    auto document = newNumbered<MoneyDocument>(kind, number, date, confirmed);
    document->setDocSum(sum);
    document->setContragentID(customer);
    document->setManagerID(clerk);
    document->setAccountFromID(cash);
    document->setAccountToID(bank);
    return stored(connector, *document);
}

qint64 JournalFixture::products(DocType kind, qint64 number, const QDateTime &date, int rows, bool confirmed)
{
    auto document = newNumbered<ProductDocument>(kind, number, date, confirmed);
    document->setContragentID(supplier);
    document->setStockFromID(mainStock);
    document->setStockToID(shop);
    for (int i = 0; i < rows; ++i) {
        auto *row = new ProductDocumentRow;
        row->setProductID(nails);
        row->setAmount(i + 1);
        document->appendRow(row);
    }
    return stored(connector, *document);
}

qint64 JournalFixture::property(DocType kind, qint64 number, const QDateTime &date, bool confirmed)
{
    auto document = newNumbered<PropertyDocument>(kind, number, date, confirmed);
    document->setContragentID(customer);
    document->setPropertyID(addAsset(QStringLiteral("Van")));
    return stored(connector, *document);
}

void JournalFixture::removeRow(const char *table, qint64 id)
{
    ASSERT_TRUE(connector.execService(QStringLiteral("DELETE FROM %1 WHERE id=%2").arg(table).arg(id)));
}

int JournalFixture::count(const QMetaObject &recordClass)
{
    return static_cast<int>(connector.freeSQLRowsOnly(recordClass).size());
}

DocumentJournalViewController *JournalFixture::openJournal(const QString &types)
{
    auto journal = std::make_unique<DocumentJournalViewController>();
    journal->setClock(&clock);
    journal->setDocumentTypes(types);
    DocumentJournalViewController *opened = journal.get();
    shell->open(std::move(journal));
    return opened;
}

bool JournalFixture::openElsewhere(Connector &other) const
{
    return other.checkDB(QString::fromUtf8(sqlite3_db_filename(connector.getDB(), "main")));
}

DocumentJournalViewController *JournalFixture::openAll()
{
    DocumentJournalViewController *journal = openJournal(QStringLiteral("All"));
    setPeriod(journal, at(2026, 5, 1, 0), at(2026, 6, 1, 0));
    apply(journal);
    return journal;
}

void JournalFixture::setPeriod(DocumentJournalViewController *journal, const QDateTime &from,
                               const QDateTime &to)
{
    journal->dateFrom()->setDateTime(from);
    journal->dateTo()->setDateTime(to);
}

void JournalFixture::apply(DocumentJournalViewController *journal, qint64 tag)
{
    TaggedPopUpButton *select = journal->docTypeSelect();
    select->selectTag(tag);
    ASSERT_EQ(select->selectedTag(), tag);
    journal->view()->applyButton()->click();
}

QList<qint64> JournalFixture::numbers(const DocumentJournalView *view)
{
    QList<qint64> listed;
    const RecordTreeItemModel *model = view->tableModel();
    for (int row = 0; row < model->rowCount(); ++row)
        listed.append(model->index(row, 0).data(Qt::DisplayRole).toLongLong());
    return listed;
}

int JournalFixture::rowOf(const DocumentJournalView *view, qint64 number)
{
    return static_cast<int>(numbers(view).indexOf(number));
}

namespace {
QPoint centreOfRow(DocumentJournalView *view, int row)
{
    CatalogOutline *table = view->outlineView();
    return table->visualRect(view->tableModel()->index(row, 4)).center();
}
} // namespace

void JournalFixture::select(DocumentJournalView *view, int row)
{
    QTest::mouseClick(view->outlineView()->viewport(), Qt::LeftButton, {}, centreOfRow(view, row));
}

void JournalFixture::doubleClick(DocumentJournalView *view, int row)
{
    QWidget *viewport = view->outlineView()->viewport();
    const QPoint point = centreOfRow(view, row);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
}

void JournalFixture::contextClick(DocumentJournalView *view, int row)
{
    QWidget *viewport = view->outlineView()->viewport();
    // Below the last row when the row does not exist.
    const QPoint point =
        row < view->tableModel()->rowCount() ? centreOfRow(view, row) : QPoint(40, viewport->height() - 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
    QCoreApplication::sendEvent(viewport, &event);
    view->contextMenu()->hide();
}
