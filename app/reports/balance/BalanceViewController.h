#pragma once

#include <BalanceSource.h>
#include <ModelController.h>
#include <ReportRun.h>

#include <QPointer>

class BalanceRow;
class BalanceView;
class QCheckBox;

// Computes the balance once at start-up and again after every balance change (several in one
// turn of the event loop make one computation), shows it on its page and gives the main
// window its figure, announced by BalanceCalculatedNotification.
class BalanceViewController : public ModelController, public BalanceSource
{
    Q_OBJECT

public:
    explicit BalanceViewController(BalanceView *view, QObject *parent = nullptr);
    ~BalanceViewController() override;

    BalanceView *view() const { return m_view; }
    QCheckBox *groupCheckBox() const;
    ReportRun &run() { return m_run; }
    // Total debet minus total credit of the last computation.
    Decimal balance() const override { return m_balance; }
    // Every line of the last computation, in display order.
    QList<const BalanceRow *> rows() const;

    void prepareData();
    // Computes the lines and the figure from storage and announces the figure.
    void prepareBalance();
    // The page's lines from the last computation and the check box.
    void openRows();
    void groupButtonClicked();

private:
    std::unique_ptr<ReportTable> computeTable();

    QPointer<BalanceView> m_view;
    Decimal m_balance;
    ReportRun m_run;
};
