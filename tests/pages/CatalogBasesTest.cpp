#include "NamesOf.h"
#include <CatalogEditor.h>
#include <CatalogOutline.h>
#include <CatalogPicker.h>
#include <CatalogTree.h>
#include <Expend.h>
#include <ExpendType.h>
#include <LockedAmountField.h>
#include <Popover.h>
#include <RecordTreeItemModel.h>
#include <ScriptedAlertPresenter.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A spending tree: the base works on any catalog family.
class SpendingRecords
{
public:
    template <class T> T *make(const char *name, qint64 id, qint64 parentID = 0)
    {
        auto record = std::make_unique<T>();
        record->setName(QString::fromUtf8(name));
        record->setId(id);
        record->setParentID(parentID);
        T *raw = record.get();
        all.append(raw);
        m_owned.push_back(std::move(record));
        return raw;
    }

    QList<ExpendModel *> build()
    {
        auto types =
            CatalogTree::firstById(all, [](ExpendModel *node) { return qobject_cast<ExpendType *>(node); });
        return CatalogTree::build(
            all,
            [&](ExpendModel *node) -> CatalogTree::Place<ExpendModel> {
                if (node->parentID() == 0)
                    return CatalogTree::Place<ExpendModel>(nullptr);
                ExpendModel *parent = types.value(node->parentID());
                return parent ? CatalogTree::Place<ExpendModel>(parent) : std::nullopt;
            },
            [](ExpendModel *parent, const QList<ExpendModel *> &children) {
                static_cast<ExpendType *>(parent)->setChildren(children);
            });
    }

    QList<ExpendModel *> all;

private:
    std::vector<std::unique_ptr<ExpendModel>> m_owned;
};

QList<QObject *> spendingChildren(const QObject &record)
{
    QList<QObject *> children;
    if (const auto *type = qobject_cast<const ExpendType *>(&record)) {
        for (ExpendModel *child : type->children())
            children.append(child);
    }
    return children;
}

} // namespace

TEST(CatalogTree, BuildsEveryLevelInNameOrderAndLeavesOrphansOut)
{
    SpendingRecords records;
    auto *office = records.make<ExpendType>("office", 1);
    auto *rent = records.make<ExpendType>("Rent", 2);
    records.make<Expend>("paper", 10, 1);
    records.make<Expend>("Zeta pens", 11, 1);
    records.make<Expend>("paper", 12, 1);
    auto *lost = records.make<Expend>("lost", 13, 99);
    auto *nested = records.make<ExpendType>("Inner", 3, 1);
    records.make<Expend>("top", 14);
    const QList<ExpendModel *> roots = records.build();
    EXPECT_EQ(namesOf(roots), (QStringList{"Rent", "office", "top"}));
    EXPECT_EQ(namesOf(office->children()), (QStringList{"Inner", "Zeta pens", "paper", "paper"}));
    // Equal names keep the order of the flat list.
    EXPECT_EQ(office->children()[2]->id(), 10);
    EXPECT_EQ(nested->parentNode(), office);
    EXPECT_TRUE(rent->children().isEmpty());
    EXPECT_EQ(lost->parentNode(), nullptr);
    EXPECT_FALSE(roots.contains(lost));
}

namespace {

// The smallest editor: a name and a description.
class NoteEditor : public CatalogEditor
{
public:
    NoteEditor() : CatalogEditor(nullptr), description(new QLineEdit(this))
    {
        form()->addRow(QStringLiteral("Description:"), description);
    }
    ~NoteEditor() override { popover()->setContent(nullptr); }

    QLineEdit *description;
    int cleared = 0;

protected:
    void bindFields(const QObject &record) override
    {
        description->setText(record.property("descriptionString").toString());
    }
    void backBindFields(QObject &record) override
    {
        record.setProperty("descriptionString", description->text());
    }
    void clearFields() override { ++cleared; }
};

void endEditing(QLineEdit *field, const QString &text)
{
    field->setText(text);
    emit field->editingFinished();
}

} // namespace

