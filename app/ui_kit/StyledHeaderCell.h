#pragma once

#include <QHeaderView>

class QTableView;

// The column header of the list, report, picker and document tables: a white-to-grey
// gradient, a bottom line, a rule at each section's right edge, ten per cent darker while
// pressed. Titles are centred.
class StyledHeaderCell : public QHeaderView
{
    Q_OBJECT

public:
    explicit StyledHeaderCell(QWidget *parent = nullptr);

    // Replaces the table's horizontal header by a styled one.
    static StyledHeaderCell *installOn(QTableView *table);
    // The drawing of one cell in frame.
    static void drawCell(QPainter &painter, const QRect &frame, const QString &title, Qt::Alignment alignment,
                         const QFont &font, bool highlighted);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_pressedSection = -1;
};
