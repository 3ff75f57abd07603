#include "ContragentProject.h"

#include <CatalogOutline.h>
#include <CatalogPicker.h>
#include <Constants.h>
#include <Function.h>
#include <FunctionEditor.h>
#include <FunctionView.h>
#include <FunctionViewController.h>
#include <LockedAmountField.h>
#include <Manager.h>
#include <ManagerEditor.h>
#include <ManagerIDsReceiver.h>
#include <ManagerSelectView.h>
#include <ManagerView.h>
#include <ManagerViewController.h>
#include <NotificationCenter.h>
#include <OtherProcess.h>
#include <RecordTreeItemModel.h>
#include <ScriptedAlertPresenter.h>
#include <StoredRecord.h>
#include <TaggedPopUpButton.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

void typeInto(QLineEdit *field, const QString &text)
{
    field->setText(text);
    emit field->editingFinished();
}

// The employee page and its controller over the counterparty project's tables.
class EmployeeCatalog : public ContragentProject
{
protected:
    void SetUp() override
    {
        ContragentProject::SetUp();
        m_page = new ManagerView;
        m_page->resize(800, 400);
        m_employees = new ManagerViewController(m_page);
        m_observed = NotificationCenter::defaultCenter().observe(
            ManagerChangedNotification, [this](const Notification &note) {
                m_announced << note.userInfo.value(QStringLiteral("name")).toString();
            });
    }
    void TearDown() override
    {
        delete m_employees;
        delete m_page;
        ContragentProject::TearDown();
    }

    qint64 addFunction(const QString &name)
    {
        Function function;
        function.setName(name);
        EXPECT_EQ(m_connector.Connector::insert(function), 1);
        return function.id();
    }
    QStringList rowsOf(int column) const
    {
        QStringList rows;
        const RecordTreeItemModel *model = m_page->treeModel();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, column).data().toString();
        return rows;
    }
    void doubleClickEmployee(int row)
    {
        CatalogOutline *outline = m_page->outlineView();
        const QPoint centre = outline->visualRect(m_page->treeModel()->index(row, 0)).center();
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(outline->viewport(), Qt::LeftButton, {}, centre);
    }

    ManagerView *m_page = nullptr;
    ManagerViewController *m_employees = nullptr;
    QStringList m_announced;
    Subscription m_observed;
};

} // namespace

TEST_F(EmployeeCatalog, ANewEmployeeNeedsANameAndIsAnnouncedByIt)
{
    addFunction(QStringLiteral("Clerk"));
    m_employees->prepareManagers();
    m_page->show();
    m_page->addButton()->click();
    ManagerEditor *editor = m_employees->editor();
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->titleLabel()->text(), QStringLiteral("Add New Emplyee"));
    EXPECT_EQ(editor->balanceField()->state(), LockedAmountField::State::Open);
    typeInto(editor->nameField(), QString());
    EXPECT_FALSE(editor->okButton()->isEnabled());
    EXPECT_EQ(editor->errorLabel()->text(), QStringLiteral("Field 'Name' is required!"));
    typeInto(editor->nameField(), QStringLiteral(" "));
    EXPECT_FALSE(editor->okButton()->isEnabled()); // blanks are no name
    typeInto(editor->nameField(), QStringLiteral("Bea"));
    EXPECT_TRUE(editor->okButton()->isEnabled());
    editor->functionSelect()->setCurrentIndex(editor->functionSelect()->findText(QStringLiteral("Clerk")));
    typeInto(editor->balanceField()->field(), QString());
    EXPECT_EQ(editor->balanceField()->value(), 0.0);
    typeInto(editor->balanceField()->field(), QStringLiteral("-5"));
    editor->okButton()->click();
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(m_announced, QStringList{QStringLiteral("Bea")});
    EXPECT_EQ(rowsOf(0), QStringList{QStringLiteral("Bea")});
    EXPECT_EQ(rowsOf(1), QStringList{QStringLiteral("Clerk")});
    EXPECT_EQ(m_page->treeModel()->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

TEST_F(EmployeeCatalog, ALockedBalanceIsWrittenBackAsStored)
{
    const qint64 ann = addManager(QStringLiteral("Ann"));
    m_employees->prepareManagers();
    m_page->show();
    doubleClickEmployee(0);
    ManagerEditor *editor = m_employees->editor();
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->titleLabel()->text(), QStringLiteral("Edit Employee"));
    EXPECT_TRUE(editor->balanceField()->isLocked());
    // Posting changes the balance while the editor is open.
    Manager posted;
    posted.setId(ann);
    posted.setName(QStringLiteral("Ann"));
    posted.setBalance(40);
    ASSERT_EQ(m_connector.Connector::update(posted), 1);
    typeInto(editor->nameField(), QStringLiteral("Ann B"));
    editor->okButton()->click();
    EXPECT_EQ(stored<Manager>(ann)->balance(), 40.0);
    EXPECT_EQ(stored<Manager>(ann)->name(), QStringLiteral("Ann B"));
    EXPECT_EQ(m_announced, QStringList{QString()});

    ScriptedAlertPresenter alerts;
    doubleClickEmployee(0);
    alerts.enqueueAnswer(AlertRequest::firstButton);
    editor->balanceField()->lockButton()->click();
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown()[0].request.messageText, QStringLiteral("Enable employee balance."));
    typeInto(editor->balanceField()->field(), QStringLiteral("7"));
    editor->okButton()->click();
    EXPECT_EQ(stored<Manager>(ann)->balance(), 7.0);
}

