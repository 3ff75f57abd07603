#include "ContragentProject.h"

#include <CatalogAddButton.h>
#include <CatalogOutline.h>
#include <Constants.h>
#include <Contragent.h>
#include <ContragentEditor.h>
#include <ContragentGroup.h>
#include <ContragentGroupEditor.h>
#include <ContragentView.h>
#include <ContragentViewController.h>
#include <LockedAmountField.h>
#include <Manager.h>
#include <NotificationCenter.h>
#include <Params.h>
#include <Popover.h>
#include <ScriptedAlertPresenter.h>
#include <TaggedPopUpButton.h>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace {

void typeName(CatalogEditor &editor, const QString &name)
{
    editor.nameField()->setText(name);
    emit editor.nameField()->editingFinished();
}

} // namespace

TEST_F(ContragentProject, AStoredBalanceIsWrittenBackAsStoredUntilProceedUnlocksIt)
{
    const qint64 acme = addContragent(QStringLiteral("Acme"), 0, 0, 10);
    m_controller->prepareContragents();
    m_view->show();
    doubleClickRow(QStringLiteral("Acme"));
    ContragentEditor *editor = m_controller->contragentEditor();
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->titleLabel()->text(), QStringLiteral("Edit Contragent"));
    LockedAmountField *balance = editor->balanceField();
    EXPECT_FALSE(balance->field()->isEnabled());
    EXPECT_TRUE(balance->lockButton()->isChecked());
    EXPECT_TRUE(balance->lockButton()->isEnabled());
    EXPECT_TRUE(editor->okButton()->isEnabled());

    // Posting changes the balance while the editor is open; the locked field keeps the old text.
    Contragent posted;
    posted.setId(acme);
    posted.setName(QStringLiteral("Acme"));
    posted.setBalance(25);
    ASSERT_EQ(m_connector.Connector::update(posted), 1);
    typeName(*editor, QStringLiteral("Acme Ltd"));
    editor->okButton()->click();
    EXPECT_EQ(stored<Contragent>(acme)->balance(), 25.0);
    EXPECT_EQ(stored<Contragent>(acme)->name(), QStringLiteral("Acme Ltd"));
    EXPECT_EQ(countOf<Contragent>(), 1);

    ScriptedAlertPresenter alerts;
    doubleClickRow(QStringLiteral("Acme Ltd"));
    alerts.enqueueAnswer(AlertRequest::secondButton);
    balance->lockButton()->click();
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown()[0].request.messageText, QStringLiteral("Enable contragent balance"));
    EXPECT_TRUE(balance->isLocked());
    alerts.enqueueAnswer(AlertRequest::firstButton);
    balance->lockButton()->click();
    EXPECT_TRUE(balance->field()->isEnabled());
    balance->field()->setText(QStringLiteral("99"));
    editor->okButton()->click();
    EXPECT_EQ(stored<Contragent>(acme)->balance(), 99.0);
    // Every OK or Cancel leaves the balance open for the next new counterparty.
    EXPECT_EQ(balance->state(), LockedAmountField::State::Open);
}

TEST_F(ContragentProject, ANewCounterpartyNeedsANameAndTakesItsFieldsAndTheSlidersDeferment)
{
    const qint64 manager = addManager(QStringLiteral("Ann"));
    const qint64 group = addGroup(QStringLiteral("Buyers"));
    m_controller->prepareContragents();
    m_view->show();
    QMenu *menu = m_view->addButton()->contextMenu();
    QTest::mouseClick(m_view->addButton(), Qt::LeftButton);
    ASSERT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Add New Counterparty"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Add New Counterparties Group"));
    menu->actions()[0]->trigger();
    menu->hide();
    ContragentEditor *editor = m_controller->contragentEditor();
    ASSERT_TRUE(editor->isOpen());
    EXPECT_TRUE(editor->popover()->isVisible());
    EXPECT_EQ(editor->titleLabel()->text(), QStringLiteral("Add New Counterparty"));
    EXPECT_FALSE(editor->okButton()->isEnabled());
    EXPECT_TRUE(editor->balanceField()->field()->isEnabled());
    EXPECT_FALSE(editor->balanceField()->lockButton()->isEnabled());

    typeName(*editor, QStringLiteral(" "));
    EXPECT_FALSE(editor->okButton()->isEnabled()); // blanks are no name
    typeName(*editor, QStringLiteral(" A"));
    EXPECT_TRUE(editor->okButton()->isEnabled());
    typeName(*editor, QString());
    EXPECT_FALSE(editor->okButton()->isEnabled());
    EXPECT_EQ(editor->errorLabel()->text(), QStringLiteral("Field 'Name' is required!"));
    typeName(*editor, QStringLiteral("Acme"));
    editor->groupSelect()->selectTag(group);
    editor->managerSelect()->selectTag(manager);
    editor->discountField()->setText(QStringLiteral("2.675"));
    editor->balanceField()->field()->setText(QStringLiteral("-7"));
    editor->defermentSlider()->setValue(60);
    EXPECT_EQ(editor->defermentSlider()->value(), 45);
    EXPECT_EQ(editor->defermentField()->text(), QStringLiteral("45"));
    editor->textField(QStringLiteral("city"))->setText(QStringLiteral("Tallinn"));
    editor->okButton()->click();

    ASSERT_EQ(countOf<Contragent>(), 1);
    const std::unique_ptr<Contragent> acme = stored<Contragent>(node(QStringLiteral("Acme"))->id());
    EXPECT_EQ(acme->parentID(), group);
    EXPECT_EQ(acme->managerID(), manager);
    EXPECT_EQ(acme->managerName(), QStringLiteral("Ann"));
    EXPECT_EQ(acme->discount(), 2.68);
    EXPECT_EQ(acme->balance(), -7.0);
    EXPECT_EQ(acme->deferment(), 45);
    EXPECT_EQ(acme->city(), QStringLiteral("Tallinn"));
    EXPECT_EQ(outlineRows(), (QStringList{"Buyers", "  Acme"}));
    EXPECT_EQ(m_notifications.size(), 1);
}