TEST(CatalogEditor, OkNeedsANameAndHandsBackTheEditorsOwnRecord)
{
    QWidget anchor;
    NoteEditor editor;
    QList<QObject *> written;
    QObject::connect(&editor, &CatalogEditor::okPressed, [&](QObject *record) { written << record; });
    auto record = std::make_unique<Expend>();
    record->setDescriptionString(QStringLiteral("old"));
    Expend *held = record.get();
    editor.openFor(std::move(record), QStringLiteral("Add"), &anchor);
    EXPECT_TRUE(editor.popover()->isVisible());
    EXPECT_EQ(editor.titleLabel()->text(), QStringLiteral("Add"));
    EXPECT_FALSE(editor.okButton()->isEnabled());
    EXPECT_EQ(editor.errorLabel()->text(), QStringLiteral("Field 'Name' is required!"));

    endEditing(editor.nameField(), QStringLiteral("  "));
    EXPECT_FALSE(editor.okButton()->isEnabled()); // blanks are no name
    endEditing(editor.nameField(), QStringLiteral(" P "));
    EXPECT_TRUE(editor.okButton()->isEnabled());
    EXPECT_EQ(editor.errorLabel()->text(), QString());

    // A name emptied without ending the editing is still refused by OK; the editor stays open.
    editor.nameField()->setText(QString());
    editor.okButton()->click();
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(editor.errorLabel()->text(), QStringLiteral("Field 'Name' is required!"));

    endEditing(editor.nameField(), QStringLiteral("Paper"));
    editor.description->setText(QStringLiteral("new"));
    editor.okButton()->click();
    ASSERT_EQ(written, QList<QObject *>{held});
    EXPECT_EQ(held->name(), QStringLiteral("Paper"));
    EXPECT_EQ(held->descriptionString(), QStringLiteral("new"));
    editor.close();
    EXPECT_FALSE(editor.isOpen());
    EXPECT_FALSE(editor.popover()->isVisible());
    EXPECT_EQ(editor.cleared, 1);
}

// A record comes with a name ("New Item" of a new product): typing replaces it, from either opening.
TEST(CatalogEditor, TypingReplacesTheNameTheRecordCameWith)
{
    QWidget anchor;
    anchor.show();
    NoteEditor editor;
    const auto named = [] {
        auto record = std::make_unique<Expend>();
        record->setName(QStringLiteral("New Item"));
        return record;
    };
    editor.openFor(named(), QStringLiteral("Add"), &anchor);
    QTest::keyClicks(editor.nameField(), QStringLiteral("Drinks"));
    EXPECT_EQ(editor.nameField()->text(), QStringLiteral("Drinks"));
    editor.close();

    editor.openForRow(named(), QStringLiteral("Edit"), &anchor, QRect(0, 0, 100, 20));
    QTest::keyClicks(editor.nameField(), QStringLiteral("Tea"));
    EXPECT_EQ(editor.nameField()->text(), QStringLiteral("Tea"));
    editor.close();
}

