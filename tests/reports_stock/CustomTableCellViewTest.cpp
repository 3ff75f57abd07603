#include "CustomTableCellView.h"

#include "TestPrinting.h"

#include <QImage>
#include <QLocale>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using Field = CustomTableCellView::Field;

// "x,y,w,h align shown" of a field, the frame bottom-up as the layouts give it.
std::string describe(const Field &field)
{
    const char *align = field.alignment & Qt::AlignRight  ? "right"
                        : field.alignment & Qt::AlignLeft ? "left"
                                                          : "centre";
    return QStringLiteral("%1,%2,%3,%4 %5 %6")
        .arg(field.frame.x())
        .arg(field.frame.y())
        .arg(field.frame.width())
        .arg(field.frame.height())
        .arg(QLatin1String(align), QLatin1String(field.shown ? "shown" : "hidden"))
        .toStdString();
}

} // namespace

TEST(CustomTableCellView, LayoutsPlaceTheirFields)
{
    const struct
    {
        QString type;
        double width;
        qint64 indent;
        const Field &(CustomTableCellView::*field)() const;
        std::string expected;
    } cases[] = {
        {"title4", 300, 0, &CustomTableCellView::stockTitle, "0,21,300,19 centre shown"},
        {"title4", 300, 0, &CustomTableCellView::amountTitle, "0,1,100,18 centre shown"},
        {"title4", 300, 0, &CustomTableCellView::sumTitle, "102,1,100,18 centre shown"},
        {"title4", 300, 0, &CustomTableCellView::reserveTitle, "202,1,96,18 centre shown"},
        {"title4", 300, 0, &CustomTableCellView::name, "0,1,300,18 centre hidden"},
        {"title3", 200, 0, &CustomTableCellView::amountTitle, "0,1,100,18 centre shown"},
        {"title3", 200, 0, &CustomTableCellView::sumTitle, "100,1,100,18 centre shown"},
        {"title3", 200, 0, &CustomTableCellView::reserveTitle, "135.333,1,62.6667,18 centre hidden"},
        {"title1", 170, 6, &CustomTableCellView::name, "0,11,170,18 centre shown"},
        {"data1", 250, 20, &CustomTableCellView::name, "25,0,244,16 left shown"},
        {"data1group", 250, 20, &CustomTableCellView::name, "25,0,244,16 left shown"},
        {"data1groupTotal", 250, 20, &CustomTableCellView::name, "5,0,238,16 right shown"},
        {"data2", 70, 6, &CustomTableCellView::name, "0,1,70,18 centre shown"},
        {"number1", 100, 6, &CustomTableCellView::name, "0,0,97,16 right shown"},
        {"number2", 200, 0, &CustomTableCellView::amountTitle, "0,0,97,16 right shown"},
        {"number2", 200, 0, &CustomTableCellView::sumTitle, "100,0,97,16 right shown"},
        {"number2group", 200, 0, &CustomTableCellView::reserveTitle, "135.333,1,62.6667,18 centre hidden"},
        {"number3", 300, 0, &CustomTableCellView::sumTitle, "100,0,97,16 right shown"},
        {"number3group", 300, 0, &CustomTableCellView::reserveTitle, "200,0,97,16 right shown"},
        // Unknown types are headings of one caption.
        {"", 80, 0, &CustomTableCellView::name, "0,11,80,18 centre shown"},
        {"Number3", 80, 0, &CustomTableCellView::name, "0,11,80,18 centre shown"},
    };
    for (const auto &c : cases) {
        CustomTableCellView cell(c.type, QRectF(0, 0, c.width, 40), c.indent);
        cell.prepareForViewOfType(QSizeF(c.width, 20));
        EXPECT_EQ(describe((cell.*c.field)()), c.expected) << c.type.toStdString();
        // Drawing again changes nothing.
        cell.prepareForViewOfType(QSizeF(c.width, 20));
        EXPECT_EQ(describe((cell.*c.field)()), c.expected) << c.type.toStdString();
    }
}

TEST(CustomTableCellView, HeadingsKeepTheirCaptionsWhileRulesFollowTheWidth)
{
    CustomTableCellView cell(QStringLiteral("title4"), QRectF(0, 0, 300, 40), 0);
    cell.prepareForViewOfType(QSizeF(300, 40));
    EXPECT_TRUE(cell.paintsGradient());
    EXPECT_EQ(cell.rules(),
              (QList<QLineF>{QLineF(0, 20, 299, 20), QLineF(101, 20, 101, 1), QLineF(202, 20, 202, 1)}));
    EXPECT_EQ(cell.amountTitle().text, QStringLiteral("Qty"));
    EXPECT_EQ(cell.sumTitle().text, QStringLiteral("Sum"));
    EXPECT_EQ(cell.reserveTitle().text, QStringLiteral("Reserve"));

    cell.prepareForViewOfType(QSizeF(400, 40));
    EXPECT_EQ(describe(cell.sumTitle()), "102,1,100,18 centre shown");
    EXPECT_NEAR(cell.rules().at(1).x1(), 134.33, 0.01);
    EXPECT_NEAR(cell.rules().at(2).x1(), 268.67, 0.01);

    CustomTableCellView data(QStringLiteral("number3"), QRectF(0, 0, 300, 40), 0);
    data.prepareForViewOfType(QSizeF(300, 20));
    EXPECT_FALSE(data.paintsGradient());
    EXPECT_TRUE(data.rules().isEmpty());
}

TEST(CustomTableCellView, FiguresAreAmountsInTheLayoutsColours)
{
    QLocale::setDefault(QLocale::c());
    CustomTableCellView plain(QStringLiteral("number3"), QRectF(0, 0, 300, 40), 0);
    plain.amountTitle().number = Decimal::fromDouble(-1234.5);
    plain.sumTitle().number = Decimal(3);
    plain.prepareForViewOfType(QSizeF(300, 20));
    EXPECT_EQ(plain.amountTitle().shownText(), QStringLiteral("-1 234.50"));
    EXPECT_EQ(plain.sumTitle().shownText(), QStringLiteral("3.00"));
    EXPECT_EQ(plain.amountTitle().color, QColor(Qt::black));
    EXPECT_EQ(plain.reserveTitle().color, QColor(Qt::red));

    CustomTableCellView group(QStringLiteral("number3group"), QRectF(0, 0, 300, 40), 0);
    group.prepareForViewOfType(QSizeF(300, 20));
    for (const Field *field : {&group.amountTitle(), &group.sumTitle(), &group.reserveTitle()}) {
        EXPECT_EQ(field->color, CustomTableCellView::groupColor());
        EXPECT_TRUE(field->font.bold() && field->font.italic());
    }

    // Painting lays the cell out at the target's size and draws its caption.
    CustomTableCellView heading(QStringLiteral("title1"), QRectF(0, 0, 80, 40), 0);
    heading.name().text = QStringLiteral("Name");
    QImage image(80, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    heading.paint(painter, QRectF(0, 0, 80, 40));
    painter.end();
    EXPECT_EQ(image.pixelColor(40, 39).alpha(), 0); // the bottom point row stays unpainted
    const QColor painted = image.pixelColor(2, 20);
    EXPECT_EQ(painted.alpha(), 255);
    EXPECT_GE(painted.red(), 229); // between white and the grey of 0.9
}