// Typed days move the slider (the stored value), held at the project's maximum of 45; the
// slider moves the field back.
TEST_F(ContragentProject, TypedDefermentDaysAreKeptAndFollowTheSlider)
{
    const qint64 acme = addContragent(QStringLiteral("Acme"));
    m_controller->prepareContragents();
    m_view->show();
    doubleClickRow(QStringLiteral("Acme"));
    ContragentEditor *editor = m_controller->contragentEditor();
    ASSERT_TRUE(editor->isOpen());
    QLineEdit *days = editor->defermentField();
    struct Case
    {
        QString typed;
        int slider;
        QString shown;
    };
    for (const Case &c : {Case{"12", 12, "12"}, Case{"7a", 7, "7"}, Case{"60", 45, "45"}, Case{"", 0, ""}}) {
        days->selectAll();
        QTest::keyClick(days, Qt::Key_Backspace);
        QTest::keyClicks(days, c.typed);
        EXPECT_EQ(editor->defermentSlider()->value(), c.slider) << qPrintable(c.typed);
        EXPECT_EQ(days->text(), c.shown) << qPrintable(c.typed);
    }
    QTest::keyClicks(days, QStringLiteral("21"));
    QTest::keyClick(editor->defermentSlider(), Qt::Key_Right);
    EXPECT_EQ(days->text(), QStringLiteral("22"));
    editor->okButton()->click();
    EXPECT_EQ(stored<Contragent>(acme)->deferment(), 22);
}

TEST_F(ContragentProject, AGroupAddedFromTheCounterpartyEditorLeavesItItsRecordAndChoices)
{
    const qint64 acme = addContragent(QStringLiteral("Acme"));
    m_controller->prepareContragents();
    m_view->show();
    doubleClickRow(QStringLiteral("Acme"));
    ContragentEditor *editor = m_controller->contragentEditor();
    editor->textField(QStringLiteral("phone"))->setText(QStringLiteral("555"));

    // A cancelled nested editor changes nothing.
    editor->addGroupButton()->click();
    ContragentGroupEditor *groupEditor = m_controller->groupEditor();
    ASSERT_TRUE(groupEditor->isOpen());
    groupEditor->cancelButton()->click();
    EXPECT_FALSE(m_controller->isAddingFromPopover());
    EXPECT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->record()->property("id").toLongLong(), acme);

    editor->addGroupButton()->click();
    EXPECT_EQ(groupEditor->titleLabel()->text(), QStringLiteral("Add New Counterparties Group"));
    typeName(*groupEditor, QStringLiteral("Buyers"));
    groupEditor->okButton()->click();
    ASSERT_EQ(countOf<ContragentGroup>(), 1);
    const qint64 buyers = node(QStringLiteral("Buyers"))->id();
    EXPECT_TRUE(editor->isOpen());
    EXPECT_TRUE(editor->popover()->isVisible());
    EXPECT_EQ(editor->record()->property("id").toLongLong(), acme);
    EXPECT_EQ(editor->groupSelect()->selectedTag(), buyers);
    EXPECT_EQ(editor->textField(QStringLiteral("phone"))->text(), QStringLiteral("555"));

    editor->okButton()->click();
    EXPECT_EQ(countOf<Contragent>(), 1);
    EXPECT_EQ(stored<Contragent>(acme)->parentID(), buyers);
    EXPECT_EQ(stored<Contragent>(acme)->phone(), QStringLiteral("555"));
    EXPECT_EQ(outlineRows(), (QStringList{"Buyers", "  Acme"}));
}

