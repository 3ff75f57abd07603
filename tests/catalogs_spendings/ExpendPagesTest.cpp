#include "CatalogPageFixture.h"
#include "DeleteBasisView.h"
#include "DeleteBasisViewController.h"
#include "ExpendEditor.h"
#include "ExpendSelectProtocol.h"
#include "ExpendSelectView.h"
#include "ExpendTypeEditor.h"
#include "ExpendView.h"
#include "ExpendViewController.h"
#include "NamesOf.h"
#include "NotificationRecorder.h"
#include "StoredRecords.h"

#include <CatalogAddButton.h>
#include <CatalogOutline.h>
#include <Constants.h>
#include <DeleteBasis.h>
#include <OtherProcess.h>
#include <Popover.h>
#include <RecordTreeItemModel.h>
#include <StoredRecord.h>
#include <TaggedPopUpButton.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace {

// The spending catalog page as the main window makes it, over a fresh project.
class ExpendPagesTest : public CatalogPageFixture<ExpendView, ExpendViewController>
{
protected:
    void SetUp() override
    {
        CatalogPageFixture::SetUp();
        m_view->resize(800, 500);
        m_view->show();
    }

    template <class T> qint64 store(const QString &name, qint64 parentID = 0)
    {
        return storedUnder<T>(m_connector, name, parentID);
    }
    // Office > [Rent > Hall, paper]; Cars; Zebra.
    void storeSample()
    {
        m_office = store<ExpendType>("Office");
        m_rent = store<ExpendType>("Rent", m_office);
        m_cars = store<ExpendType>("Cars");
        m_paper = store<Expend>("paper", m_office);
        m_zebra = store<Expend>("Zebra");
        m_hall = store<Expend>("Hall", m_rent);
        m_controller->prepareExpends();
    }
    QModelIndex indexOf(const QString &name, int column = 0)
    {
        for (ExpendModel *node : m_controller->tree().all()) {
            if (node->name() == name)
                return m_view->treeModel()->indexOf(node, column);
        }
        return {};
    }
    ExpendModel *node(const QString &name)
    {
        for (ExpendModel *candidate : m_controller->tree().all()) {
            if (candidate->name() == name)
                return candidate;
        }
        return nullptr;
    }
    void doubleClick(const QString &name)
    {
        CatalogOutline *outline = m_view->outlineView();
        outline->scrollTo(indexOf(name));
        const QPoint point = outline->visualRect(indexOf(name)).center();
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(outline->viewport(), Qt::LeftButton, {}, point);
    }
    void ok(CatalogEditor *editor)
    {
        emit editor->nameField()->editingFinished();
        QTest::mouseClick(editor->okButton(), Qt::LeftButton);
    }
    bool dropOn(const QString &dragged, const QString &target)
    {
        QMimeData data;
        data.setText(node(dragged)->getIdentifierForDragging());
        const QModelIndex parent = target.isEmpty() ? QModelIndex() : indexOf(target);
        RecordTreeItemModel *model = m_view->treeModel();
        if (!model->canDropMimeData(&data, Qt::MoveAction, -1, 0, parent))
            return false;
        // The model moves the records itself and tells the view nothing is left to remove.
        model->dropMimeData(&data, Qt::MoveAction, -1, 0, parent);
        return true;
    }
    qint64 storedParent(qint64 id, bool type)
    {
        return type ? m_connector.get<ExpendType>(id)->parentID() : m_connector.get<Expend>(id)->parentID();
    }

    qint64 m_office = 0, m_rent = 0, m_cars = 0, m_paper = 0, m_zebra = 0, m_hall = 0;
};

} // namespace

TEST_F(ExpendPagesTest, TheAddButtonOffersAnItemOrATypeAndANewItemIsStored)
{
    NotificationRecorder recorder({ExpendChangedNotification});
    storeSample();
    QMenu *menu = m_view->addButton()->contextMenu();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "Add Spending");
    EXPECT_EQ(menu->actions()[1]->text(), "Add Spending Type");
    menu->actions()[0]->trigger();
    ExpendEditor *editor = m_controller->expendEditor();
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->titleLabel()->text(), "Add New Spending");
    EXPECT_EQ(editor->typeSelect()->currentText(), "-----");
    EXPECT_TRUE(editor->constantCheckBox()->isChecked());
    EXPECT_FALSE(editor->hiddenCheckBox()->isChecked());
    editor->nameField()->setText("Taxi");
    editor->typeSelect()->selectTag(m_cars);
    editor->descriptionField()->setText("rides <short>");
    ok(editor);
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(recorder.posted, QStringList{ExpendChangedNotification});
    auto *cars = qobject_cast<ExpendType *>(node("Cars"));
    ASSERT_EQ(namesOf(cars->children()), QStringList{"Taxi"});
    EXPECT_EQ(m_connector.freeSQL<Expend>().back()->descriptionString(), "rides <short>");
}