TEST_F(EmployeeCatalog, AJobPositionAddedFromTheEditorIsChosenAndTheEmployeeKept)
{
    const qint64 ann = addManager(QStringLiteral("Ann"));
    addFunction(QStringLiteral("Clerk"));
    m_employees->prepareManagers();
    m_page->show();
    doubleClickEmployee(0);
    ManagerEditor *editor = m_employees->editor();
    typeInto(editor->nameField(), QStringLiteral("Ann Typed"));

    // Cancelled nested editor: nothing stored, the employee's editor as it was.
    editor->addFunctionButton()->click();
    FunctionEditor *functions = m_employees->functionController()->editor();
    ASSERT_TRUE(functions->isOpen());
    EXPECT_EQ(functions->nameField()->text(), QStringLiteral("New Function"));
    EXPECT_TRUE(m_employees->isAddingFunction());
    functions->cancelButton()->click();
    EXPECT_FALSE(m_employees->isAddingFunction());
    EXPECT_EQ(countOf<Function>(), 1);
    EXPECT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("Ann Typed"));

    editor->addFunctionButton()->click();
    typeInto(functions->nameField(), QStringLiteral("Driver"));
    typeInto(functions->salaryField(), QString());
    EXPECT_EQ(functions->salaryField()->text(), QStringLiteral("0"));
    functions->okButton()->click();
    EXPECT_EQ(countOf<Function>(), 2);
    EXPECT_EQ(editor->functionSelect()->currentText(), QStringLiteral("Driver"));
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("Ann Typed"));
    ASSERT_TRUE(editor->isOpen());
    editor->okButton()->click();
    EXPECT_EQ(stored<Manager>(ann)->name(), QStringLiteral("Ann Typed"));
    EXPECT_NE(stored<Manager>(ann)->functionID(), 0);
    EXPECT_EQ(rowsOf(1), QStringList{QStringLiteral("Driver")});
}

