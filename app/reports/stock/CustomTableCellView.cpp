#include "CustomTableCellView.h"

#include <BottomUpGeometry.h>
#include <Formatting.h>
#include <TextFont.h>

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CustomTableCellView", text);
}

const QColor captionGrey = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);

} // namespace

QString CustomTableCellView::Field::shownText() const
{
    return number ? Formatting::amountText(*number) : text;
}

QFont CustomTableCellView::systemFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

QFont CustomTableCellView::groupFont()
{
    QFont font = systemFont(12);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

CustomTableCellView::CustomTableCellView(const QString &type, const QRectF &frame, qint64 indent)
    : m_type(type), m_indent(indent), m_createdWidth(frame.width()), m_size(frame.size())
{
    const double w0 = m_createdWidth;
    for (Field *field : fields()) {
        field->alignment = Qt::AlignHCenter;
        field->color = captionGrey;
        field->font = systemFont(12);
    }
    m_stockTitle.font = systemFont(14);
    m_name.frame = QRectF(0, 1, w0, 18);
    m_stockTitle.frame = QRectF(0, 21, w0, 19);
    m_amountTitle.frame = QRectF(0, 1, w0 / 3, 18);
    m_sumTitle.frame = QRectF(w0 / 3 + 2, 1, w0 / 3, 18);
    m_reserveTitle.frame = QRectF(2 * w0 / 3 + 2, 1, w0 / 3 - 4, 18);
    m_amountTitle.text = tr("Qty");
    m_sumTitle.text = tr("Sum");
    m_reserveTitle.text = tr("Reserve");
}

QList<CustomTableCellView::Field *> CustomTableCellView::fields()
{
    return {&m_name, &m_stockTitle, &m_amountTitle, &m_sumTitle, &m_reserveTitle};
}

void CustomTableCellView::prepareForViewOfType(const QSizeF &size)
{
    m_size = size;
    m_gradient = false;
    m_rules.clear();
    const double w = size.width();
    if (m_type == QLatin1String("title4"))
        prepareForTitle4();
    else if (m_type == QLatin1String("title3"))
        prepareForTitle3();
    else if (m_type == QLatin1String("data1"))
        prepareForData(m_name, QRectF(m_indent + 5, 0, w - 6, 16), false, Qt::AlignLeft);
    else if (m_type == QLatin1String("data1group"))
        prepareForData(m_name, QRectF(m_indent + 5, 0, w - 6, 16), true, Qt::AlignLeft);
    else if (m_type == QLatin1String("data1groupTotal"))
        prepareForData(m_name, QRectF(5, 0, w - 12, 16), true, Qt::AlignRight);
    else if (m_type == QLatin1String("data2"))
        prepareForData(m_name, QRectF(0, 1, w, 18), false, m_name.alignment);
    else if (m_type == QLatin1String("number1"))
        prepareForData(m_name, QRectF(0, 0, w - 3, 16), false, Qt::AlignRight);
    else if (m_type == QLatin1String("number2") || m_type == QLatin1String("number2group"))
        prepareForNumbers(2, m_type.endsWith(QLatin1String("group")));
    else if (m_type == QLatin1String("number3") || m_type == QLatin1String("number3group"))
        prepareForNumbers(3, m_type.endsWith(QLatin1String("group")));
    else
        prepareForTitle1();
}

void CustomTableCellView::heading(const QList<QLineF> &rules)
{
    m_gradient = true;
    m_rules = rules;
}

void CustomTableCellView::prepareForTitle1()
{
    heading({});
    m_name.frame = QRectF(0, 11, m_size.width(), 18);
    m_name.shown = true;
}

void CustomTableCellView::prepareForTitle4()
{
    const double w = m_size.width();
    heading({QLineF(0, 20, w - 1, 20), QLineF(w / 3 + 1, 20, w / 3 + 1, 1),
             QLineF(2 * w / 3 + 2, 20, 2 * w / 3 + 2, 1)});
    for (Field *field : {&m_stockTitle, &m_amountTitle, &m_sumTitle, &m_reserveTitle})
        field->shown = true;
}

void CustomTableCellView::prepareForTitle3()
{
    const double w = m_size.width();
    heading({QLineF(0, 20, w - 1, 20), QLineF(w / 2 + 1, 20, w / 2 + 1, 1)});
    m_amountTitle.frame = QRectF(0, 1, w / 2, 18);
    m_sumTitle.frame = QRectF(w / 2, 1, w / 2, 18);
    for (Field *field : {&m_stockTitle, &m_amountTitle, &m_sumTitle})
        field->shown = true;
}

void CustomTableCellView::prepareForData(Field &field, const QRectF &frame, bool group,
                                         Qt::Alignment alignment)
{
    field.frame = frame;
    field.font = group ? groupFont() : systemFont(smallSystemFontSize());
    field.color = group ? groupColor() : QColor(Qt::black);
    field.alignment = alignment;
    field.shown = true;
}

void CustomTableCellView::prepareForNumbers(int count, bool group)
{
    // The second and third figure start at fixed places, under the captions of a 200-point
    // total column and a 300-point warehouse column.
    const double width = m_size.width() / count - 3;
    Field *figures[] = {&m_amountTitle, &m_sumTitle, &m_reserveTitle};
    for (int i = 0; i < count; ++i)
        prepareForData(*figures[i], QRectF(100.0 * i, 0, width, 16), group, Qt::AlignRight);
    if (count == 3 && !group)
        m_reserveTitle.color = QColor(Qt::red);
}

void CustomTableCellView::paint(QPainter &painter, const QRectF &target)
{
    prepareForViewOfType(target.size());
    const double height = target.height();
    painter.save();
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    if (m_gradient) {
        const QRectF band = BottomUpGeometry::toTopDown(QRectF(0, 1, m_size.width(), height - 1), height);
        QLinearGradient gradient(band.bottomLeft(), band.topLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor::fromRgbF(0.9f, 0.9f, 0.9f, 1.0f));
        painter.fillRect(band, gradient);
        QPen dotted(Qt::black, 0.2);
        dotted.setDashPattern({5, 5});
        painter.setPen(dotted);
        for (const QLineF &rule : std::as_const(m_rules))
            painter.drawLine(BottomUpGeometry::toTopDown(rule, height));
    }
    for (Field *field : fields()) {
        if (!field->shown)
            continue;
        painter.setFont(TextFont::forText(field->font, field->shownText()));
        painter.setPen(field->color);
        painter.drawText(BottomUpGeometry::toTopDown(field->frame, height),
                         field->alignment | Qt::AlignVCenter, field->shownText());
    }
    painter.restore();
}
