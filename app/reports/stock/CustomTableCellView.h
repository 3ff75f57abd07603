#pragma once

#include <Decimal.h>

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// One cell of the stock report's table, laid out and painted in one of twelve layouts named by
// its type: the heading layouts "title1", "title4", "title3" (a white-to-grey gradient, dotted
// rules, grey centred captions), the text layouts "data1", "data1group", "data1groupTotal",
// "data2" and the figure layouts "number1", "number2", "number2group", "number3",
// "number3group"; any other type is laid out as "title1". The cell knows nothing of products
// or warehouses: its caller fills the fields the layout shows. Frames are bottom-up (origin at
// the bottom left, y up) in the cell's own coordinates, as the layouts give them; `paint`
// turns them round. Figures are written by the program's one amount formatter.
class CustomTableCellView
{
public:
    struct Field
    {
        QRectF frame;
        QString text;
        std::optional<Decimal> number; // a figure, written as an amount; else the text
        QFont font;
        QColor color;
        Qt::Alignment alignment = Qt::AlignHCenter;
        bool shown = false;

        QString shownText() const;
    };

    // initWithType:frame:indent: — the frame's width fixes the heading captions' frames.
    CustomTableCellView(const QString &type, const QRectF &frame, qint64 indent);

    const QString &type() const { return m_type; }
    qint64 indent() const { return m_indent; }
    Field &name() { return m_name; }
    Field &stockTitle() { return m_stockTitle; }
    Field &amountTitle() { return m_amountTitle; }
    Field &sumTitle() { return m_sumTitle; }
    Field &reserveTitle() { return m_reserveTitle; }
    const Field &name() const { return m_name; }
    const Field &stockTitle() const { return m_stockTitle; }
    const Field &amountTitle() const { return m_amountTitle; }
    const Field &sumTitle() const { return m_sumTitle; }
    const Field &reserveTitle() const { return m_reserveTitle; }

    // Lays the cell out for its type at the size the table gives it (the drawing's first step).
    void prepareForViewOfType(const QSizeF &size);
    // Heading layouts paint the gradient and these dotted rules (bottom-up).
    bool paintsGradient() const { return m_gradient; }
    const QList<QLineF> &rules() const { return m_rules; }
    // Lays out at the target's size and paints the cell into it.
    void paint(QPainter &painter, const QRectF &target);

    static QColor groupColor() { return QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f); }
    static QFont groupFont();
    static QFont systemFont(int pixelSize);
    static int smallSystemFontSize() { return 11; }

private:
    void prepareForTitle1();
    void prepareForTitle4();
    void prepareForTitle3();
    void prepareForData(Field &field, const QRectF &frame, bool group, Qt::Alignment alignment);
    void prepareForNumbers(int count, bool group);
    void heading(const QList<QLineF> &rules);
    QList<Field *> fields();

    QString m_type;
    qint64 m_indent;
    double m_createdWidth;
    QSizeF m_size;
    Field m_name;
    Field m_stockTitle;
    Field m_amountTitle;
    Field m_sumTitle;
    Field m_reserveTitle;
    bool m_gradient = false;
    QList<QLineF> m_rules;
};
