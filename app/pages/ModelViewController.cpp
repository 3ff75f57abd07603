#include "ModelViewController.h"

#include <BaseView.h>
#include <Connector.h>
#include <CustomTabView.h>
#include <Params.h>
#include <Period.h>

#include <QLabel>

namespace {
void colourCaption(QLabel *label, const QColor &colour)
{
    if (!label)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
} // namespace

ModelViewController::ModelViewController(QObject *parent) : QObject(parent) {}

ModelViewController::~ModelViewController()
{
    // A page that never reached a tab belongs to its controller alone; a closed page holding
    // its controller is the one deleting it.
    QObject *page = m_mainView.data();
    if (page && !page->parent() && page != parent())
        delete page;
}

BaseView *ModelViewController::mainView() const
{
    return qobject_cast<BaseView *>(m_mainView.data());
}

// The controller becomes the page's last child: the page's destruction deletes its own widgets
// first, in the order they were added, and the controller after them.
void ModelViewController::endAfterPage(std::unique_ptr<ModelViewController> controller)
{
    BaseView *page = controller ? controller->mainView() : nullptr;
    if (!page)
        return;
    page->hide();
    controller.release()->setParent(page);
    page->deleteLater();
}

void ModelViewController::endAfterPageNow(std::unique_ptr<ModelViewController> controller)
{
    if (controller)
        delete controller->mainView();
}

void ModelViewController::setMainView(BaseView *view)
{
    m_mainView = view;
    if (view)
        view->setSection(m_section);
}

void ModelViewController::setSection(DocType kind)
{
    m_section = kind;
    if (BaseView *page = mainView())
        page->setSection(kind);
}

CustomTabView *ModelViewController::tabView() const
{
    const BaseView *page = mainView();
    QWidget *body = page ? page->parentWidget() : nullptr;
    return qobject_cast<CustomTabView *>(body ? body->parentWidget() : nullptr);
}

void ModelViewController::retitleTab(const QString &title)
{
    CustomTabView *tabs = tabView();
    if (!tabs)
        return;
    const BaseView *page = mainView();
    tabs->updateTitleAtHeaderTabAtIndex(static_cast<int>(page->index()), title, page->titleColor());
    tabs->update();
}

void ModelViewController::setPeriodControls(DateField *dateFrom, DateField *dateTo, QLabel *dateFromLabel,
                                            QLabel *dateToLabel)
{
    m_dateFrom = dateFrom;
    m_dateTo = dateTo;
    m_dateFromLabel = dateFromLabel;
    m_dateToLabel = dateToLabel;
}

QDateTime ModelViewController::getStartPeriodDateFromDate(const QDateTime &date, const Params &params) const
{
    return Period::getStartPeriodDateFromDate(date, static_cast<int>(params.reportPeriod()), *m_clock);
}

QDateTime ModelViewController::getStartPeriodDateFromDate(const QDateTime &date)
{
    const std::unique_ptr<Params> params = shell().connector().get<Params>(1);
    if (!params)
        return Period::getMonthStartFromDate(date, *m_clock);
    return getStartPeriodDateFromDate(date, *params);
}

QDateTime ModelViewController::getNormalizedDate(const QDateTime &date, bool isStart) const
{
    return Period::getNormalizedDate(date, isStart, *m_clock);
}

void ModelViewController::setCurrentPeriod(QObject *)
{
    const QDateTime now = m_clock->now();
    if (m_dateFrom)
        m_dateFrom->setDateTime(getStartPeriodDateFromDate(now));
    if (m_dateTo)
        m_dateTo->setDateTime(getNormalizedDate(now, false));
}

void ModelViewController::setCurrentDate()
{
    const QDateTime now = m_clock->now();
    if (m_dateFrom)
        m_dateFrom->setDateTime(getNormalizedDate(now, true));
    if (m_dateTo)
        m_dateTo->setDateTime(getNormalizedDate(now, false));
}

void ModelViewController::checkDates(QObject *)
{
    if (!m_dateFrom || !m_dateTo)
        return;
    const bool reversed =
        m_dateTo->dateTime().toSecsSinceEpoch() <= m_dateFrom->dateTime().toSecsSinceEpoch();
    const QColor colour = reversed ? QColor(Qt::red) : QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f);
    colourCaption(m_dateFromLabel, colour);
    colourCaption(m_dateToLabel, colour);
}
