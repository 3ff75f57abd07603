#include "PostingFinalWrite.h"

#include "Constants.h"
#include "DueDate.h"
#include "NotificationCenter.h"
#include "PostingRun.h"
#include "PostingTexts.h"
#include "ProductDocument.h"
#include "PropertyDocument.h"
#include "StoredRecord.h"

namespace {

qint64 dueDate(const PostingRun &run)
{
    const QDateTime date = QDateTime::fromSecsSinceEpoch(run.document().date(), Qt::UTC);
    return DueDate::after(date, run.inputs().deferment(), run.clock().timeZone()).toSecsSinceEpoch();
}

QStringList notificationsWithoutObject(const PostingRun &run)
{
    switch (run.kind().kind()) {
    case DocType::MoneyFromContragent:
    case DocType::MoneyToContragent:
        return {ContragentBalanceChangedNotification, DocWithContragentChangedNotification};
    case DocType::MoneyToExpend:
        return {ExpendDocChangedNotification};
    case DocType::MoneyFromEmployee:
    case DocType::MoneyToEmployee:
        return {ManagerBalanceChangedNotification};
    case DocType::BuyProduct:
    case DocType::Return:
        return {ProductAmountChangedNotification, ContragentBalanceChangedNotification,
                ProductBaseCostChangedNotification, DocWithContragentChangedNotification};
    case DocType::SellProduct:
        return {ProductAmountChangedNotification, ContragentBalanceChangedNotification,
                DocWithContragentChangedNotification};
    case DocType::SellIntangibles:
        return {ContragentBalanceChangedNotification, DocWithContragentChangedNotification};
    case DocType::MoveProduct:
    case DocType::AddProduct:
    case DocType::DeleteProduct:
        return {ProductAmountChangedNotification};
    default:
        return {};
    }
}

} // namespace

bool PostingFinalWrite::write(PostingRun &run)
{
    bool written = false;
    switch (run.family()) {
    case DocType::Family::Money:
        written = writeDocument(run);
        break;
    case DocType::Family::Product:
        finalizeProductDocument(run);
        written = writeDocument(run);
        break;
    case DocType::Family::Property:
        finalizePropertyDocument(run);
        written = writePropertyDocument(run);
        break;
    case DocType::Family::None:
        break;
    }
    if (!written)
        return false;
    run.document().setProperty("confirmed", true);
    run.inputs().refresh();
    postNotifications(run);
    return true;
}

void PostingFinalWrite::finalizeProductDocument(PostingRun &run)
{
    ProductDocument &document = run.product();
    const PostingInputs &inputs = run.inputs();
    document.setPayToDate(dueDate(run));
    const Decimal tax = inputs.vatAmount().rounded(document.decimalHandler());
    if (inputs.vatCheck())
        document.setInnerVATSum(tax);
    if (inputs.gstCheck())
        document.setInnerGSTSum(tax);
}

void PostingFinalWrite::finalizePropertyDocument(PostingRun &run)
{
    PropertyDocument &document = run.propertyDocument();
    Property &asset = *document.property();
    document.setPayToDate(dueDate(run));
    const DocType kind = run.kind();
    if (kind == DocType::BuyProperty || kind == DocType::AddProperty) {
        asset.setInnerBaseCost(document.innerDocSum());
        asset.setInnerCurrentCost(document.innerDocSum());
        asset.setAmortizationPeriod(run.inputs().amortizationPeriod());
        asset.setInnerDate(document.innerDate());
    } else {
        asset.setInnerSoldDate(document.innerDate());
        document.setDeleteBasisID(run.inputs().deleteBasisTag());
    }
}

bool PostingFinalWrite::writeDocument(PostingRun &run)
{
    DocumentModel &document = run.document();
    if (document.id() == 0 && !run.store().insert(document))
        return false;
    document.setConfirmed(true);
    if (run.store().update(document))
        return true;
    document.setConfirmed(false);
    return false;
}

bool PostingFinalWrite::writePropertyDocument(PostingRun &run)
{
    PropertyDocument &document = run.propertyDocument();
    Property &asset = *document.property();
    // A new asset (purchase, addition) is stored; a held one (sale, write-off) must exist.
    const bool newAsset = run.kind() == DocType::BuyProperty || run.kind() == DocType::AddProperty;
    bool assetStored = false;
    if (asset.id() == 0)
        assetStored = newAsset && run.store().insert(asset);
    else
        assetStored = newAsset ? run.store().update(asset) : storeSoldDate(run, asset);
    if (!assetStored)
        return run.fail(QString());
    document.setConfirmed(true);
    document.setPropertyID(asset.id());
    const bool documentStored =
        document.id() == 0 ? run.store().insert(document) : run.store().update(document);
    if (documentStored)
        return true;
    document.setConfirmed(false);
    return run.fail(QString());
}

bool PostingFinalWrite::storeSoldDate(PostingRun &run, Property &asset)
{
    // The stored asset may have been depreciated since the editor read it (by the month closing
    // of this very posting, say): only its sale date changes, the rest stays as stored.
    const std::unique_ptr<Property> stored = run.store().read<Property>(asset.id());
    if (!stored) {
        run.append(StoredRecord::missingText(run.store().connector()) + QLatin1Char('\n'));
        return false;
    }
    // Two editors may hold the same asset: the second sale or write-off must not overwrite the first.
    if (stored->soldDate() != 0) {
        run.append(PostingTexts::tr("The fixed asset has already been sold or written off.\n"));
        return false;
    }
    stored->setInnerSoldDate(asset.innerSoldDate());
    if (!run.store().update(*stored))
        return false;
    asset.setInnerCurrentCost(stored->innerCurrentCost());
    return true;
}

void PostingFinalWrite::postNotifications(const PostingRun &run)
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    QObject *controller = run.inputs().notificationObject();
    switch (run.family()) {
    case DocType::Family::Money:
        center.post(MoneyDocChangedNotification, nullptr);
        center.post(AccountBalanceChangedNotification, nullptr);
        center.post(BalanceChangedNotification, controller);
        break;
    case DocType::Family::Product:
        center.post(BalanceChangedNotification, controller);
        center.post(ProductDocChangedNotification, controller);
        break;
    case DocType::Family::Property:
        center.post(PropertiesChangedNotification, controller);
        center.post(BalanceChangedNotification, controller);
        if (run.kind() == DocType::BuyProperty || run.kind() == DocType::SellProperty) {
            center.post(DocWithContragentChangedNotification, controller);
            center.post(ContragentBalanceChangedNotification, controller);
        }
        return;
    case DocType::Family::None:
        return;
    }
    for (const QString &name : notificationsWithoutObject(run))
        center.post(name, nullptr);
}
