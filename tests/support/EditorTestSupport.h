#pragma once

#include "SeededProject.h"

#include <CustomTabView.h>
#include <CustomTabViewDelegateProtocol.h>

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <Qt>

#include <memory>
#include <vector>

class CatalogPicker;
class CatalogOutline;
class ModelViewController;
class NumberField;
class PeriodClock;
class DateField;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TaggedPopUpButton;
struct TypedDateTime;

// The project's connector for editor tests: writes can be refused record by record
// (RefusingConnector), and the outermost COMMIT can be made to fail (it then rolls back).
class TestConnector : public RefusingConnector
{
public:
    bool execService(const QString &text) override;
    // Refuses deletes as `refuse` refuses writes.
    int deleteRecord(QObject &record) override;
    bool failCommit = false;
};

// Plays the main window for the editors: a tab control that keeps each editor's controller
// while its tab is open and lets it go when the tab closes.
class EditorTabs : public CustomTabViewDelegateProtocol
{
public:
    EditorTabs();
    ~EditorTabs() override;
    // Loads, prepares and shows the editor in a new tab, as the shell does.
    void open(std::unique_ptr<ModelViewController> controller);
    // Opens the document in an editor of the controller's kind that works on the project with
    // the clock; the editor's controller.
    template <typename Controller, typename Document>
    Controller *openEditor(std::unique_ptr<Document> document, Connector &connector, const PeriodClock &clock)
    {
        auto controller = std::make_unique<Controller>(std::move(document));
        controller->setConnector(&connector);
        controller->setClock(&clock);
        Controller *opened = controller.get();
        open(std::move(controller));
        return opened;
    }
    // The stored document of that id in a new editor; nullptr when there is none.
    template <typename Controller, typename Document>
    Controller *openStoredEditor(qint64 id, Connector &connector, const PeriodClock &clock)
    {
        std::unique_ptr<Document> document = connector.get<Document>(id);
        if (!document)
            return nullptr;
        document->setDocTypeFromTypeID();
        return openEditor<Controller>(std::move(document), connector, clock);
    }
    void removedPageAtIndex(int position) override;

    CustomTabView tabView;
    std::vector<std::unique_ptr<ModelViewController>> controllers;
    int cleared = 0;
};

// Editor projects and what a user does on an editor's form.
namespace EditorTestSupport {

// A seeded project (March 2026 the current month, February closed, the default currency USD).
bool openProject(Connector &connector);
// 12:00 (or `hour`) in Berlin, the zone of the editors' fixed clock.
QDateTime at(int year, int month, int day, int hour = 12);

// Picks the entry with the tag as the user would.
void choose(TaggedPopUpButton *popUp, qint64 tag);
// Types into the field (a number field or a text field) and leaves it.
void type(QLineEdit *field, const QString &text);
QColor colourOf(const QLabel *label);
// A picture of the page's window for a person to look at, written only when TARVIK_SCREENSHOTS
// names a folder.
void snapshot(QWidget *page, const QString &name);
// The text fields of a form that are shown and not greyed (their object names), those inside
// date and number boxes included: a locked form has none.
QStringList fieldsNotGreyed(const QWidget *form);
// Opens the picker from its button and double-clicks the record of that name.
void pick(CatalogPicker *picker, QPushButton *opener, const QString &name);
// The "name" of each record, in order.
QStringList namesOf(const QList<QObject *> &records);

// The keyboard alone, as a user has it: keys go where the focus of the active window is.
// Shows the widget's window and makes it the active one; false when it does not become so.
bool activate(QWidget *widget);
// Presses the key (or types the text) on the widget that has the focus; fails the test when none has.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeKeys(const QString &text);
// Presses Tab until the focus is on `target`; false when it is not there within `limit` presses.
bool tabTo(const QWidget *target, int limit = 40);
// Home, then Down until the current row of the list (which has the focus) is the one named.
void moveTo(const CatalogOutline *list, const QString &name);
// Tab to the picker's button, Space, Down to the record named in the picker, Return.
void pickByKeyboard(CatalogPicker *picker, QPushButton *opener, const QString &name);
// From a date field that has the focus: Right goes to its second section, Tab leaves the field at
// once (a Down pressed then leaves the date alone), Backtab comes back.
void expectDateIsOneTabStop(const DateField *date);
// Types into the date field that has the focus: it keeps the focus and shows the moment meant.
void expectDateTakenAsTyped(const DateField *date, const TypedDateTime &typed);

} // namespace EditorTestSupport