TEST_F(EmployeeCatalog, AHiddenMarkIsStoredAndARefusedOneUndone)
{
    const qint64 ann = addManager(QStringLiteral("Ann"));
    m_employees->prepareManagers();
    RecordTreeItemModel *model = m_page->treeModel();
    const QModelIndex hidden = model->index(0, 3);
    EXPECT_TRUE(model->setData(hidden, Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(stored<Manager>(ann)->isHidden());
    m_connector.refuseWrites = true;
    EXPECT_FALSE(model->setData(model->index(0, 3), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(stored<Manager>(ann)->isHidden());
    EXPECT_EQ(model->index(0, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m_page->exportRows(), (QList<QStringList>{{QStringLiteral("Ann"), QString(),
                                                         QStringLiteral("0.00"), QStringLiteral("yes")}}));
}

// The page read Ann without a balance or a job position; another process then posted (80) and
// gave her one. Her hidden tick stores the mark alone; once she is deleted there, it is refused.
TEST_F(EmployeeCatalog, AHiddenMarkStoresTheMarkAloneOverWhatAnotherProcessStored)
{
    const qint64 ann = addManager(QStringLiteral("Ann"));
    const qint64 driver = addFunction(QStringLiteral("Driver"));
    m_employees->prepareManagers();
    OtherProcess other(m_path);
    ASSERT_TRUE(other.change<Manager>(ann, [driver](Manager &elsewhere) {
        elsewhere.setBalance(80);
        elsewhere.setFunctionID(driver);
    }));
    RecordTreeItemModel *model = m_page->treeModel();
    EXPECT_TRUE(model->setData(model->index(0, 3), Qt::Checked, Qt::CheckStateRole));
    const std::unique_ptr<Manager> stored = this->stored<Manager>(ann);
    EXPECT_TRUE(stored->isHidden());
    EXPECT_EQ(stored->balance(), 80.0);
    EXPECT_EQ(stored->functionID(), driver);
    EXPECT_TRUE(m_alerts.shown().isEmpty());

    ASSERT_TRUE(other.remove<Manager>(ann));
    EXPECT_FALSE(model->setData(model->index(0, 3), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(countOf<Manager>(), 0);
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().at(0).request.informativeText, StoredRecord::deletedText());
    EXPECT_EQ(model->rowCount(), 0) << "the page shows what is stored";
}

namespace {

// The sales report's part: the ids it was handed and its caption.
class ManagerFilter : public QObject, public ManagerIDsReceiver
{
public:
    void setSelectedManagers(const QList<qint64> &value) override { ids = value; }
    void setStringPredicates() override { caption = CatalogPicker::countCaption(ids.size()); }

    QList<qint64> ids;
    QString caption = QStringLiteral("all");
};

} // namespace

TEST_F(EmployeeCatalog, ThePickerOffersVisibleEmployeesAndCaptionsItsTicks)
{
    const qint64 bea = addManager(QStringLiteral("Bea"));
    const qint64 ann = addManager(QStringLiteral("Ann"));
    Manager hidden;
    hidden.setName(QStringLiteral("Cid"));
    hidden.setIsHidden(true);
    ASSERT_EQ(m_connector.Connector::insert(hidden), 1);
    QWidget report;
    QPushButton choose(&report);
    report.show();
    ManagerSelectView picker(&report);
    ManagerFilter filter;
    picker.setSender(&filter);
    picker.prepareManagers(m_connector);
    picker.showUnder(&choose, true);
    RecordTreeItemModel *model = picker.treeModel();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("Ann"));
    EXPECT_TRUE(picker.selectedManagers().isEmpty());

    model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(picker.selectedManagers(), QList<qint64>{bea});
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(picker.selectedManagers(), (QList<qint64>{ann, bea}));
    picker.okButton()->click();
    EXPECT_EQ(filter.caption, QStringLiteral("2 selected"));

    picker.showUnder(&choose, true);
    model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    model->setData(model->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    picker.okButton()->click();
    EXPECT_EQ(filter.caption, QStringLiteral("all"));
    picker.prepareManagers(m_connector);
    EXPECT_EQ(model->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(EmployeeCatalog, TheJobPositionPageStoresHiddenMarksAndSortsBySalary)
{
    auto page = std::make_unique<FunctionView>();
    auto controller = std::make_unique<FunctionViewController>(page.get());
    const qint64 clerk = addFunction(QStringLiteral("Clerk"));
    Function driver;
    driver.setName(QStringLiteral("Driver"));
    driver.setSalary(50);
    ASSERT_EQ(m_connector.Connector::insert(driver), 1);
    int changes = 0;
    const Subscription changed = NotificationCenter::defaultCenter().observe(
        FunctionChangedNotification, [&changes](const Notification &) { ++changes; });
    controller->prepareFunctions();
    RecordTreeItemModel *model = page->treeModel();
    EXPECT_TRUE(model->setData(model->index(0, 2), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(m_connector.get<Function>(clerk)->isHidden());
    EXPECT_EQ(changes, 1);
    m_connector.refuseWrites = true;
    EXPECT_FALSE(model->setData(model->index(0, 2), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(model->index(0, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(changes, 1);
    model->sort(1, Qt::DescendingOrder);
    EXPECT_EQ(page->exportRows(),
              (QList<QStringList>{{QStringLiteral("Driver"), QStringLiteral("50.00"), QStringLiteral("no")},
                                  {QStringLiteral("Clerk"), QStringLiteral("0.00"), QStringLiteral("yes")}}));
}
