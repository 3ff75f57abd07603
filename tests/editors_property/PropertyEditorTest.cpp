#include "PropertyDocumentView.h"
#include "PropertyDocumentViewController.h"
#include "PropertyEditorFixture.h"
#include "PropertySelectView.h"

#include <CatalogOutline.h>
#include <Constants.h>
#include <Contragent.h>
#include <ContragentSelectView.h>
#include <DeleteBasis.h>
#include <Formatting.h>
#include <MonthClosing.h>
#include <NotificationCenter.h>
#include <NumberField.h>
#include <Params.h>
#include <Popover.h>
#include <Property.h>
#include <PropertyDocument.h>
#include <RecordColors.h>
#include <RecordStore.h>
#include <TabViewHeader.h>
#include <TabViewHeaderTab.h>
#include <TaggedPopUpButton.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using EditorTestSupport::choose;
using EditorTestSupport::colourOf;
using EditorTestSupport::namesOf;
using EditorTestSupport::type;

namespace {

const QColor blue = RecordColors::calmBlue();
const QColor red = RecordColors::alertRed();

QStringList entriesOf(const TaggedPopUpButton *popUp)
{
    QStringList titles;
    for (int i = 0; i < popUp->count(); ++i)
        titles.append(popUp->itemText(i));
    return titles;
}

// Every input the user could change: none may take a change on a confirmed document.
QStringList changeableInputs(const PropertyDocumentView *form)
{
    QStringList changeable;
    for (const QLineEdit *field : form->findChildren<QLineEdit *>()) {
        if (field->isEnabled() && !field->isReadOnly() && field->isVisibleTo(form))
            changeable.append(field->objectName());
    }
    const QList<const QWidget *> controls = {form->selectContragentButton(), form->clearContragentButton(),
                                             form->selectPropertyButton(),   form->clearPropertyButton(),
                                             form->defermentSlider(),        form->deleteBasisSelect(),
                                             form->confirmButton()};
    for (const QWidget *control : controls) {
        if (control->isEnabled() && control->isVisibleTo(form))
            changeable.append(control->objectName().isEmpty() ? control->metaObject()->className()
                                                              : control->objectName());
    }
    return changeable;
}

// The alerts shown, for a failure message.
QString alertTexts(const ScriptedAlertPresenter &alerts)
{
    QStringList texts;
    for (const ScriptedAlertPresenter::Shown &shown : alerts.shown())
        texts.append(shown.request.informativeText);
    return texts.join(QStringLiteral("; "));
}

} // namespace

class PropertyEditor : public PropertyEditorFixture
{
protected:
    std::vector<std::unique_ptr<Property>> assets() { return connector.freeSQL<Property>(std::nullopt); }
    std::unique_ptr<Property> assetNamed(const QString &name)
    {
        for (std::unique_ptr<Property> &asset : assets()) {
            if (asset->name() == name)
                return std::move(asset);
        }
        return nullptr;
    }
    int storedDocuments()
    {
        return static_cast<int>(connector.freeSQL<PropertyDocument>(std::nullopt).size());
    }
};

