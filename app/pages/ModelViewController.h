#pragma once

#include "DateField.h"
#include "ShellActions.h"

#include <BaseView.h>
#include <PeriodClock.h>

#include <QDateTime>
#include <QLabel>
#include <QObject>
#include <QPointer>

#include <memory>

class BaseView;
class CustomTabView;
class Params;

// Base of the controllers that make their page each time they are opened: the document
// editors, the journal and the reports. The dispatcher makes one, `loadNib`, then
// `instantiateMainView`, `prepareData`, and shows `mainView` in a new tab; `clearSelf` runs
// when that tab is closed. The controller owns its page until the tab control takes it.
//
// The page's views read the controller's records (its members, its child controllers) until
// the views are gone, so a controller is let go after its page, never before: its owner ends it
// with `endAfterPage`, not by deleting it.
class ModelViewController : public QObject
{
    Q_OBJECT

public:
    explicit ModelViewController(QObject *parent = nullptr);
    ~ModelViewController() override;

    // Lets go of a controller whose page left its tab (or never reached one): the page is
    // deleted once the event being delivered is over (its Close button may still be sending
    // it) and takes the controller with it, after its views.
    static void endAfterPage(std::unique_ptr<ModelViewController> controller);
    // The same at once, where no event of the page is under way (the window is going): the page
    // is deleted, in its tab or not, then the controller.
    static void endAfterPageNow(std::unique_ptr<ModelViewController> controller);

    // The application shell: the connector, the status line, document and statement openers.
    ShellActions &shell() const { return ShellActions::current(); }

    // Builds the page's form; false when it cannot be made (nothing opens then).
    virtual bool loadNib() { return true; }
    virtual void instantiateMainView() {}
    virtual void prepareData() {}
    virtual void clearSelf() {}
    // The page while it is one: nullptr once its destruction has begun (it may be deleting its
    // controller), so nothing reads it through its own type then.
    BaseView *mainView() const;
    // The section kind the controller was made for; its page carries it (BaseView::section).
    void setSection(DocType kind);

    // Report period operations shared by the journal and the reports.
    QDateTime getStartPeriodDateFromDate(const QDateTime &date, const Params &params) const;
    // The same with the project parameters read here; the calendar month when they cannot be read.
    QDateTime getStartPeriodDateFromDate(const QDateTime &date);
    QDateTime getNormalizedDate(const QDateTime &date, bool isStart) const;
    void setCurrentPeriod(QObject *sender = nullptr);
    void setCurrentDate();
    void checkDates(QObject *sender = nullptr);

    // "Now" and the time zone of the period operations; the system clock unless a test sets one.
    void setClock(const PeriodClock *clock) { m_clock = clock; }
    const PeriodClock &clock() const { return *m_clock; }

    // The tab control showing the page (the page lies in its page area), or nullptr.
    CustomTabView *tabView() const;
    // Gives the page's tab this title, in the page's title colour (nothing while not shown).
    void retitleTab(const QString &title);

protected:
    void setMainView(BaseView *view);
    // The period pickers and their captions, as the page's form provides them.
    void setPeriodControls(DateField *dateFrom, DateField *dateTo, QLabel *dateFromLabel = nullptr,
                           QLabel *dateToLabel = nullptr);

    QPointer<DateField> m_dateFrom;
    QPointer<DateField> m_dateTo;
    QPointer<QLabel> m_dateFromLabel;
    QPointer<QLabel> m_dateToLabel;

private:
    // Held as a QObject: a page deleting its controller is a QWidget by then, no BaseView.
    QPointer<QObject> m_mainView;
    DocType m_section;
    const PeriodClock *m_clock = &PeriodClock::system();
};
