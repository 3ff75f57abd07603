#pragma once

#include <ReportPage.h>

class QCheckBox;
class QLabel;
class QPushButton;

// The page of the report over counterparties: the period bar with the counterparty filter
// (the picker's button, the caption of the choice and its reset) and the "groups only" box,
// over the tree of groups and counterparties between the two period lines. A double click on a
// counterparty opens its statement.
class ContragentsReportView : public ReportPage
{
    Q_OBJECT

public:
    explicit ContragentsReportView(QWidget *parent = nullptr);

    QPushButton *selectButton() const { return m_selectButton; }
    QPushButton *clearButton() const { return m_clearButton; }
    QLabel *selectedContragents() const { return m_selectedContragents; }
    QCheckBox *groupCheck() const { return m_groupCheck; }

private:
    QPushButton *m_selectButton;
    QLabel *m_selectedContragents;
    QPushButton *m_clearButton;
    QCheckBox *m_groupCheck;
};
