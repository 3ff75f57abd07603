#include "DateCheckStep.h"

#include "ClosedMonthEnd.h"
#include "MonthClosing.h"
#include "Params.h"
#include "Period.h"
#include "PostingRun.h"
#include "PostingTexts.h"

#include <optional>

using PostingTexts::tr;

namespace {

// One statement over the three document tables, each through its date index, and no records
// made: the check runs before every posting.
const QString laterConfirmedSql =
    QStringLiteral("SELECT 1 FROM product_doc WHERE date>?1 AND is_confirmed=1 UNION ALL "
                   "SELECT 1 FROM money_doc WHERE date>?1 AND is_confirmed=1 UNION ALL "
                   "SELECT 1 FROM property_doc WHERE date>?1 AND is_confirmed=1 LIMIT 1");

// Nothing when the documents cannot be read: an unread file is no proof that none is later.
std::optional<bool> hasLaterConfirmedDocument(const PostingRun &run)
{
    bool later = false;
    const bool read = run.store().connector().selectRows(laterConfirmedSql, {run.document().date()},
                                                         [&later](const SqlRow &) { later = true; });
    return read ? std::optional(later) : std::nullopt;
}

QString closingFailedText(DocType::Family family)
{
    if (family == DocType::Family::Product)
        return tr("Last report period must be closed before we can proceed document with date from later "
                  "period. But we can't close it now for unknown reason!\n");
    return tr("Last report period must be closed before we can proceed document with date from later period. "
              "But we can't now close it for unknown reason!\n");
}

bool refuse(PostingRun &run, const QString &text)
{
    run.setAlertMessage(text);
    return false;
}

} // namespace

bool DateCheckStep::checkDate(PostingRun &run)
{
    const DocumentModel &document = run.document();
    const PeriodClock &clock = run.clock();
    const std::optional<bool> later = hasLaterConfirmedDocument(run);
    if (!later)
        return run.fail(run.store().connector().readFailureText() + QLatin1Char('\n'));
    if (*later)
        return refuse(run, tr("Can't confirm document: already have document with later date!\n"));
    if (document.date() >= Period::wholeSeconds(clock.now()))
        return refuse(run, tr("Can't confirm document with date from future!\n"));
    std::unique_ptr<Params> params = run.store().read<Params>(1);
    if (!params)
        return refuse(run, tr("Can't check last report period!\n Can't confirm document!\n"));
    const std::optional<qint64> closedUntil =
        ClosedMonthEnd::instant(run.store().connector(), params->lastPeriodSaved(), clock);
    if (!closedUntil)
        return run.fail(run.store().connector().readFailureText() + QLatin1Char('\n'));
    if (document.date() < *closedUntil)
        return refuse(run, tr("You are trying to confirm document with date from closed period!\n"));
    if (Period::isLastPeriodSaved(params->lastPeriodSaved(), nullptr, clock))
        return true;
    // A document still inside the open last month is posted without closing that month.
    const QDateTime monthStart = Period::getMonthStartFromDate(clock.now(), clock);
    if (document.innerDate() < monthStart)
        return true;
    MonthClosing closing(run.store(), clock, run.inputs().mainWindowObject());
    if (!closing.closePeriod(monthStart, *params))
        return refuse(run, closingFailedText(run.family()));
    return true;
}