TEST_F(PropertyEditor, NewDocumentOfEachKindLoadsItsListsAndOffersItsControls)
{
    addContragent("Supplier");
    addAsset("Drill", 100, 10);
    std::unique_ptr<Params> params = connector.get<Params>(1);
    params->setMaxDeferment(30);
    ASSERT_EQ(connector.update(*params), 1);
    struct Case
    {
        DocType::Kind kind;
        int contragentsOffered, basesOffered, assetsOffered;
        bool contragent, nameTyped, assetPicked, sum, period, basisShown, basisChosen;
    };
    const Case cases[] = {
        {DocType::BuyProperty, 1, 0, 0, true, true, false, true, true, false, false},
        {DocType::SellProperty, 1, 2, 1, true, false, true, true, false, true, false},
        {DocType::AddProperty, 0, 0, 0, false, true, false, true, true, false, false},
        {DocType::DeleteProperty, 0, 2, 1, false, false, true, false, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(DocType(c.kind).name().toStdString());
        PropertyDocumentViewController *editor = openNew(c.kind);
        PropertyDocumentView *form = editor->view();
        EXPECT_EQ(editor->contragentSelectView()->all().size(), c.contragentsOffered);
        // The blank entry first, then the project's "Selling".
        EXPECT_EQ(form->deleteBasisSelect()->count(), c.basesOffered);
        EXPECT_EQ(editor->propertySelectView()->properties().size(), size_t(c.assetsOffered));

        EXPECT_EQ(form->selectContragentButton()->isEnabled(), c.contragent);
        EXPECT_EQ(form->deferment()->isEnabled(), c.contragent);
        EXPECT_EQ(form->propertyField()->isReadOnly(), !c.nameTyped);
        EXPECT_EQ(form->propertyDescription()->isEnabled(), c.nameTyped);
        EXPECT_EQ(form->selectPropertyButton()->isEnabled(), c.assetPicked);
        EXPECT_EQ(form->clearPropertyButton()->isEnabled(), c.assetPicked);
        EXPECT_EQ(form->docSum()->isEnabled(), c.sum);
        EXPECT_EQ(form->amortizationPeriod()->isEnabled(), c.period);
        EXPECT_EQ(form->deleteBasisSelect()->isVisibleTo(form), c.basisShown);
        EXPECT_EQ(form->deleteBasisSelect()->isEnabled(), c.basisChosen);

        // No draft: nothing to save or delete, and Confirm waits for the values.
        EXPECT_FALSE(form->saveButton()->isVisibleTo(form));
        EXPECT_FALSE(form->deleteButton()->isVisibleTo(form));
        EXPECT_FALSE(form->confirmButton()->isEnabled());
        // A new document leaves the sum, cost and period fields as the form starts them.
        EXPECT_TRUE(form->docSum()->text().isEmpty());
        EXPECT_TRUE(form->currentCost()->text().isEmpty());
        EXPECT_TRUE(form->amortizationPeriod()->text().isEmpty());
        EXPECT_EQ(form->defermentSlider()->maximum(), 30);
        EXPECT_EQ(form->titleColor(), red);
        EXPECT_EQ(form->documentFamily(), DocType::Family::Property);
        editor->closeDoc();
    }
    EXPECT_TRUE(tabs->controllers.empty());
    EXPECT_EQ(storedDocuments(), 0);
    EXPECT_EQ(assets().size(), 1u);
}

TEST_F(PropertyEditor, AssetIsBoughtDepreciatedByTheMonthClosingAndSold)
{
    const qint64 supplier = addContragent("Supplier", 0);
    const qint64 buyer = addContragent("Buyer", -20);

    PropertyDocumentViewController *buy = openNew(DocType::BuyProperty);
    PropertyDocumentView *form = buy->view();
    pickContragent(buy, "Supplier");
    EXPECT_EQ(form->contragent()->text(), "Supplier");
    EXPECT_EQ(colourOf(form->contragentBalance()), blue);
    // The balance value waits for the posting.
    EXPECT_TRUE(form->contragentBalance()->text().isEmpty());
    type(form->propertyField(), "Lathe");
    type(form->propertyDescription(), "Bench lathe, 2 m");
    type(form->amortizationPeriod(), "12");
    type(form->deferment(), "10");
    EXPECT_EQ(form->defermentSlider()->value(), 10);
    type(form->comment(), "Spring fair");
    EXPECT_FALSE(form->confirmButton()->isEnabled());
    type(form->docSum(), "1200");
    ASSERT_TRUE(form->confirmButton()->isEnabled());
    EXPECT_EQ(colourOf(form->propertyLabel()), blue);
    form->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << alertTexts(alerts).toStdString();

    // The typed name, description and comment reached the records that were stored.
    std::unique_ptr<Property> lathe = assetNamed("Lathe");
    ASSERT_TRUE(lathe);
    EXPECT_EQ(lathe->descriptionString(), "Bench lathe, 2 m");
    EXPECT_EQ(lathe->baseCost(), 1200);
    EXPECT_EQ(lathe->currentCost(), 1200);
    EXPECT_EQ(lathe->amortizationPeriod(), 12);
    EXPECT_EQ(lathe->soldDate(), 0);
    const qint64 purchaseID = buy->propertyDocument()->id();
    std::unique_ptr<PropertyDocument> purchase = connector.get<PropertyDocument>(purchaseID);
    ASSERT_TRUE(purchase);
    EXPECT_TRUE(purchase->confirmed());
    EXPECT_EQ(purchase->comment(), "Spring fair");
    EXPECT_EQ(purchase->propertyID(), lathe->id());
    EXPECT_EQ(purchase->docSum(), 1200);
    EXPECT_EQ(purchase->payToDate(), at(2026, 3, 20).toSecsSinceEpoch());
    EXPECT_EQ(contragentBalance(supplier), 1200);

    // Refreshed as confirmed, and read-only in every control but Close.
    EXPECT_EQ(form->contragentBalance()->text(), Formatting::amountText(1200.0));
    EXPECT_TRUE(form->documentTitle()->text().endsWith("(read)"));
    EXPECT_EQ(form->titleColor(), blue);
    EXPECT_TRUE(tabs->tabView.header()->tabs().at(0)->toolTip().endsWith("(read)"));
    EXPECT_FALSE(form->progress()->isVisible());
    EXPECT_EQ(changeableInputs(form), QStringList());
    // Locked fields look locked: greyed as the buttons and pop-ups are.
    EXPECT_EQ(EditorTestSupport::fieldsNotGreyed(form), QStringList());
    EXPECT_TRUE(form->closeButton()->isEnabled());
    form->closeButton()->click();
    ASSERT_TRUE(tabs->controllers.empty());

    // Reopened: the stored sum, the asset's cost and period, read-only.
    PropertyDocumentViewController *stored = openStored(purchaseID);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->view()->docSum()->value(), 1200);
    EXPECT_EQ(stored->view()->currentCost()->value(), 1200);
    EXPECT_EQ(stored->view()->amortizationPeriod()->text(), "12");
    EXPECT_EQ(stored->view()->propertyField()->text(), "Lathe");
    EXPECT_EQ(stored->view()->titleColor(), blue);
    EXPECT_EQ(changeableInputs(stored->view()), QStringList());
    EXPECT_EQ(EditorTestSupport::fieldsNotGreyed(stored->view()), QStringList());
    EditorTestSupport::snapshot(stored->view(), QStringLiteral("property-confirmed"));
    stored->closeDoc();

    // April: closing March takes one month of depreciation off the asset.
    clock.setNow(at(2026, 4, 10));
    RecordStore store(connector);
    Params params;
    ASSERT_TRUE(MonthClosing(store, clock).closePeriod(at(2026, 4, 1, 0), params));
    EXPECT_EQ(assetNamed("Lathe")->currentCost(), 1100);

    PropertyDocumentViewController *writeOff = openNew(DocType::DeleteProperty, at(2026, 4, 8));
    PropertyDocumentViewController *sell = openNew(DocType::SellProperty, at(2026, 4, 8));
    EXPECT_EQ(namesOf(writeOff->propertySelectView()->all()), QStringList{"Lathe"});
    form = sell->view();
    pickContragent(sell, "Buyer");
    EXPECT_EQ(colourOf(form->contragentBalance()), red);
    pickAsset(sell, "Lathe");
    EXPECT_FALSE(sell->propertySelectView()->selectPopover()->isVisible());
    EXPECT_EQ(form->propertyField()->text(), "Lathe");
    EXPECT_EQ(form->docSum()->value(), 1100);
    EXPECT_EQ(form->currentCost()->value(), 1100);
    EXPECT_EQ(form->amortizationPeriod()->text(), "12");
    EXPECT_EQ(form->deleteBasisSelect()->currentText(), "Selling");
    ASSERT_TRUE(form->confirmButton()->isEnabled());
    type(form->docSum(), "1500");
    form->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << alertTexts(alerts).toStdString();

    lathe = assetNamed("Lathe");
    EXPECT_EQ(lathe->soldDate(), at(2026, 4, 8).toSecsSinceEpoch());
    EXPECT_EQ(lathe->currentCost(), 1100);
    std::unique_ptr<PropertyDocument> sale = connector.get<PropertyDocument>(sell->propertyDocument()->id());
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->docSum(), 1500);
    EXPECT_EQ(sale->deleteBasisID(), 1);
    EXPECT_EQ(sale->propertyID(), lathe->id());
    EXPECT_EQ(contragentBalance(buyer), -1520);
    EXPECT_EQ(form->contragentBalance()->text(), Formatting::amountText(-1520.0));
    EXPECT_EQ(changeableInputs(form), QStringList());
    // The sold asset left the picker of the editor still open.
    EXPECT_TRUE(writeOff->propertySelectView()->all().isEmpty());
    EXPECT_EQ(storedDocuments(), 2);
}

