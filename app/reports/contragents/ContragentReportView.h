#pragma once

#include <ReportPage.h>

class QLineEdit;
class QPushButton;

// The page of the statement of one counterparty: the period bar with the counterparty's name
// and the button that opens the picker, over the statement's lines (the opening and closing
// lines in the group style, the documents numbered from 1). A double click opens a document.
class ContragentReportView : public ReportPage
{
    Q_OBJECT

public:
    explicit ContragentReportView(QWidget *parent = nullptr);

    QLineEdit *contragentName() const { return m_contragentName; }
    QPushButton *selectButton() const { return m_selectButton; }

    // The background of both counterparty report tables.
    static QColor tableBackground() { return QColor::fromRgbF(0.992f, 0.968f, 0.89f, 1.0f); }
    // Both counterparty report pages: background, tab colour, column widths.
    static void styleReportPage(ReportPage &page);

private:
    QLineEdit *m_contragentName;
    QPushButton *m_selectButton;
};
