#pragma once

#include <ReportPage.h>

class ChartView;
class QCheckBox;
class QLabel;
class QPushButton;

// The spending report's page: the period bar with the spending filter (the picker's button and
// its caption) and the check box that leaves the payments out, the report's table beside its
// pie chart. Names stand indented in their text, so the table is shown flat and fully open.
class ExpendReportView : public ReportPage
{
    Q_OBJECT

public:
    explicit ExpendReportView(QWidget *parent = nullptr);

    QPushButton *selectExpendButton() const { return m_selectExpendButton; }
    QLabel *selectedExpends() const { return m_selectedExpends; }
    QCheckBox *groupCheck() const { return m_groupCheck; }
    ChartView *chart() const { return m_chart; }

    // Shows the table flat with every row open (after each build).
    void openAllRows();

private:
    QPushButton *m_selectExpendButton;
    QLabel *m_selectedExpends;
    QCheckBox *m_groupCheck;
    ChartView *m_chart;
};