// A reopened purchase shows the deferment its due date was posted with, one above the slider's
// maximum too; an addition has none.
TEST_F(PropertyEditor, AReopenedDocumentShowsItsDeferment)
{
    addContragent("Supplier", 0);
    struct Case
    {
        DocType::Kind kind;
        QString typed, shown;
        int slider;
    };
    const Case cases[] = {
        {DocType::BuyProperty, "10", "10", 10},
        {DocType::BuyProperty, "45", "45", 30},
        {DocType::BuyProperty, "", "0", 0},
        {DocType::AddProperty, "", "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        PropertyDocumentViewController *editor = openNew(c.kind);
        PropertyDocumentView *form = editor->view();
        if (c.kind == DocType::BuyProperty) {
            pickContragent(editor, "Supplier");
            type(form->deferment(), c.typed);
        }
        type(form->propertyField(), "Lathe");
        type(form->docSum(), "100");
        form->confirmButton()->click();
        ASSERT_TRUE(alerts.shown().isEmpty()) << alertTexts(alerts).toStdString();
        const qint64 id = editor->propertyDocument()->id();
        editor->closeDoc();

        PropertyDocumentViewController *reopened = openStored(id);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->view()->deferment()->text(), c.shown);
        EXPECT_EQ(reopened->view()->defermentSlider()->value(), c.slider);
        if (c.typed == "10")
            EditorTestSupport::snapshot(reopened->view(), QStringLiteral("property-deferment"));
        reopened->closeDoc();
    }
}

