#pragma once

#include "DateField.h"

#include <PeriodClock.h>
#include <ReportPeriod.h>
#include <WrappingRowLayout.h>

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// The bar over a report's table: "From:" and "To:" captions with their date pickers (one
// picker for a report on a single date; `DateField`s, typed as one field each), "Current Period", room for
// filter buttons, Apply and a busy indicator, going on in a further line where the page is too narrow for all
// of them at their full width. The captions turn red while the period is reversed; Apply refuses a typed date
// that does not exist. The bar keeps no figures:
// its controller reads `period()` when it builds. It is the page's keyboard road: Tab goes through it as it
// shows (filters before Apply) and on down its page, Return in any of its fields applies and Return on a
// button presses it.
//
//     auto *bar = page->periodBar();
//     bar->addFilter(productButton);
//     bar->setCurrentPeriodSource([this] { return ReportPeriod::current(shell().connector(), clock()); });
//     connect(bar, &PeriodBar::applyRequested, this, [this] { build(); });
class PeriodBar : public QWidget
{
    Q_OBJECT

public:
    // None: a report of the present moment (balance, payment calendar): no pickers and no
    // Apply, only the filters and the busy indicator; its period is invalid.
    enum class Mode { Period, SingleDate, None };

    explicit PeriodBar(Mode mode = Mode::Period, QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    DateField *dateFrom() const { return m_dateFrom; }
    DateField *dateTo() const { return m_dateTo; }
    QLabel *dateFromLabel() const { return m_dateFromLabel; }
    QLabel *dateToLabel() const { return m_dateToLabel; }
    QPushButton *currentPeriodButton() const { return m_currentPeriodButton; }
    QPushButton *applyButton() const { return m_applyButton; }
    QProgressBar *progress() const { return m_progress; }

    // Puts a filter control (a picker button, a pop-up) before Apply; one kept with the next
    // (a button and its caption) goes to a further line only with it.
    void addFilter(QWidget *filter, int stretch = 0,
                   WrappingRowLayout::KeepWithNext keep = WrappingRowLayout::KeepWithNext::No);

    // What the To caption and field say when pointed at: where the period ends.
    void setEndTip(const QString &tip);

    // The clock the period's ends follow; the system clock unless a test sets one.
    void setClock(const PeriodClock *clock) { m_clock = clock; }
    const PeriodClock &clock() const { return *m_clock; }
    // The pickers' period; on a single date, that date at both ends.
    ReportPeriod period() const;
    void setPeriod(const ReportPeriod &period);
    // What "Current Period" sets; unset: the calendar month up to today.
    void setCurrentPeriodSource(std::function<ReportPeriod()> source) { m_currentPeriod = std::move(source); }
    void setCurrentPeriod();
    // Colours the captions: red while the end does not lie after the start.
    void checkDates();
    void setBusy(bool busy);

    static QColor captionColor() { return QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f); }

signals:
    void applyRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Apply: the typed dates are taken first; a refused one is said, naming its field, and nothing is
    // applied.
    void apply();

    Mode m_mode;
    const PeriodClock *m_clock = &PeriodClock::system();
    std::function<ReportPeriod()> m_currentPeriod;
    WrappingRowLayout *m_layout = nullptr;
    QLabel *m_dateFromLabel = nullptr;
    DateField *m_dateFrom = nullptr;
    QLabel *m_dateToLabel = nullptr;
    DateField *m_dateTo = nullptr;
    QPushButton *m_currentPeriodButton = nullptr;
    QPushButton *m_applyButton = nullptr;
    QProgressBar *m_progress = nullptr;
    int m_filterIndex = 0;
};
