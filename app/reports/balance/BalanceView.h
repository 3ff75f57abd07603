#pragma once

#include <ReportPage.h>

#include <memory>

class BalanceRow;
class PrintBalance;
class QCheckBox;

// The balance page: the grouping check box over the balance's lines, each detail line under
// its heading. Headings and the closing lines stand in blue bold oblique type with their credit
// in red; the closing lines' names are right-aligned. With the check box on, only the headings
// and the closing lines show, and only they are exported and printed.
class BalanceView : public ReportPage
{
    Q_OBJECT

public:
    explicit BalanceView(QWidget *parent = nullptr);
    ~BalanceView() override;

    QCheckBox *groupCheckBox() const { return m_groupCheckBox; }
    static QList<ReportColumn> columns();

    // The lines the page shows, in display order.
    QList<const BalanceRow *> rows() const;
    // Shows the detail lines, or folds them away while the check box is on.
    void openRows();

    void exportToExcel() override;
    QList<QStringList> exportLines() const;
    void print(QObject *sender) override;
    // The printout of the lines shown, as print() hands it to the print run.
    std::unique_ptr<PrintBalance> printout() const;

signals:
    // Each time the page comes on screen (its controller builds the lines on the first).
    void shown();

protected:
    QStringList exportCells(const QObject &record) const override;
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *m_groupCheckBox;
};