TEST_F(PropertyEditor, AnAddedAssetIsWrittenOffWithTheChosenBasis)
{
    const qint64 scrapped = addBasis("Scrapped");
    PropertyDocumentViewController *add = openNew(DocType::AddProperty);
    PropertyDocumentView *form = add->view();
    const QColor untouched = colourOf(form->contragentLabel());
    type(form->docSum(), "3000");
    type(form->propertyField(), "Old van");
    type(form->amortizationPeriod(), "36");
    ASSERT_TRUE(form->confirmButton()->isEnabled());
    // An addition has no counterparty: its caption is never marked.
    EXPECT_EQ(colourOf(form->contragentLabel()), untouched);
    form->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << alertTexts(alerts).toStdString();
    // Without a counterparty the refresh after posting leaves the balance field alone.
    EXPECT_TRUE(form->contragentBalance()->text().isEmpty());
    EXPECT_TRUE(form->documentTitle()->text().endsWith("(read)"));
    ASSERT_TRUE(assetNamed("Old van"));
    EXPECT_EQ(assetNamed("Old van")->amortizationPeriod(), 36);

    PropertyDocumentViewController *writeOff = openNew(DocType::DeleteProperty);
    form = writeOff->view();
    EXPECT_EQ(form->deleteBasisSelect()->selectedTag(), 0);
    // The basis is checked first: missing, it alone turns red.
    EXPECT_EQ(colourOf(form->deleteBasisLabel()), red);
    EXPECT_EQ(colourOf(form->propertyLabel()), untouched);
    pickAsset(writeOff, "Old van");
    EXPECT_TRUE(form->docSum()->text().isEmpty());
    EXPECT_EQ(form->currentCost()->value(), 3000);
    EXPECT_EQ(form->amortizationPeriod()->text(), "36");
    EXPECT_FALSE(form->confirmButton()->isEnabled());
    choose(form->deleteBasisSelect(), scrapped);
    EXPECT_EQ(writeOff->propertyDocument()->deleteBasisID(), scrapped);
    EXPECT_EQ(writeOff->propertyDocument()->deleteBasis()->name(), "Scrapped");
    ASSERT_TRUE(form->confirmButton()->isEnabled());
    form->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << alertTexts(alerts).toStdString();
    std::unique_ptr<PropertyDocument> stored =
        connector.get<PropertyDocument>(writeOff->propertyDocument()->id());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->deleteBasisID(), scrapped);
    EXPECT_EQ(assetNamed("Old van")->soldDate(), at(2026, 3, 10).toSecsSinceEpoch());

    // Reopened, the pop-up shows the stored basis and cannot change it.
    PropertyDocumentViewController *reopened = openStored(stored->id());
    EXPECT_EQ(reopened->view()->deleteBasisSelect()->selectedTag(), scrapped);
    EXPECT_FALSE(reopened->view()->deleteBasisSelect()->isEnabled());
}