TEST(CatalogEditor, EscCancelsAndDropsTheRecord)
{
    QWidget anchor;
    NoteEditor editor;
    int cancelled = 0;
    QObject::connect(&editor, &CatalogEditor::cancelled, [&] { ++cancelled; });
    editor.openFor(std::make_unique<Expend>(), QStringLiteral("Add"), &anchor);
    QTest::keyClick(editor.popover(), Qt::Key_Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(editor.isOpen());
    EXPECT_FALSE(editor.popover()->isVisible());
}

namespace {

// The widgets Tab reaches, in order, from the first.
QList<QWidget *> tabChain(QWidget *first, qsizetype count)
{
    QList<QWidget *> chain{first};
    for (QWidget *next = first->nextInFocusChain(); chain.size() < count && next != first;
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            chain.append(next);
    }
    return chain;
}

} // namespace

TEST(CatalogEditor, TheKeyboardFollowsTheForm)
{
    QWidget anchor;
    NoteEditor editor;
    int oks = 0;
    QObject::connect(&editor, &CatalogEditor::okPressed, [&] { ++oks; });
    editor.openFor(std::make_unique<Expend>(), QStringLiteral("Add"), &anchor);
    // The check follows each keystroke; blanks alone are no name.
    QTest::keyClicks(editor.nameField(), QStringLiteral(" "));
    EXPECT_FALSE(editor.okButton()->isEnabled());
    QTest::keyClicks(editor.nameField(), QStringLiteral("P"));
    EXPECT_TRUE(editor.okButton()->isEnabled());
    EXPECT_EQ(editor.errorLabel()->text(), QString());
    QTest::keyClick(editor.nameField(), Qt::Key_Backspace);
    EXPECT_FALSE(editor.okButton()->isEnabled());
    EXPECT_EQ(editor.errorLabel()->text(), QStringLiteral("Field 'Name' is required!"));
    // Return with no name presses nothing; with a name it presses OK, from any field.
    QTest::keyClick(editor.nameField(), Qt::Key_Return);
    EXPECT_EQ(oks, 0);
    QTest::keyClicks(editor.nameField(), QStringLiteral("Paper"));
    QTest::keyClick(editor.description, Qt::Key_Return);
    EXPECT_EQ(oks, 1);
    // Tab: the fields top to bottom, then Cancel and OK.
    EXPECT_EQ(tabChain(editor.nameField(), 4), (QList<QWidget *>{editor.nameField(), editor.description,
                                                                 editor.cancelButton(), editor.okButton()}));
}

TEST(LockedAmountField, UnlocksOnlyThroughProceedAndLocksAgainWithoutASheet)
{
    ScriptedAlertPresenter alerts;
    LockedAmountField field(QStringLiteral("Enable balance"), QStringLiteral("Sure?"));
    field.setLocked();
    EXPECT_FALSE(field.field()->isEnabled());
    EXPECT_TRUE(field.lockButton()->isChecked());

    alerts.enqueueAnswer(AlertRequest::secondButton);
    field.lockButton()->click();
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_TRUE(alerts.shown()[0].asSheet);
    EXPECT_EQ(alerts.shown()[0].request.messageText, QStringLiteral("Enable balance"));
    EXPECT_EQ(alerts.shown()[0].request.buttons, (QStringList{"Proceed", "Cancel"}));
    EXPECT_TRUE(field.isLocked());
    EXPECT_TRUE(field.lockButton()->isChecked());
    EXPECT_FALSE(field.field()->isEnabled());

    alerts.enqueueAnswer(AlertRequest::firstButton);
    field.lockButton()->click();
    EXPECT_EQ(field.state(), LockedAmountField::State::Unlocked);
    EXPECT_TRUE(field.field()->isEnabled());

    field.lockButton()->click();
    EXPECT_TRUE(field.isLocked());
    EXPECT_EQ(alerts.shown().size(), 2);

    field.setOpen();
    EXPECT_TRUE(field.field()->isEnabled());
    EXPECT_FALSE(field.lockButton()->isEnabled());
    endEditing(field.field(), QString());
    EXPECT_EQ(field.value(), 0.0);
    endEditing(field.field(), QStringLiteral("12.5"));
    EXPECT_EQ(field.value(), 12.5);
    // Text that is no number is no value: never its leading number (the editor refuses it).
    endEditing(field.field(), QStringLiteral("12.5 EUR"));
    EXPECT_EQ(field.value(), 0.0);
}

namespace {

class SpendingPicker : public CatalogPicker
{
public:
    SpendingPicker() : CatalogPicker(family(), {}, nullptr) {}
    ~SpendingPicker() override { selectPopover()->setContent(nullptr); }

    QList<QObject *> picked;
    int sent = 0;
    bool acceptIDs = true;

protected:
    bool pickRecord(QObject *record) override
    {
        picked << record;
        return true;
    }
    bool sendIDs() override
    {
        ++sent;
        return acceptIDs;
    }

private:
    static Family family()
    {
        Family family;
        family.childrenOf = spendingChildren;
        family.isGroup = [](const QObject &record) {
            return qobject_cast<const ExpendType *>(&record) != nullptr;
        };
        family.insertSelected = [](QObject &record, bool on) {
            static_cast<ExpendModel &>(record).insertSelected(on);
        };
        return family;
    }
};

QList<QObject *> objects(const QList<ExpendModel *> &nodes)
{
    return {nodes.begin(), nodes.end()};
}

} // namespace

TEST(CatalogPicker, TicksPassDownAndFillTheIdListsInTheOrderOfAll)
{
    SpendingRecords records;
    auto *office = records.make<ExpendType>("office", 1);
    records.make<Expend>("paper", 10, 1);
    auto *pens = records.make<Expend>("pens", 11, 1);
    records.make<Expend>("top", 12);
    const QList<ExpendModel *> roots = records.build();
    SpendingPicker picker;
    picker.setRecords(objects(roots), objects(records.all));
    EXPECT_TRUE(picker.outlineView()->isColumnHidden(0));
    RecordTreeItemModel *model = picker.treeModel();

    model->setData(model->indexOf(office, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_FALSE(pens->selected());
    // Not compared with an empty list: Qt 6.4 compares one that holds no storage through memcmp on a
    // null pointer, which the undefined-behaviour sanitizer stops.
    EXPECT_TRUE(picker.groupIDs().isEmpty());
    EXPECT_EQ(picker.memberIDs(), QList<qint64>{12});
    model->setData(model->indexOf(pens, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(picker.memberIDs(), (QList<qint64>{11, 12}));
    EXPECT_EQ(model->indexOf(pens, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    picker.setMemberIDs({10});
    picker.setGroupIDs({1});
    picker.backUpdateSelections();
    EXPECT_TRUE(office->selected());
    EXPECT_FALSE(pens->selected());
    picker.selectAll();
    EXPECT_TRUE(pens->selected());
    EXPECT_EQ(picker.memberIDs(), QList<qint64>{10});

    EXPECT_EQ(CatalogPicker::countCaption(0), QStringLiteral("all"));
    EXPECT_EQ(CatalogPicker::countCaption(3), QStringLiteral("3 selected"));
}

TEST(CatalogPicker, ReturnAndSpacePickTheCurrentMemberAsADoubleClickDoes)
{
    SpendingRecords records;
    records.make<ExpendType>("office", 1);
    auto *top = records.make<Expend>("top", 12);
    const QList<ExpendModel *> roots = records.build();
    QWidget anchor;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SpendingPicker picker;
        picker.setRecords(objects(roots), objects(records.all));
        picker.showUnder(&anchor, false);
        CatalogOutline *outline = picker.outlineView();
        outline->setCurrentIndex(outline->model()->index(0, 1));
        QTest::keyClick(outline, key); // a group is no pick
        EXPECT_TRUE(picker.picked.isEmpty());
        EXPECT_TRUE(picker.selectPopover()->isVisible());
        outline->setCurrentIndex(outline->model()->index(1, 1));
        QTest::keyClick(outline, key);
        EXPECT_EQ(picker.picked, QList<QObject *>{top});
        EXPECT_FALSE(picker.selectPopover()->isVisible());
    }
}

// The list takes the keys when the popover shows: Space ticks the current row (a group with
// what lies below it), Return presses OK and Esc cancels; nothing is picked as a single pick.
TEST(CatalogPicker, AMultiplePickIsDoneWithTheKeyboard)
{
    SpendingRecords records;
    records.make<ExpendType>("office", 1);
    records.make<Expend>("paper", 10, 1);
    records.make<Expend>("top", 12);
    const QList<ExpendModel *> roots = records.build();
    QPushButton anchor(QStringLiteral("Spendings"));
    int anchorPresses = 0;
    QObject::connect(&anchor, &QPushButton::clicked, [&] { ++anchorPresses; });
    anchor.show();
    SpendingPicker picker;
    picker.setRecords(objects(roots), objects(records.all));
    picker.selectAll();
    picker.showUnder(&anchor, true);
    QApplication::setActiveWindow(picker.selectPopover());
    CatalogOutline *outline = picker.outlineView();
    ASSERT_EQ(QApplication::focusWidget(), outline);
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };

    press(Qt::Key_Space);
    EXPECT_EQ(picker.memberIDs(), QList<qint64>{12});
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    // Not compared with an empty list, for Qt 6.4's memcmp on a null pointer.
    EXPECT_TRUE(picker.memberIDs().isEmpty());
    press(Qt::Key_Space);
    EXPECT_EQ(picker.memberIDs(), QList<qint64>{12});
    press(Qt::Key_Return);
    EXPECT_EQ(picker.sent, 1);
    EXPECT_FALSE(picker.selectPopover()->isVisible());

    picker.showUnder(&anchor, true);
    QApplication::setActiveWindow(picker.selectPopover());
    press(Qt::Key_Escape);
    EXPECT_FALSE(picker.selectPopover()->isVisible());
    EXPECT_EQ(picker.sent, 1);
    EXPECT_TRUE(picker.picked.isEmpty());
    EXPECT_EQ(anchorPresses, 0);
}

// A single pick opens with the keys in its list and a current row drawn selected, so what
// Return picks is what the user sees: the first row at first, then the row last left current,
// and the first again once the list was filled anew.
TEST(CatalogPicker, OpensOnACurrentRowThatReturnPicks)
{
    SpendingRecords records;
    auto *rent = records.make<Expend>("rent", 10);
    auto *taxes = records.make<Expend>("taxes", 11);
    records.make<Expend>("water", 12);
    const QList<ExpendModel *> roots = records.build();
    QWidget anchor;
    SpendingPicker picker;
    picker.setRecords(objects(roots), objects(records.all));
    CatalogOutline *outline = picker.outlineView();
    auto openOn = [&](int row) {
        picker.showUnder(&anchor, false);
        ASSERT_TRUE(QTest::qWaitForWindowActive(picker.selectPopover()));
        EXPECT_EQ(QApplication::focusWidget(), outline);
        EXPECT_EQ(outline->currentIndex().row(), row);
        EXPECT_TRUE(outline->selectionModel()->isRowSelected(row, {}));
    };
    auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };

    openOn(0);
    press(Qt::Key_Return);
    EXPECT_EQ(picker.picked, QList<QObject *>{rent});
    EXPECT_FALSE(picker.selectPopover()->isVisible());
    openOn(0);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(picker.picked, (QList<QObject *>{rent, taxes}));
    openOn(1);
    press(Qt::Key_Escape);
    EXPECT_FALSE(picker.selectPopover()->isVisible());
    picker.setRecords(objects(roots), objects(records.all));
    openOn(0);
    picker.cancelPopover();
}

TEST(CatalogPicker, DoubleClickPicksMembersOnlyAndOkClosesWhenTheOpenerTookTheIds)
{
    SpendingRecords records;
    records.make<ExpendType>("office", 1);
    auto *top = records.make<Expend>("top", 12);
    const QList<ExpendModel *> roots = records.build();
    QWidget anchor;
    SpendingPicker picker;
    picker.setRecords(objects(roots), objects(records.all));
    picker.showUnder(&anchor, false);
    EXPECT_FALSE(picker.okButton()->isVisible());
    CatalogOutline *outline = picker.outlineView();
    auto doubleClickRow = [&](int row) {
        const QRect rect = outline->visualRect(outline->model()->index(row, 1));
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(outline->viewport(), Qt::LeftButton, {}, rect.center());
    };
    doubleClickRow(0);
    EXPECT_TRUE(picker.picked.isEmpty());
    EXPECT_TRUE(picker.selectPopover()->isVisible());
    doubleClickRow(1);
    EXPECT_EQ(picker.picked, QList<QObject *>{top});
    EXPECT_FALSE(picker.selectPopover()->isVisible());

    picker.showUnder(&anchor, true);
    EXPECT_FALSE(outline->isColumnHidden(0));
    EXPECT_TRUE(picker.okButton()->isVisible());
    picker.acceptIDs = false;
    picker.okButton()->click();
    EXPECT_TRUE(picker.selectPopover()->isVisible());
    picker.acceptIDs = true;
    picker.okButton()->click();
    EXPECT_EQ(picker.sent, 2);
    EXPECT_FALSE(picker.selectPopover()->isVisible());
}
