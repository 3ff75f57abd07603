#include "PeriodBar.h"

#include "DateField.h"

#include <AlertPresenter.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <TabChain.h>
#include <WrappingRowLayout.h>

namespace {
// Every date typed checks the captions: a palette set again would restyle the label for nothing.
void colourCaption(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    if (palette.isBrushSet(QPalette::Active, QPalette::WindowText) &&
        palette.color(QPalette::WindowText) == colour)
        return;
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
} // namespace

PeriodBar::PeriodBar(Mode mode, QWidget *parent) : QWidget(parent), m_mode(mode)
{
    m_layout = new WrappingRowLayout(this);
    m_layout->setContentsMargins(8, 6, 8, 2);
    m_dateFromLabel = new QLabel(tr("From:"), this);
    m_dateFrom = new DateField(this);
    m_dateFrom->setObjectName(QStringLiteral("dateFrom"));
    m_dateToLabel = new QLabel(mode == Mode::SingleDate ? tr("Date:") : tr("To:"), this);
    m_dateTo = new DateField(this);
    m_dateTo->setObjectName(QStringLiteral("dateTo"));
    if (mode == Mode::Period)
        setEndTip(tr("The period ends as this day begins: documents of this day are not counted. To count "
                     "a day, set To to the day after it."));
    for (DateField *picker : {m_dateFrom, m_dateTo}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
        connect(picker, &DateField::dateTimeChanged, this, &PeriodBar::checkDates);
    }
    m_currentPeriodButton = new QPushButton(tr("Current Period"), this);
    m_currentPeriodButton->setAutoDefault(true);
    connect(m_currentPeriodButton, &QPushButton::clicked, this, &PeriodBar::setCurrentPeriod);
    m_applyButton = new QPushButton(tr("Apply"), this);
    m_applyButton->setDefault(true);
    connect(m_applyButton, &QPushButton::clicked, this, &PeriodBar::apply);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(80);
    m_progress->hide();
    if (mode == Mode::Period) {
        m_layout->addWidget(m_dateFromLabel, 0, WrappingRowLayout::KeepWithNext::Yes);
        m_layout->addWidget(m_dateFrom);
        m_layout->addSpacing(8);
    } else {
        m_dateFromLabel->hide();
        m_dateFrom->hide();
    }
    if (mode == Mode::None) {
        for (QWidget *unused :
             std::initializer_list<QWidget *>{m_dateToLabel, m_dateTo, m_currentPeriodButton, m_applyButton})
            unused->hide();
    } else {
        m_layout->addWidget(m_dateToLabel, 0, WrappingRowLayout::KeepWithNext::Yes);
        m_layout->addWidget(m_dateTo);
        m_layout->addWidget(m_currentPeriodButton);
        m_layout->addSpacing(16);
    }
    m_filterIndex = m_layout->count();
    if (mode != Mode::None)
        m_layout->addWidget(m_applyButton);
    m_layout->addWidget(m_progress);
}

// A To typed as the last day reported leaves that day's documents out without a word otherwise.
void PeriodBar::setEndTip(const QString &tip)
{
    m_dateToLabel->setToolTip(tip);
    m_dateTo->setToolTip(tip);
}

void PeriodBar::addFilter(QWidget *filter, int stretch, WrappingRowLayout::KeepWithNext keep)
{
    filter->setParent(this);
    m_layout->insertWidget(m_filterIndex++, filter, stretch, keep);
    // Outside a dialog a button takes Return only when it is a default one: a picker opens on it
    // as on Space, rather than the key going on to apply the period.
    QList<QPushButton *> buttons = filter->findChildren<QPushButton *>();
    if (auto *button = qobject_cast<QPushButton *>(filter))
        buttons.append(button);
    for (QPushButton *button : std::as_const(buttons))
        button->setAutoDefault(true);
}

ReportPeriod PeriodBar::period() const
{
    if (m_mode == Mode::None)
        return {};
    if (m_mode == Mode::SingleDate)
        return ReportPeriod::onDate(m_dateTo->dateTime(), *m_clock);
    return {m_dateFrom->dateTime(), m_dateTo->dateTime(), *m_clock};
}

void PeriodBar::setPeriod(const ReportPeriod &period)
{
    m_dateFrom->setDateTime(period.from());
    m_dateTo->setDateTime(period.to());
}

void PeriodBar::setCurrentPeriod()
{
    setPeriod(m_currentPeriod ? m_currentPeriod() : ReportPeriod::currentMonth(*m_clock));
}

void PeriodBar::checkDates()
{
    const bool reversed = m_mode == Mode::Period && period().isReversed();
    const QColor colour = reversed ? QColor(Qt::red) : captionColor();
    colourCaption(m_dateFromLabel, colour);
    colourCaption(m_dateToLabel, colour);
}

void PeriodBar::apply()
{
    const std::pair<QLabel *, DateField *> fields[] = {{m_dateFromLabel, m_dateFrom},
                                                       {m_dateToLabel, m_dateTo}};
    for (const auto &[caption, field] : fields) {
        if (field->isHidden())
            continue;
        field->takePendingEdit();
        if (field->isRefused()) {
            AlertPresenter::current().runModal(AlertRequest::notice(
                tr("The report was not built."), caption->text() + QLatin1Char(' ') + field->refusal()));
            return;
        }
    }
    emit applyRequested();
}

void PeriodBar::setBusy(bool busy)
{
    m_progress->setVisible(busy);
}

// Fields let Return go by (a date field once it has taken what was typed, a closed pop-up): it
// comes here and applies.
void PeriodBar::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && m_mode != Mode::None && m_applyButton->isEnabled()) {
        m_applyButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Filters are added after the bar's own fields and pages add their tables before the bar, so
// Tab would leave the bar before Apply, or leave the page. The bar heads its page: the page's
// stops go in the order it shows them.
void PeriodBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QWidget *page = parentWidget())
        TabChain::chain(TabChain::stopsInLayoutOrder(*page));
}