TEST_F(PropertyEditor, ASumOfNothingKeepsConfirmOff)
{
    addContragent("Supplier");
    const QStringList sums = {"0", "0.00", ""};
    for (const QString &sum : sums) {
        SCOPED_TRACE(sum.toStdString());
        PropertyDocumentViewController *buy = openNew(DocType::BuyProperty);
        PropertyDocumentView *form = buy->view();
        pickContragent(buy, "Supplier");
        type(form->propertyField(), "Lathe");
        type(form->docSum(), "5");
        ASSERT_TRUE(form->confirmButton()->isEnabled());
        // Text that is no number is refused: the sum stays 5.
        type(form->docSum(), "abc");
        EXPECT_TRUE(form->docSum()->isRefused());
        EXPECT_EQ(buy->propertyDocument()->docSum(), 5);
        type(form->docSum(), sum);
        EXPECT_EQ(colourOf(form->docSumLabel()), red);
        EXPECT_FALSE(form->confirmButton()->isEnabled());
        buy->closeDoc();
    }
}

TEST_F(PropertyEditor, TheFirstMissingValueEndsTheCheck)
{
    PropertyDocumentViewController *buy = openNew(DocType::BuyProperty);
    PropertyDocumentView *form = buy->view();
    const QColor before = colourOf(form->docSumLabel());
    ASSERT_NE(before, red);
    ASSERT_NE(before, blue);
    type(form->propertyField(), "Lathe");
    EXPECT_EQ(colourOf(form->contragentLabel()), red);
    EXPECT_EQ(colourOf(form->docSumLabel()), before);
    EXPECT_EQ(colourOf(form->propertyLabel()), before);
    EXPECT_FALSE(form->confirmButton()->isEnabled());
}

