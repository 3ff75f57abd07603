#include "EditorTestSupport.h"
#include "TabRoad.h"
#include "TypedDates.h"

#include <CatalogOutline.h>
#include <CatalogPicker.h>
#include <DateField.h>
#include <ModelViewController.h>
#include <NumberField.h>
#include <Params.h>
#include <Popover.h>
#include <RecordTreeItemModel.h>
#include <TaggedPopUpButton.h>
#include <TestProject.h>

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

bool TestConnector::execService(const QString &text)
{
    if (failCommit && text == QLatin1String("COMMIT")) {
        Connector::execService(QStringLiteral("ROLLBACK"));
        return false;
    }
    return Connector::execService(text);
}

int TestConnector::deleteRecord(QObject &record)
{
    return refuse && refuse(record) ? 0 : Connector::deleteRecord(record);
}

EditorTabs::EditorTabs()
{
    tabView.resize(1200, 760);
    tabView.setDelegate(this);
}

EditorTabs::~EditorTabs()
{
    tabView.setDelegate(nullptr);
    for (std::unique_ptr<ModelViewController> &controller : controllers)
        ModelViewController::endAfterPageNow(std::move(controller));
    // The pages of tabs closed before, and their controllers, go with the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EditorTabs::open(std::unique_ptr<ModelViewController> controller)
{
    ASSERT_TRUE(controller->loadNib());
    controller->instantiateMainView();
    controller->prepareData();
    BaseView *view = controller->mainView();
    ASSERT_NE(view, nullptr);
    tabView.addPageWithView(view, view->name(), view->tip());
    controllers.push_back(std::move(controller));
}

void EditorTabs::removedPageAtIndex(int position)
{
    std::unique_ptr<ModelViewController> closed = std::move(controllers.at(static_cast<size_t>(position)));
    controllers.erase(controllers.begin() + position);
    closed->clearSelf();
    ModelViewController::endAfterPage(std::move(closed));
    ++cleared;
}

namespace EditorTestSupport {

bool openProject(Connector &connector)
{
    if (!TestProject::openSeeded(connector, TestProject::freshPath()))
        return false;
    // A test file needs no durability; this keeps each test's writes from waiting on the disk.
    connector.execService(QStringLiteral("PRAGMA synchronous=OFF"));
    std::unique_ptr<Params> params = connector.get<Params>(1);
    if (!params)
        return false;
    params->setLastPeriodSaved(20262);
    params->setDefaultCurrency(2);
    return connector.update(*params) == 1;
}

QDateTime at(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), QTimeZone("Europe/Berlin"));
}

void choose(TaggedPopUpButton *popUp, qint64 tag)
{
    int index = 0;
    while (index < popUp->count() && popUp->tagAt(index) != tag)
        ++index;
    ASSERT_LT(index, popUp->count()) << "no entry with tag " << tag;
    popUp->setCurrentIndex(index);
    emit popUp->activated(index);
}

void type(QLineEdit *field, const QString &text)
{
    field->selectAll();
    field->insert(text);
    emit field->editingFinished();
}

QColor colourOf(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

void snapshot(QWidget *page, const QString &name)
{
    const QString folder = qEnvironmentVariable("TARVIK_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QWidget *window = page->window();
    window->show();
    QApplication::processEvents();
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QStringList fieldsNotGreyed(const QWidget *form)
{
    QStringList names;
    for (const QLineEdit *field : form->findChildren<QLineEdit *>()) {
        if (field->isEnabled() && field->isVisibleTo(form))
            names.append(field->objectName());
    }
    return names;
}

void pick(CatalogPicker *picker, QPushButton *opener, const QString &name)
{
    opener->click();
    ASSERT_TRUE(picker->selectPopover()->isVisible());
    for (QObject *record : picker->all()) {
        if (record->property("name").toString() == name) {
            emit picker->outlineView()->recordDoubleClicked(record, {});
            return;
        }
    }
    ADD_FAILURE() << "the picker offers no " << name.toStdString();
}

QStringList namesOf(const QList<QObject *> &records)
{
    QStringList names;
    for (const QObject *record : records)
        names.append(record->property("name").toString());
    return names;
}

bool activate(QWidget *widget)
{
    QWidget *window = widget->window();
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard's focus";
    QTest::keyClick(focus, key, modifiers);
}

void typeKeys(const QString &text)
{
    // Key by key: the first may open an editor that takes the rest.
    for (const QChar character : text) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no widget has the keyboard's focus";
        QTest::keyClicks(focus, QString(character));
    }
}

bool tabTo(const QWidget *target, int limit)
{
    return TabRoad::tabTo(target, limit);
}

namespace {
QString currentName(const CatalogOutline *list)
{
    const QObject *record = list->treeModel()->recordAt(list->currentIndex());
    return record ? record->property("name").toString() : QString();
}
} // namespace

void moveTo(const CatalogOutline *list, const QString &name)
{
    press(Qt::Key_Home);
    for (int pressed = 0; pressed < 30 && currentName(list) != name; ++pressed)
        press(Qt::Key_Down);
    ASSERT_EQ(currentName(list), name);
}

void pickByKeyboard(CatalogPicker *picker, QPushButton *opener, const QString &name)
{
    ASSERT_TRUE(tabTo(opener));
    press(Qt::Key_Space);
    Popover *popover = picker->selectPopover();
    ASSERT_TRUE(popover->isVisible());
    // A tool window shares its parent's activation: wait for the popover itself.
    ASSERT_TRUE(QTest::qWaitFor([popover] { return QApplication::activeWindow() == popover; }));
    ASSERT_EQ(QApplication::focusWidget(), picker->outlineView());
    moveTo(picker->outlineView(), name);
    press(Qt::Key_Return);
    EXPECT_FALSE(popover->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([opener] { return QApplication::activeWindow() == opener->window(); }));
}

void expectDateIsOneTabStop(const DateField *date)
{
    ASSERT_EQ(QApplication::focusWidget(), date);
    const QDateTime dated = date->dateTime();
    press(Qt::Key_Right);
    EXPECT_EQ(date->currentSectionIndex(), 1);
    press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), date);
    press(Qt::Key_Down);
    EXPECT_EQ(date->dateTime(), dated);
    press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), date);
}

void expectDateTakenAsTyped(const DateField *date, const TypedDateTime &typed)
{
    const std::string trace = (typed.locale.name() + QLatin1Char(' ') + typed.typed).toStdString();
    ASSERT_EQ(QApplication::focusWidget(), date) << trace;
    typeKeys(typed.typed);
    EXPECT_EQ(QApplication::focusWidget(), date) << trace;
    EXPECT_EQ(date->date(), typed.date) << trace << " shows " << date->text().toStdString();
    // Digits alone are on a 24-hour clock, whichever half the field showed.
    EXPECT_EQ(date->time(), typed.time) << trace << " shows " << date->text().toStdString();
}

} // namespace EditorTestSupport
