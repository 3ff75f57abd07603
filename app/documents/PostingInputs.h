#pragma once

#include "PeriodClock.h"

#include <Decimal.h>

#include <QString>

class QObject;

// What posting needs from the editor that confirms a document: the form values the steps read,
// the alert, the progress indicator, the page refresh, the object its notifications carry and
// the clock. Editors implement it over their widgets; tests and benchmarks use plain values.
// Every form value is read at the moment a step needs it; amounts come as decimals, so no
// total passes through a double on its way to the books.
class PostingInputs
{
public:
    virtual ~PostingInputs() = default;

    // Money editor: the amount that reaches the target account of a transfer.
    virtual Decimal docSumTo() const { return {}; }

    // Product editor: amount due, discount, tax boxes and tax total.
    virtual Decimal balanceDue() const { return {}; }
    virtual Decimal contragentDiscount() const { return {}; }
    virtual bool vatCheck() const { return false; }
    virtual bool gstCheck() const { return false; }
    virtual Decimal vatAmount() const { return {}; }

    // Product and fixed-asset editors: days of payment deferment.
    virtual qint64 deferment() const { return 0; }

    // Fixed-asset editor: the sum as entered, months of depreciation, the chosen write-off basis.
    virtual Decimal docSum() const { return {}; }
    virtual qint64 amortizationPeriod() const { return 0; }
    virtual qint64 deleteBasisTag() const { return 0; }

    // Seams of the editor.
    virtual void startProgress() {}
    virtual void stopProgress() {}
    // Shows "Ups! Something goes wrong!" with the text and one button "Close"; returns once closed.
    virtual void showAlert(const QString &text) { Q_UNUSED(text); }
    // The editor's updateInterface / changeInterface after a successful posting.
    virtual void refresh() {}
    // The object of the notifications that carry one (the editor controller).
    virtual QObject *notificationObject() const { return nullptr; }
    // The object of the notifications of a month closing started by posting (the main window's
    // controller).
    virtual QObject *mainWindowObject() const { return nullptr; }
    // One line of the base-cost figures; standard output unless replaced.
    virtual void printLine(const QString &line) const;

    virtual const PeriodClock &clock() const { return PeriodClock::system(); }
};
