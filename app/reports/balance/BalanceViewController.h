#pragma once

#include <BalanceSource.h>
#include <ModelController.h>
#include <ReportRun.h>
#include <Subscription.h>

#include <QPointer>

class BalanceRow;
class BalanceView;
class QCheckBox;

// Gives the main window its figure, announced by BalanceCalculatedNotification, at start-up
// and again after every balance change (several in one turn of the event loop make one
// computation), and shows the balance's lines on its page. Until the page first comes on screen
// only the figure is computed: the lines of a large project take longer than a start-up may.
class BalanceViewController : public ModelController, public BalanceSource
{
    Q_OBJECT

public:
    explicit BalanceViewController(BalanceView *view, QObject *parent = nullptr);
    ~BalanceViewController() override;

    BalanceView *view() const { return m_view; }
    QCheckBox *groupCheckBox() const;
    ReportRun &run() { return m_run; }
    // Total debet minus total credit of the last computation whose reads all succeeded.
    std::optional<Decimal> balance() const override { return m_balance; }
    // Every line of the last computation, in display order.
    QList<const BalanceRow *> rows() const;

    void prepareData();
    // Computes the figure (and the lines, once the page has been on screen) from storage and
    // announces the figure.
    void prepareBalance();
    // The page's lines from the last computation and the check box.
    void openRows();
    void groupButtonClicked();

private:
    std::unique_ptr<ReportTable> computeTable();
    void computeFigure();
    void takeFigure(const std::optional<Decimal> &figure);
    void pageShown();
    void balanceChanged();
    void forgetProject();

    QPointer<BalanceView> m_view;
    std::optional<Decimal> m_balance;
    ReportRun m_run;
    bool m_prepared = false;
    bool m_figurePending = false;
    // Last: their handlers use the members above.
    Subscription m_balanceChanged;
    Subscription m_projectChanged;
};