TEST_F(ContragentProject, EditingARecordDisablesItselfAndWhatLiesBelowInItsParentPopUp)
{
    const qint64 a = addGroup(QStringLiteral("A"));
    const qint64 b = addGroup(QStringLiteral("B"), a);
    const qint64 other = addGroup(QStringLiteral("Other"));
    const qint64 top = addContragent(QStringLiteral("Top"));
    const qint64 sub = addContragent(QStringLiteral("Sub"), 0, top);
    const qint64 loose = addContragent(QStringLiteral("Loose"));
    m_controller->prepareContragents();
    m_view->show();
    doubleClickRow(QStringLiteral("A"));
    TaggedPopUpButton *parents = m_controller->groupEditor()->groupSelect();
    auto enabled = [](TaggedPopUpButton *popUp, qint64 tag) {
        return popUp->isEntryEnabled(popUp->findData(tag));
    };
    EXPECT_EQ(m_controller->groupEditor()->titleLabel()->text(), QStringLiteral("Edit Contragent Group"));
    EXPECT_FALSE(enabled(parents, a));
    EXPECT_FALSE(enabled(parents, b));
    EXPECT_TRUE(enabled(parents, other));
    EXPECT_TRUE(parents->isEntryEnabled(0));
    m_controller->groupEditor()->cancelButton()->click();
    EXPECT_TRUE(enabled(parents, a));

    m_view->outlineView()->expandAll();
    doubleClickRow(QStringLiteral("Top"));
    TaggedPopUpButton *contragents = m_controller->contragentEditor()->parentContragentSelect();
    EXPECT_FALSE(enabled(contragents, top));
    EXPECT_FALSE(enabled(contragents, sub));
    EXPECT_TRUE(enabled(contragents, loose));
    m_controller->contragentEditor()->okButton()->click();
    EXPECT_TRUE(enabled(contragents, top));
}

TEST_F(ContragentProject, AnEmployeeAddedFromTheEditorIsSelectedWhenItsStoreIsAnnounced)
{
    const qint64 ann = addManager(QStringLiteral("Ann"));
    m_controller->prepareContragents();
    QStringList opened;
    m_controller->setManagerAdder([&](QWidget *) { opened << QStringLiteral("employee editor"); });
    QWidget anchor;
    m_controller->addContragent(&anchor);
    ContragentEditor *editor = m_controller->contragentEditor();
    EXPECT_FALSE(editor->addManagerButton()->isHidden());
    editor->addManagerButton()->click();
    EXPECT_EQ(opened, QStringList{"employee editor"});
    EXPECT_TRUE(m_controller->isAddingNewManager());
    addManager(QStringLiteral("Bob"));
    NotificationCenter::defaultCenter().post(ManagerChangedNotification, nullptr,
                                             {{QStringLiteral("name"), QStringLiteral("Bob")}});
    EXPECT_EQ(editor->managerSelect()->currentText(), QStringLiteral("Bob"));
    EXPECT_FALSE(m_controller->isAddingNewManager());
    // A store from the employee catalog itself selects nothing.
    editor->managerSelect()->selectTag(ann);
    NotificationCenter::defaultCenter().post(ManagerChangedNotification, nullptr,
                                             {{QStringLiteral("name"), QStringLiteral("Bob")}});
    EXPECT_EQ(editor->managerSelect()->selectedTag(), ann);
    editor->addManagerButton()->click();
    NotificationCenter::defaultCenter().post(ManagerAddCancelledNotification);
    EXPECT_FALSE(m_controller->isAddingNewManager());
}

TEST_F(ContragentProject, PostingAndTheParametersReachTheCatalog)
{
    const qint64 acme = addContragent(QStringLiteral("Acme"));
    m_controller->prepareContragents();
    Contragent posted;
    posted.setId(acme);
    posted.setName(QStringLiteral("Acme"));
    posted.setBalance(12);
    ASSERT_EQ(m_connector.Connector::update(posted), 1);
    NotificationCenter::defaultCenter().post(ContragentBalanceChangedNotification);
    EXPECT_EQ(node(QStringLiteral("Acme"))->balance(), 12.0);
    std::unique_ptr<Params> params = m_connector.get<Params>(1);
    params->setMaxDeferment(90);
    ASSERT_EQ(m_connector.Connector::update(*params), 1);
    NotificationCenter::defaultCenter().post(DefaultsChangedNotification);
    EXPECT_EQ(m_controller->contragentEditor()->defermentSlider()->maximum(), 90);
}