TEST_F(ExpendPagesTest, AnItemWhoseTypeChangedMovesAtOnceAndOpenTypesStayOpen)
{
    storeSample();
    m_view->outlineView()->expand(indexOf("Office"));
    doubleClick("paper");
    ExpendEditor *editor = m_controller->expendEditor();
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->titleLabel()->text(), "Edit Expend");
    EXPECT_EQ(editor->typeSelect()->selectedTag(), m_office);
    editor->typeSelect()->selectTag(m_cars);
    ok(editor);
    EXPECT_EQ(storedParent(m_paper, false), m_cars);
    EXPECT_EQ(namesOf(qobject_cast<ExpendType *>(node("Cars"))->children()), QStringList{"paper"});
    EXPECT_EQ(namesOf(qobject_cast<ExpendType *>(node("Office"))->children()), QStringList{"Rent"});
    EXPECT_TRUE(m_view->outlineView()->isExpanded(indexOf("Office")));
    EXPECT_FALSE(m_view->outlineView()->isExpanded(indexOf("Cars")));
}

TEST_F(ExpendPagesTest, ATypeAddedFromAnOpenItemEditorKeepsTheItem)
{
    storeSample();
    doubleClick("Zebra");
    ExpendEditor *editor = m_controller->expendEditor();
    ASSERT_TRUE(editor->isOpen());
    editor->descriptionField()->setText("striped");
    QTest::mouseClick(editor->addTypeButton(), Qt::LeftButton);
    ExpendTypeEditor *typeEditor = m_controller->expendTypeEditor();
    ASSERT_TRUE(typeEditor->isOpen());
    EXPECT_TRUE(m_controller->isAddingFromPopover());
    typeEditor->nameField()->setText("Animals");
    ok(typeEditor);
    const qint64 animals = m_connector.freeSQL<ExpendType>().back()->id();
    EXPECT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->typeSelect()->selectedTag(), animals);
    EXPECT_EQ(editor->record()->property("id").toLongLong(), m_zebra) << "still the item being edited";
    EXPECT_EQ(editor->descriptionField()->text(), "striped");
    ok(editor);
    EXPECT_EQ(m_connector.freeSQL<Expend>().size(), 3u);
    EXPECT_EQ(storedParent(m_zebra, false), animals);

    // Cancelling a nested type editor leaves the item editor as it was.
    m_controller->addExpend(m_view->addButton());
    editor->nameField()->setText("Ink");
    m_controller->addExpendTypeFromPopover(editor->addTypeButton());
    QTest::mouseClick(typeEditor->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(m_controller->isAddingFromPopover());
    EXPECT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->nameField()->text(), "Ink");
}

TEST_F(ExpendPagesTest, ATypeCanNeverHangBelowItself)
{
    storeSample();
    const qint64 inner = store<ExpendType>("Inner", m_rent);
    m_controller->prepareExpends();
    doubleClick("Office");
    ExpendTypeEditor *editor = m_controller->expendTypeEditor();
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->titleLabel()->text(), "Edit Expend Type");
    TaggedPopUpButton *parents = editor->parentSelect();
    for (int index = 0; index < parents->count(); ++index) {
        const qint64 tag = parents->tagAt(index);
        const bool below = tag == m_office || tag == m_rent || tag == inner;
        EXPECT_EQ(parents->isEntryEnabled(index), !below) << tag;
    }
    // Even when chosen by other means, the write refuses it and storage keeps the old parent.
    parents->selectTag(inner);
    ok(editor);
    EXPECT_EQ(storedParent(m_office, true), 0);
    for (int index = 0; index < parents->count(); ++index)
        EXPECT_TRUE(parents->isEntryEnabled(index)) << "a cleared editor enables every type again";
}