TEST_F(PropertyEditor, BasesAreOfferedByNameAfterABlankAndASaleStartsWithSelling)
{
    for (const char *name : {"b", "A", "a", "Zeta"})
        addBasis(name);
    PropertyDocumentViewController *sell = openNew(DocType::SellProperty);
    TaggedPopUpButton *bases = sell->view()->deleteBasisSelect();
    EXPECT_EQ(entriesOf(bases), (QStringList{"", "A", "Selling", "Zeta", "a", "b"}));
    EXPECT_EQ(bases->selectedTag(), 1);
    // Shown, not chosen: the document takes the basis when the pop-up changes or at posting.
    EXPECT_EQ(sell->propertyDocument()->deleteBasisID(), 0);

    PropertyDocumentViewController *writeOff = openNew(DocType::DeleteProperty);
    bases = writeOff->view()->deleteBasisSelect();
    choose(bases, bases->tagAt(2));
    EXPECT_EQ(writeOff->propertyDocument()->deleteBasisID(), 1);
    choose(bases, 0);
    EXPECT_EQ(writeOff->propertyDocument()->deleteBasisID(), 0);
    EXPECT_EQ(writeOff->propertyDocument()->deleteBasis()->id(), 0);
    EXPECT_EQ(colourOf(writeOff->view()->deleteBasisLabel()), red);
}

TEST_F(PropertyEditor, ThePickerOffersUnsoldAssetsAndClearingKeepsTheShownValues)
{
    addAsset("Drill", 100, 10);
    addAsset("Sold saw", 50, 5, true);
    addAsset("Crane", 9000, 120);
    addContragent("Buyer");
    PropertyDocumentViewController *sell = openNew(DocType::SellProperty);
    PropertySelectView *picker = sell->propertySelectView();
    EXPECT_EQ(namesOf(picker->all()), (QStringList{"Crane", "Drill"}));

    // A double click on no row picks nothing and leaves the popover open.
    sell->view()->selectPropertyButton()->click();
    emit picker->outlineView()->recordDoubleClicked(nullptr, {});
    EXPECT_TRUE(picker->selectPopover()->isVisible());
    EXPECT_EQ(sell->propertyDocument()->propertyID(), 0);
    picker->cancelPopover();

    pickAsset(sell, "Drill");
    PropertyDocumentView *form = sell->view();
    EXPECT_EQ(form->docSum()->value(), 100);
    pickContragent(sell, "Buyer");
    ASSERT_TRUE(form->confirmButton()->isEnabled());
    form->clearPropertyButton()->click();
    EXPECT_EQ(sell->propertyDocument()->propertyID(), 0);
    EXPECT_EQ(sell->propertyDocument()->property()->id(), 0);
    EXPECT_TRUE(form->propertyField()->text().isEmpty());
    EXPECT_EQ(colourOf(form->propertyLabel()), red);
    EXPECT_FALSE(form->confirmButton()->isEnabled());
    EXPECT_EQ(form->docSum()->value(), 100);
    EXPECT_EQ(form->currentCost()->value(), 100);
    EXPECT_EQ(form->amortizationPeriod()->text(), "10");

    form->clearContragentButton()->click();
    EXPECT_EQ(sell->propertyDocument()->contragentID(), 0);
    EXPECT_TRUE(form->contragent()->text().isEmpty());
    EXPECT_EQ(colourOf(form->contragentLabel()), red);
}

TEST_F(PropertyEditor, ChangesElsewhereReloadTheListsOfAnOpenEditorOfAnyKind)
{
    PropertyDocumentViewController *add = openNew(DocType::AddProperty);
    EXPECT_TRUE(add->contragentSelectView()->all().isEmpty());
    EXPECT_TRUE(add->propertySelectView()->all().isEmpty());
    addContragent("Newcomer");
    addAsset("Forklift", 800, 24);
    NotificationCenter::defaultCenter().post(ContragentChangedNotification);
    NotificationCenter::defaultCenter().post(PropertiesChangedNotification);
    EXPECT_EQ(namesOf(add->contragentSelectView()->all()), QStringList{"Newcomer"});
    EXPECT_EQ(namesOf(add->propertySelectView()->all()), QStringList{"Forklift"});
}