TEST_F(ExpendPagesTest, DropsFollowTheRulesAndAreStored)
{
    storeSample();
    EXPECT_FALSE(dropOn("Office", "Office"));
    EXPECT_FALSE(dropOn("Office", "Hall"));
    EXPECT_FALSE(dropOn("Rent", "paper"));
    EXPECT_TRUE(dropOn("Zebra", "Rent"));
    EXPECT_EQ(storedParent(m_zebra, false), m_rent);
    EXPECT_TRUE(dropOn("Rent", "Cars"));
    EXPECT_EQ(storedParent(m_rent, true), m_cars);
    EXPECT_EQ(storedParent(m_hall, false), m_rent) << "only the moved type is written";
    EXPECT_TRUE(dropOn("paper", "Hall"));
    EXPECT_EQ(storedParent(m_paper, false), 0);
    EXPECT_EQ(namesOf(m_controller->tree().roots()), (QStringList{"Cars", "Office", "paper"}));
    QMimeData foreign;
    foreign.setText("from elsewhere");
    EXPECT_FALSE(m_view->treeModel()->canDropMimeData(&foreign, Qt::MoveAction, -1, 0, {}));
}

TEST_F(ExpendPagesTest, ARefusedDropOrMarkShowsWhatIsStored)
{
    storeSample();
    m_connector.refuse = [](const QObject &) { return true; };
    dropOn("Zebra", "Cars");
    EXPECT_EQ(namesOf(m_controller->tree().roots()), (QStringList{"Cars", "Office", "Zebra"}));
    RecordTreeItemModel *model = m_view->treeModel();
    EXPECT_FALSE(model->setData(indexOf("Zebra", 2), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(indexOf("Zebra", 2).data(Qt::CheckStateRole), Qt::Unchecked);
    m_connector.refuse = nullptr;
    EXPECT_TRUE(model->setData(indexOf("Zebra", 2), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(m_connector.get<Expend>(m_zebra)->isHidden());
    EXPECT_FALSE(indexOf("Office", 1).data(Qt::CheckStateRole).isValid()) << "a type row has no marks";
}

// Another process described and renamed the records after the page read them: a tick or a drop
// stores what it changes and nothing of the page's older copy. One deleted there is refused.
TEST_F(ExpendPagesTest, AnInPlaceChangeWritesWhatItChangesAndKeepsWhatIsStored)
{
    storeSample();
    OtherProcess other(m_path);
    ASSERT_TRUE(other.isOpen());
    ASSERT_TRUE(other.change<Expend>(m_paper, [](Expend &elsewhere) {
        elsewhere.setName("paper A4");
        elsewhere.setDescriptionString("by the box");
    }));
    ASSERT_TRUE(
        other.change<ExpendType>(m_rent, [](ExpendType &elsewhere) { elsewhere.setName("Rent and rates"); }));
    RecordTreeItemModel *model = m_view->treeModel();
    EXPECT_TRUE(model->setData(indexOf("paper", 1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model->setData(indexOf("paper", 2), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(dropOn("paper", "Cars"));
    EXPECT_TRUE(dropOn("Rent", "Cars"));
    const std::unique_ptr<Expend> paper = m_connector.get<Expend>(m_paper);
    EXPECT_TRUE(paper->isConstant());
    EXPECT_TRUE(paper->isHidden());
    EXPECT_EQ(paper->parentID(), m_cars);
    EXPECT_EQ(paper->name(), "paper A4");
    EXPECT_EQ(paper->descriptionString(), "by the box");
    EXPECT_EQ(m_connector.get<ExpendType>(m_rent)->name(), "Rent and rates");
    EXPECT_EQ(m_connector.get<ExpendType>(m_rent)->parentID(), m_cars);
    EXPECT_TRUE(m_alerts.shown().isEmpty());

    ASSERT_TRUE(other.remove<Expend>(m_zebra));
    EXPECT_FALSE(model->setData(indexOf("Zebra", 2), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(m_connector.get<Expend>(m_zebra));
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().at(0).request.informativeText, StoredRecord::deletedText());
    EXPECT_FALSE(node("Zebra")) << "the page shows what is stored";
}

// The spending type a drop names was deleted elsewhere after the page read it: storing the link
// would leave the item or type in no tree, so the drop is refused in words, nothing is stored and
// the page shows the record where it is stored.
TEST_F(ExpendPagesTest, ADropOntoATypeDeletedElsewhereIsRefusedInWords)
{
    storeSample();
    OtherProcess other(m_path);
    ASSERT_TRUE(other.isOpen());
    const struct
    {
        const char *dragged;
        bool type;
        qint64 id;
        qint64 parent;
    } drops[] = {
        {"Zebra", false, m_zebra, 0}, {"paper", false, m_paper, m_office}, {"Rent", true, m_rent, m_office}};
    for (const auto &drop : drops) {
        SCOPED_TRACE(drop.dragged);
        const qint64 gone = store<ExpendType>("Gone");
        m_controller->prepareExpends();
        ASSERT_TRUE(other.remove<ExpendType>(gone));
        const qsizetype alerts = m_alerts.shown().size();

        EXPECT_TRUE(dropOn(drop.dragged, "Gone"));

        EXPECT_EQ(storedParent(drop.id, drop.type), drop.parent);
        ASSERT_EQ(m_alerts.shown().size(), alerts + 1);
        EXPECT_EQ(m_alerts.shown().last().request.informativeText,
                  "The spending type has been deleted in another window or program.");
        EXPECT_FALSE(node("Gone")) << "the page has read the catalog again";
        ASSERT_TRUE(node(drop.dragged));
        EXPECT_EQ(node(drop.dragged)->parentID(), drop.parent);
    }
    EXPECT_EQ(namesOf(m_controller->tree().roots()), (QStringList{"Cars", "Office", "Zebra"}));
}

TEST_F(ExpendPagesTest, SortsEveryLevelAndExportsTheTreeDepthFirst)
{
    storeSample();
    m_view->treeModel()->sort(0, Qt::DescendingOrder);
    EXPECT_EQ(namesOf(m_controller->tree().flattened()),
              (QStringList{"Zebra", "Office", "paper", "Rent", "Hall", "Cars"}));
    m_view->treeModel()->sort(0, Qt::AscendingOrder);
    const QList<QStringList> rows = m_view->exportRows();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[1], (QStringList{"Office", "", "", ""}));
    EXPECT_EQ(rows[3], (QStringList{"Hall", "yes", "no", ""}));
    EXPECT_EQ(rows[5], (QStringList{"Zebra", "yes", "no", ""}));
}

namespace {

// The write-off basis page over a fresh project.
class DeleteBasisPageTest : public CatalogPageFixture<DeleteBasisView, DeleteBasisViewController>
{
protected:
    void SetUp() override
    {
        CatalogPageFixture::SetUp();
        m_view->resize(500, 300);
        m_view->show();
        m_controller->prepareBasises();
    }
    QStringList shown()
    {
        QStringList names;
        for (const QStringList &row : m_view->exportRows())
            names << row[0];
        return names;
    }
};

} // namespace

TEST_F(DeleteBasisPageTest, BasesAreAddedRenamedAndSortedByName)
{
    NotificationRecorder recorder({ExpendChangedNotification, AccountChangedNotification});
    EXPECT_EQ(shown(), QStringList{"Selling"});
    EXPECT_FALSE(m_view->canExportToExcel());
    EXPECT_EQ(m_view->name(), "Basis For Delete List");
    QTest::mouseClick(m_view->addButton(), Qt::LeftButton);
    ASSERT_TRUE(m_controller->editor()->isOpen());
    EXPECT_EQ(m_controller->editor()->titleLabel()->text(), "Add New Basis For Delete");
    EXPECT_TRUE(m_controller->editor()->nameField()->text().isEmpty());
    EXPECT_FALSE(m_controller->editor()->okButton()->isEnabled());
    m_controller->editor()->nameField()->setText("Zeta");
    emit m_controller->editor()->nameField()->editingFinished();
    QTest::mouseClick(m_controller->editor()->okButton(), Qt::LeftButton);
    m_controller->addBasis(m_view->addButton());
    m_controller->editor()->nameField()->setText("alpha");
    emit m_controller->editor()->nameField()->editingFinished();
    QTest::mouseClick(m_controller->editor()->okButton(), Qt::LeftButton);
    EXPECT_EQ(shown(), (QStringList{"Selling", "Zeta", "alpha"}));
    m_view->treeModel()->sort(0, Qt::DescendingOrder);
    EXPECT_EQ(shown(), (QStringList{"alpha", "Zeta", "Selling"}));

    // Renaming: the same row, no new one.
    const QModelIndex zeta = m_view->treeModel()->index(1, 0);
    QTest::mouseClick(m_view->outlineView()->viewport(), Qt::LeftButton, {},
                      m_view->outlineView()->visualRect(zeta).center());
    QTest::mouseDClick(m_view->outlineView()->viewport(), Qt::LeftButton, {},
                       m_view->outlineView()->visualRect(zeta).center());
    ASSERT_TRUE(m_controller->editor()->isOpen());
    EXPECT_EQ(m_controller->editor()->titleLabel()->text(), "Edit Basis For Delete");
    EXPECT_EQ(m_controller->editor()->nameField()->text(), "Zeta");
    m_controller->editor()->nameField()->setText("Theft");
    QTest::mouseClick(m_controller->editor()->okButton(), Qt::LeftButton);
    EXPECT_EQ(shown(), (QStringList{"Selling", "Theft", "alpha"})) << "a save lists by name again";
    EXPECT_EQ(m_connector.freeSQL<DeleteBasis>().size(), 3u);
    EXPECT_TRUE(recorder.posted.isEmpty());
}

namespace {

// An opener of the single pick (the money editor) and of the multiple pick (the report).
class PickOpener : public QObject, public ExpendSelectProtocol, public ExpendIDsReceiver
{
public:
    void setNewExpend(Expend *expend) override { picked.append(expend->name()); }
    void setExpendTypeIDs(const QList<qint64> &ids) override { typeIDs = ids; }
    void setExpendIDs(const QList<qint64> &ids) override { itemIDs = ids; }
    void setSelectedExpendsCaption(const QString &text) override { caption = text; }

    QStringList picked;
    QList<qint64> typeIDs;
    QList<qint64> itemIDs;
    QString caption;
};

} // namespace

TEST_F(ExpendPagesTest, ThePickerHandsOverOneItemOrTheTickedIds)
{
    storeSample();
    QWidget anchor;
    ExpendSelectView picker(&anchor);
    PickOpener opener;
    picker.setSender(&opener);
    picker.prepareExpends(m_connector);
    picker.showUnder(&anchor, true);
    RecordTreeItemModel *model = picker.treeModel();
    auto index = [&](const QString &name, int column) {
        for (ExpendModel *candidate : picker.tree().all()) {
            if (candidate->name() == name)
                return model->indexOf(candidate, column);
        }
        return QModelIndex();
    };
    EXPECT_EQ(index("Office", 0).data(Qt::CheckStateRole), Qt::Checked) << "a fresh tree is all ticked";
    // Unticking a type unticks everything below it; ticking one item goes no higher.
    ASSERT_TRUE(model->setData(index("Office", 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(index("Hall", 0).data(Qt::CheckStateRole), Qt::Unchecked);
    ASSERT_TRUE(model->setData(index("Hall", 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(index("Rent", 0).data(Qt::CheckStateRole), Qt::Unchecked);
    QTest::mouseClick(picker.okButton(), Qt::LeftButton);
    EXPECT_EQ(opener.typeIDs, (QList<qint64>{m_cars}));
    EXPECT_EQ(opener.itemIDs, (QList<qint64>{m_zebra, m_hall}));
    EXPECT_EQ(opener.caption, "Selected Spendings");

    // A reload keeps the ticks through the id lists.
    picker.prepareExpends(m_connector);
    EXPECT_EQ(index("Hall", 0).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(index("paper", 0).data(Qt::CheckStateRole), Qt::Unchecked);
    picker.clearExpendIDs();
    EXPECT_TRUE(picker.expendIDs().isEmpty());
    EXPECT_EQ(ExpendSelectView::captionFor({}), "All Spendings");

    // The single pick: a double click on an item hands it over, once; a type hands nothing.
    picker.showUnder(&anchor, false);
    CatalogOutline *outline = picker.outlineView();
    emit outline->recordDoubleClicked(node("Cars") ? picker.tree().typeWithID(m_cars) : nullptr, {});
    EXPECT_TRUE(opener.picked.isEmpty());
    emit outline->recordDoubleClicked(picker.tree().itemWithIdentifier("Expend_" + QString::number(m_zebra)),
                                      {});
    EXPECT_EQ(opener.picked, QStringList{"Zebra"});
    EXPECT_FALSE(picker.selectPopover()->isVisible()) << "a taken pick closes the popover";

    // An opener that takes no single item (the spending report): the popover stays open.
    QObject report;
    picker.setSender(&report);
    picker.showUnder(&anchor, false);
    emit outline->recordDoubleClicked(picker.tree().itemWithIdentifier("Expend_" + QString::number(m_zebra)),
                                      {});
    EXPECT_TRUE(picker.selectPopover()->isVisible());
    EXPECT_EQ(opener.picked, QStringList{"Zebra"});
}

#include "SpendingSections.h"

#include <SectionRegistry.h>

TEST_F(ExpendPagesTest, TheSectionsMakeTheCatalogAndTheBasesPages)
{
    storeSample();
    SectionRegistry registry;
    registerSpendingSections(registry);
    QObject parent;
    for (DocType kind : {DocType::Expend, DocType::DeleteBasis}) {
        const SectionRegistry::SinglePageFactory *factory = registry.singlePage(kind);
        ASSERT_NE(factory, nullptr) << kind.rawValue();
        SectionRegistry::SinglePage page = (*factory)(&parent);
        page.prepare();
        EXPECT_EQ(page.controller->parent(), &parent);
        EXPECT_GT(static_cast<CatalogPage *>(page.view)->outlineView()->model()->rowCount(), 0);
        delete page.view;
    }
}