TEST_F(PropertyEditor, AFailedPostingLeavesNothingAndARetryStoresOnce)
{
    addContragent("Supplier");
    PropertyDocumentViewController *buy = openNew(DocType::BuyProperty);
    PropertyDocumentView *form = buy->view();
    pickContragent(buy, "Supplier");
    type(form->propertyField(), "Lathe");
    type(form->docSum(), "1200");
    connector.failCommit = true;
    form->confirmButton()->click();
    EXPECT_EQ(alerts.shown().size(), 1);
    const PropertyDocument *document = buy->propertyDocument();
    EXPECT_EQ(document->id(), 0);
    EXPECT_EQ(document->property()->id(), 0);
    EXPECT_EQ(document->docNumber(), 0);
    EXPECT_FALSE(document->confirmed());
    EXPECT_TRUE(form->confirmButton()->isEnabled());
    EXPECT_FALSE(form->documentTitle()->text().endsWith("(read)"));
    EXPECT_EQ(storedDocuments(), 0);
    EXPECT_TRUE(assets().empty());

    connector.failCommit = false;
    form->confirmButton()->click();
    EXPECT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(storedDocuments(), 1);
    EXPECT_EQ(assets().size(), 1u);
    EXPECT_EQ(document->property()->id(), assets().front()->id());
}

TEST_F(PropertyEditor, EmptiedPeriodShowsZeroWhileTextsStayEmpty)
{
    PropertyDocumentViewController *add = openNew(DocType::AddProperty);
    PropertyDocumentView *form = add->view();
    type(form->amortizationPeriod(), "12");
    type(form->amortizationPeriod(), "");
    EXPECT_EQ(form->amortizationPeriod()->text(), "0");
    type(form->comment(), "");
    type(form->propertyDescription(), "");
    EXPECT_TRUE(form->comment()->text().isEmpty());
    EXPECT_TRUE(form->propertyDescription()->text().isEmpty());
    // A negative period cannot be typed.
    form->amortizationPeriod()->clear();
    form->amortizationPeriod()->insert("-3");
    EXPECT_FALSE(form->amortizationPeriod()->text().startsWith('-'));
}

TEST_F(PropertyEditor, APeriodEmptiedWithTheKeysShowsZeroOnReturnAndOnLeaving)
{
    PropertyDocumentViewController *add = openNew(DocType::AddProperty);
    QLineEdit *period = add->view()->amortizationPeriod();
    const auto emptyByKeys = [period] {
        QTest::keyClicks(period, "12");
        QTest::keyClick(period, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(period, Qt::Key_Backspace);
        ASSERT_TRUE(period->text().isEmpty());
    };
    emptyByKeys();
    QTest::keyClick(period, Qt::Key_Return);
    EXPECT_EQ(period->text(), "0");

    emptyByKeys();
    QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(period, &leaving);
    EXPECT_EQ(period->text(), "0");
}

// A confirmed purchase or addition shows the cost its new asset holds, not an empty field.
TEST_F(PropertyEditor, AConfirmedDocumentShowsItsAssetsCurrentCost)
{
    addContragent("Supplier", 0);
    for (const DocType kind : {DocType::BuyProperty, DocType::AddProperty}) {
        SCOPED_TRACE(kind.rawValue());
        PropertyDocumentViewController *editor = openNew(kind);
        PropertyDocumentView *form = editor->view();
        if (kind == DocType::BuyProperty)
            pickContragent(editor, "Supplier");
        type(form->propertyField(), "Press " + QString::number(kind.rawValue()));
        type(form->amortizationPeriod(), "24");
        type(form->docSum(), "480");
        EXPECT_TRUE(form->currentCost()->text().isEmpty());
        ASSERT_TRUE(form->confirmButton()->isEnabled());
        form->confirmButton()->click();
        ASSERT_TRUE(editor->propertyDocument()->confirmed()) << alertTexts(alerts).toStdString();
        EXPECT_EQ(assetNamed("Press " + QString::number(kind.rawValue()))->currentCost(), 480);
        EXPECT_EQ(form->currentCost()->text(), Formatting::amountText(480.0));
        EXPECT_EQ(form->currentCost()->value(), 480);
    }
}
