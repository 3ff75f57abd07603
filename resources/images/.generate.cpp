// Draws the flag and section images of the bundle: simple shapes and letters, nothing copied.
// Build: g++ -std=c++20 -fPIC generate.cpp $(pkg-config --cflags --libs Qt6Gui) -o generate
// Run:   QT_QPA_PLATFORM=offscreen ./generate <resources/images>
// (a dot file, so the bundle leaves it out)
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <functional>

namespace {

const int W = 48, H = 32;

void hStripes(QPainter &p, std::initializer_list<QColor> colors)
{
    const double h = double(H) / colors.size();
    int i = 0;
    for (const QColor &c : colors)
        p.fillRect(QRectF(0, i++ * h, W, h + 0.5), c);
}

void vStripes(QPainter &p, std::initializer_list<QColor> colors)
{
    const double w = double(W) / colors.size();
    int i = 0;
    for (const QColor &c : colors)
        p.fillRect(QRectF(i++ * w, 0, w + 0.5, H), c);
}

void star(QPainter &p, QPointF centre, double r, const QColor &color)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 ? r * 0.4 : r;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    p.fillPath(path, color);
}

void unionCanton(QPainter &p, QRectF r)
{
    p.fillRect(r, QColor("#012169"));
    p.setPen(QPen(Qt::white, r.height() / 5));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(QColor("#C8102E"), r.height() / 12));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.fillRect(QRectF(r.center().x() - r.height() / 6, r.top(), r.height() / 3, r.height()), Qt::white);
    p.fillRect(QRectF(r.left(), r.center().y() - r.height() / 6, r.width(), r.height() / 3), Qt::white);
    p.fillRect(QRectF(r.center().x() - r.height() / 10, r.top(), r.height() / 5, r.height()),
               QColor("#C8102E"));
    p.fillRect(QRectF(r.left(), r.center().y() - r.height() / 10, r.width(), r.height() / 5),
               QColor("#C8102E"));
}

void nordicCross(QPainter &p, const QColor &field, const QColor &cross)
{
    p.fillRect(0, 0, W, H, field);
    p.fillRect(QRectF(14, 0, 6, H), cross);
    p.fillRect(QRectF(0, 13, W, 6), cross);
}

struct Flag
{
    const char *file;
    std::function<void(QPainter &)> draw;
};

const QList<Flag> flags = {
    {"rub_flag.png",
     [](QPainter &p) {
         hStripes(p, {Qt::white, QColor("#0039A6"), QColor("#D52B1E")});
     }},
    {"usd_flag.png",
     [](QPainter &p) {
         for (int i = 0; i < 13; ++i)
             p.fillRect(QRectF(0, i * H / 13.0, W, H / 13.0 + 0.5), i % 2 ? Qt::white : QColor("#B22234"));
         p.fillRect(QRectF(0, 0, 20, 7 * H / 13.0), QColor("#3C3B6E"));
         for (int row = 0; row < 4; ++row)
             for (int col = 0; col < 5; ++col)
                 p.fillRect(QRectF(2 + col * 4, 2 + row * 4, 1.5, 1.5), Qt::white);
     }},
    {"eur_flag.png",
     [](QPainter &p) {
         p.fillRect(0, 0, W, H, QColor("#003399"));
         for (int i = 0; i < 12; ++i) {
             const double a = i * M_PI / 6;
             star(p, QPointF(W / 2.0 + 10 * std::cos(a), H / 2.0 + 10 * std::sin(a)), 2.2, QColor("#FFCC00"));
         }
     }},
    {"gb_flag.png", [](QPainter &p) { unionCanton(p, QRectF(0, 0, W, H)); }},
    {"swz_flag.png",
     [](QPainter &p) {
         p.fillRect(0, 0, W, H, QColor("#DA291C"));
         p.fillRect(QRectF(W / 2.0 - 3, 7, 6, 18), Qt::white);
         p.fillRect(QRectF(W / 2.0 - 9, 13, 18, 6), Qt::white);
     }},
    {"jap_flag.png",
     [](QPainter &p) {
         p.fillRect(0, 0, W, H, Qt::white);
         p.setBrush(QColor("#BC002D"));
         p.setPen(Qt::NoPen);
         p.drawEllipse(QPointF(W / 2.0, H / 2.0), 9, 9);
     }},
    {"aus_flag.png",
     [](QPainter &p) {
         p.fillRect(0, 0, W, H, QColor("#012169"));
         unionCanton(p, QRectF(0, 0, 24, 16));
         star(p, QPointF(12, 24), 4, Qt::white);
         for (QPointF pt : {QPointF(36, 8), QPointF(31, 16), QPointF(41, 14), QPointF(36, 26)})
             star(p, pt, 2.2, Qt::white);
     }},
    {"can_flag.png",
     [](QPainter &p) {
         vStripes(p, {QColor("#D52B1E"), Qt::white, Qt::white, QColor("#D52B1E")});
         QPainterPath leaf;
         leaf.moveTo(24, 6);
         leaf.lineTo(30, 14);
         leaf.lineTo(27, 20);
         leaf.lineTo(24, 26);
         leaf.lineTo(21, 20);
         leaf.lineTo(18, 14);
         leaf.closeSubpath();
         p.fillPath(leaf, QColor("#D52B1E"));
     }},
    {"mex_flag.png",
     [](QPainter &p) {
         vStripes(p, {QColor("#006847"), Qt::white, QColor("#CE1126")});
         p.setBrush(QColor("#8C5A2B"));
         p.setPen(Qt::NoPen);
         p.drawEllipse(QPointF(W / 2.0, H / 2.0), 4, 4);
     }},
    {"china_flag.png",
     [](QPainter &p) {
         p.fillRect(0, 0, W, H, QColor("#EE1C25"));
         star(p, QPointF(9, 9), 5, QColor("#FFFF00"));
         for (QPointF pt : {QPointF(17, 4), QPointF(20, 8), QPointF(20, 13), QPointF(17, 16)})
             star(p, pt, 1.6, QColor("#FFFF00"));
     }},
    {"nz_flag.png",
     [](QPainter &p) {
         p.fillRect(0, 0, W, H, QColor("#012169"));
         unionCanton(p, QRectF(0, 0, 24, 16));
         for (QPointF pt : {QPointF(36, 8), QPointF(31, 16), QPointF(40, 15), QPointF(36, 25)}) {
             star(p, pt, 3, Qt::white);
             star(p, pt, 2, QColor("#C8102E"));
         }
     }},
    {"swe_flag.png", [](QPainter &p) { nordicCross(p, QColor("#006AA7"), QColor("#FECC00")); }},
    {"hk_flag.png",
     [](QPainter &p) {
         p.fillRect(0, 0, W, H, QColor("#DE2910"));
         p.setBrush(Qt::white);
         p.setPen(Qt::NoPen);
         for (int i = 0; i < 5; ++i) {
             const double a = -M_PI / 2 + i * 2 * M_PI / 5;
             p.drawEllipse(QPointF(W / 2.0 + 5 * std::cos(a), H / 2.0 + 5 * std::sin(a)), 3.5, 3.5);
         }
     }},
};

// Section images: a pictogram of what the section is about, drawn on a 16-unit grid (so it stays
// sharp at the outline's 16 pixels) and stored at 32 pixels, with a badge telling apart the
// items that share a pictogram (in, out, add, remove, move, return, report).
enum class Glyph {
    Coin,
    People,
    Person,
    Pie,
    Card,
    Book,
    Box,
    Wrench,
    Truck,
    Building,
    Bars,
    Scales,
    Calendar,
    Page,
    Tag,
    LineChart,
    Briefcase,
    Warehouse,
    IdCard,
    Folder,
    Coins,
    Ruler,
    Trash,
    List
};
enum class Badge { None, In, Out, Add, Remove, Exchange, Return, Report };

struct Section
{
    const char *file;
    Glyph glyph;
    Badge badge;
    QColor color;
};

const QColor money("#1E7B47"), product("#B8621B"), property("#6A4C9C"), report("#2A5FA8"), company("#17777A"),
    catalog("#4B5563");

const QList<Section> sections = {
    {"Money", Glyph::Coin, Badge::None, money},
    {"money_from_contragent", Glyph::People, Badge::In, money},
    {"money_to_contragent", Glyph::People, Badge::Out, money},
    {"money_to_expend", Glyph::Pie, Badge::Out, money},
    {"money_from_employee", Glyph::Person, Badge::In, money},
    {"money_to_employee", Glyph::Person, Badge::Out, money},
    {"inner_transaction", Glyph::Card, Badge::Exchange, money},
    {"money_add", Glyph::Coin, Badge::Add, money},
    {"journal", Glyph::Book, Badge::None, catalog},
    {"Products", Glyph::Box, Badge::None, product},
    {"product_buy", Glyph::Box, Badge::In, product},
    {"product_sell", Glyph::Box, Badge::Out, product},
    {"service_sell", Glyph::Wrench, Badge::Out, product},
    {"product_move", Glyph::Truck, Badge::None, product},
    {"product_add", Glyph::Box, Badge::Add, product},
    {"product_delete", Glyph::Box, Badge::Remove, product},
    {"product_return", Glyph::Box, Badge::Return, product},
    {"Property", Glyph::Building, Badge::None, property},
    {"property_buy", Glyph::Building, Badge::In, property},
    {"property_sell", Glyph::Building, Badge::Out, property},
    {"property_add", Glyph::Building, Badge::Add, property},
    {"property_delete", Glyph::Building, Badge::Remove, property},
    {"Reports", Glyph::Bars, Badge::None, report},
    {"balance", Glyph::Scales, Badge::None, report},
    {"payment_calendar", Glyph::Calendar, Badge::None, report},
    {"products_report", Glyph::Box, Badge::Report, report},
    {"accounts_report", Glyph::Card, Badge::Report, report},
    {"contragent_report", Glyph::Page, Badge::None, report},
    {"contragents_report", Glyph::People, Badge::Report, report},
    {"sales_report", Glyph::Tag, Badge::Report, report},
    {"expense_report", Glyph::Pie, Badge::None, report},
    {"employee_report", Glyph::Person, Badge::Report, report},
    {"dynamic", Glyph::LineChart, Badge::None, report},
    {"Organization", Glyph::Briefcase, Badge::None, company},
    {"contragent", Glyph::People, Badge::None, company},
    {"products", Glyph::Box, Badge::None, company},
    {"accounts", Glyph::Card, Badge::None, company},
    {"stocks", Glyph::Warehouse, Badge::None, company},
    {"employee", Glyph::Person, Badge::None, company},
    {"expenses", Glyph::Pie, Badge::None, company},
    {"Catalogs", Glyph::List, Badge::None, catalog},
    {"functions", Glyph::IdCard, Badge::None, catalog},
    {"account_type", Glyph::Folder, Badge::None, catalog},
    {"currencies", Glyph::Coins, Badge::None, catalog},
    {"units", Glyph::Ruler, Badge::None, catalog},
    {"delete_basis", Glyph::Trash, Badge::None, catalog},
};

// Outline in the section colour, filled with a light tint of it; one unit is one pixel at 16.
struct Ink
{
    QPainter &p;
    QColor color;

    void outline(const QPainterPath &path, bool filled = true) const
    {
        p.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(filled ? QBrush(color.lighter(185)) : QBrush(Qt::NoBrush));
        p.drawPath(path);
    }
    void solid(const QPainterPath &path) const
    {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(path);
    }
    void line(QPointF a, QPointF b, double width = 1.0) const
    {
        p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(a, b);
    }
};

QPainterPath rect(double x, double y, double w, double h, double r = 0)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

void person(const Ink &ink, double x, double y, double s)
{
    ink.outline(ellipse(x, y - 2.6 * s, 2.2 * s, 2.2 * s));
    QPainterPath body;
    body.moveTo(x - 4.2 * s, y + 4.5 * s);
    body.cubicTo(x - 4.2 * s, y - 0.5 * s, x + 4.2 * s, y - 0.5 * s, x + 4.2 * s, y + 4.5 * s);
    body.closeSubpath();
    ink.outline(body);
}

void drawGlyph(const Ink &ink, Glyph glyph)
{
    switch (glyph) {
    case Glyph::Coin:
        ink.outline(ellipse(8, 8, 6.5, 6.5));
        ink.outline(ellipse(8, 8, 4, 4), false);
        ink.line(QPointF(8, 5.5), QPointF(8, 10.5));
        break;
    case Glyph::People:
        person(ink, 10.5, 7.5, 0.85);
        person(ink, 5.5, 9, 1.0);
        break;
    case Glyph::Person:
        person(ink, 8, 8, 1.25);
        break;
    case Glyph::Pie: {
        ink.outline(ellipse(8, 8.5, 6.5, 6.5));
        QPainterPath slice;
        slice.moveTo(8.5, 7.5);
        slice.arcTo(QRectF(2, 1, 13, 13), 90, -90);
        slice.closeSubpath();
        ink.solid(slice);
        break;
    }
    case Glyph::Card:
        ink.outline(rect(1.5, 3.5, 13, 9, 1.5));
        ink.line(QPointF(1.5, 6.5), QPointF(14.5, 6.5), 1.5);
        ink.line(QPointF(4, 10), QPointF(7, 10));
        break;
    case Glyph::Book:
        ink.outline(rect(3.5, 1.5, 10, 13, 1));
        ink.line(QPointF(5.5, 1.5), QPointF(5.5, 14.5));
        for (double y : {5.0, 8.0, 11.0})
            ink.line(QPointF(7.5, y), QPointF(11.5, y));
        break;
    case Glyph::Box:
        ink.outline(polygon({QPointF(8, 1.5), QPointF(14.5, 4.5), QPointF(8, 7.5), QPointF(1.5, 4.5)}));
        ink.outline(polygon({QPointF(1.5, 4.5), QPointF(8, 7.5), QPointF(8, 14.5), QPointF(1.5, 11.5)}));
        ink.outline(polygon({QPointF(14.5, 4.5), QPointF(8, 7.5), QPointF(8, 14.5), QPointF(14.5, 11.5)}));
        break;
    case Glyph::Wrench:
        ink.line(QPointF(4, 12), QPointF(10, 6), 2.5);
        ink.outline(ellipse(11, 5, 3.5, 3.5));
        ink.line(QPointF(11, 5), QPointF(14, 2), 2.0);
        break;
    case Glyph::Truck:
        ink.outline(rect(0.5, 3.5, 9, 8));
        ink.outline(polygon({QPointF(9.5, 6.5), QPointF(13, 6.5), QPointF(15.5, 9), QPointF(15.5, 11.5),
                             QPointF(9.5, 11.5)}));
        ink.outline(ellipse(4, 12.5, 1.8, 1.8));
        ink.outline(ellipse(12, 12.5, 1.8, 1.8));
        break;
    case Glyph::Building:
        ink.outline(polygon({QPointF(1, 5.5), QPointF(8, 1.5), QPointF(15, 5.5)}));
        for (double x : {3.5, 7.0, 10.5})
            ink.outline(rect(x, 6.5, 2, 6));
        ink.outline(rect(1.5, 12.5, 13, 2));
        break;
    case Glyph::Bars:
        ink.outline(rect(2, 9, 3, 5.5));
        ink.outline(rect(6.5, 5, 3, 9.5));
        ink.outline(rect(11, 1.5, 3, 13));
        break;
    case Glyph::Scales:
        ink.line(QPointF(8, 2), QPointF(8, 13.5));
        ink.line(QPointF(2.5, 4), QPointF(13.5, 4));
        ink.line(QPointF(5, 14), QPointF(11, 14));
        ink.outline(polygon({QPointF(0.5, 9), QPointF(2.5, 4), QPointF(4.5, 9)}), false);
        ink.outline(polygon({QPointF(11.5, 9), QPointF(13.5, 4), QPointF(15.5, 9)}), false);
        ink.solid(rect(0.5, 8.5, 4, 1.5, 0.7));
        ink.solid(rect(11.5, 8.5, 4, 1.5, 0.7));
        break;
    case Glyph::Calendar:
        ink.outline(rect(1.5, 2.5, 13, 12, 1.5));
        ink.solid(rect(1.5, 2.5, 13, 3.5, 1));
        ink.line(QPointF(5, 1), QPointF(5, 3.5));
        ink.line(QPointF(11, 1), QPointF(11, 3.5));
        for (double y : {8.5, 11.5})
            for (double x : {4.5, 8.0, 11.5})
                ink.solid(rect(x - 0.9, y - 0.9, 1.8, 1.8));
        break;
    case Glyph::Page:
        ink.outline(polygon(
            {QPointF(3, 1.5), QPointF(10, 1.5), QPointF(13.5, 5), QPointF(13.5, 14.5), QPointF(3, 14.5)}));
        for (double y : {6.5, 9.0, 11.5})
            ink.line(QPointF(5.5, y), QPointF(11, y));
        break;
    case Glyph::Tag:
        ink.outline(polygon({QPointF(1.5, 7.5), QPointF(7.5, 1.5), QPointF(14.5, 1.5), QPointF(14.5, 8.5),
                             QPointF(8.5, 14.5)}));
        ink.solid(ellipse(11.3, 4.7, 1.4, 1.4));
        break;
    case Glyph::LineChart: {
        ink.line(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
        ink.line(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
        QPainterPath rise;
        rise.moveTo(3.5, 11.5);
        rise.lineTo(7, 7.5);
        rise.lineTo(9.5, 9.5);
        rise.lineTo(14, 3);
        ink.p.setBrush(Qt::NoBrush);
        ink.p.setPen(QPen(ink.color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        ink.p.drawPath(rise);
        break;
    }
    case Glyph::Briefcase:
        ink.outline(rect(1.5, 5, 13, 9.5, 1.5));
        ink.outline(rect(5.5, 2, 5, 3, 1), false);
        ink.line(QPointF(1.5, 9), QPointF(14.5, 9));
        break;
    case Glyph::Warehouse:
        ink.outline(polygon(
            {QPointF(1.5, 6), QPointF(8, 1.5), QPointF(14.5, 6), QPointF(14.5, 14.5), QPointF(1.5, 14.5)}));
        ink.outline(rect(4.5, 8.5, 7, 6));
        for (double y : {10.5, 12.5})
            ink.line(QPointF(4.5, y), QPointF(11.5, y));
        break;
    case Glyph::IdCard:
        ink.outline(rect(1, 3, 14, 10.5, 1.5));
        person(ink, 5, 8, 0.6);
        for (double y : {6.5, 9.0, 11.5})
            ink.line(QPointF(8.5, y), QPointF(12.5, y));
        break;
    case Glyph::Folder:
        ink.outline(polygon({QPointF(1.5, 3), QPointF(6, 3), QPointF(7.5, 4.5), QPointF(14.5, 4.5),
                             QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
        ink.line(QPointF(1.5, 6.5), QPointF(14.5, 6.5));
        break;
    case Glyph::Coins:
        for (double y : {12.0, 9.0, 6.0}) {
            ink.outline(rect(3, y - 1, 10, 3.5, 1.7));
        }
        ink.outline(ellipse(8, 4, 5, 1.8));
        break;
    case Glyph::Ruler:
        ink.outline(polygon({QPointF(0.5, 11), QPointF(11, 0.5), QPointF(15.5, 5), QPointF(5, 15.5)}));
        for (int i = 0; i < 4; ++i) {
            const QPointF base(3 + i * 2.5, 13.5 - i * 2.5);
            ink.line(base, base + QPointF(-1.6 + (i % 2) * 0.6, -1.6 + (i % 2) * 0.6));
        }
        break;
    case Glyph::Trash:
        ink.outline(polygon({QPointF(3, 4.5), QPointF(13, 4.5), QPointF(12, 14.5), QPointF(4, 14.5)}));
        ink.line(QPointF(1.5, 3.5), QPointF(14.5, 3.5), 1.5);
        ink.line(QPointF(6, 1.5), QPointF(10, 1.5));
        for (double x : {6.5, 9.5})
            ink.line(QPointF(x, 7), QPointF(x, 12));
        break;
    case Glyph::List:
        for (double y : {3.0, 8.0, 13.0}) {
            ink.solid(rect(1.5, y - 1.3, 2.6, 2.6, 0.6));
            ink.line(QPointF(6.5, y), QPointF(14.5, y), 1.6);
        }
        break;
    }
}

void drawBadge(QPainter &p, Badge badge)
{
    if (badge == Badge::None)
        return;
    static const QColor in("#1E8E3E"), out("#C5221F"), add("#1A73E8"), removed("#3C4043"), back("#E37400"),
        neutral("#7B1FA2");
    const QColor fill = badge == Badge::In       ? in
                        : badge == Badge::Out    ? out
                        : badge == Badge::Add    ? add
                        : badge == Badge::Remove ? removed
                        : badge == Badge::Return ? back
                                                 : neutral;
    const QPointF c(11.5, 11.5);
    p.setPen(QPen(Qt::white, 1.0));
    p.setBrush(fill);
    p.drawEllipse(c, 4.3, 4.3);
    p.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath mark;
    switch (badge) {
    case Badge::In: // arrow down, into
        mark.moveTo(c + QPointF(0, -2.3));
        mark.lineTo(c + QPointF(0, 2.2));
        mark.moveTo(c + QPointF(-2, 0.3));
        mark.lineTo(c + QPointF(0, 2.3));
        mark.lineTo(c + QPointF(2, 0.3));
        break;
    case Badge::Out: // arrow up, away
        mark.moveTo(c + QPointF(0, 2.3));
        mark.lineTo(c + QPointF(0, -2.2));
        mark.moveTo(c + QPointF(-2, -0.3));
        mark.lineTo(c + QPointF(0, -2.3));
        mark.lineTo(c + QPointF(2, -0.3));
        break;
    case Badge::Add:
        mark.moveTo(c + QPointF(-2.3, 0));
        mark.lineTo(c + QPointF(2.3, 0));
        mark.moveTo(c + QPointF(0, -2.3));
        mark.lineTo(c + QPointF(0, 2.3));
        break;
    case Badge::Remove:
        mark.moveTo(c + QPointF(-1.8, -1.8));
        mark.lineTo(c + QPointF(1.8, 1.8));
        mark.moveTo(c + QPointF(-1.8, 1.8));
        mark.lineTo(c + QPointF(1.8, -1.8));
        break;
    case Badge::Exchange:
        mark.moveTo(c + QPointF(-2.3, -1));
        mark.lineTo(c + QPointF(2.3, -1));
        mark.lineTo(c + QPointF(1, -2.2));
        mark.moveTo(c + QPointF(2.3, 1.2));
        mark.lineTo(c + QPointF(-2.3, 1.2));
        mark.lineTo(c + QPointF(-1, 2.4));
        break;
    case Badge::Return:
        mark.moveTo(c + QPointF(2, 2.2));
        mark.lineTo(c + QPointF(2, -0.5));
        mark.arcTo(QRectF(c.x() - 2, c.y() - 2.5, 4, 4), 0, 180);
        mark.lineTo(c + QPointF(-2, 1));
        mark.moveTo(c + QPointF(-3.2, -0.2));
        mark.lineTo(c + QPointF(-2, 1.2));
        mark.lineTo(c + QPointF(-0.8, -0.2));
        break;
    case Badge::Report:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - 2.3, c.y() + 0.2, 1.2, 2));
        p.drawRect(QRectF(c.x() - 0.6, c.y() - 1.2, 1.2, 3.4));
        p.drawRect(QRectF(c.x() + 1.1, c.y() - 2.4, 1.2, 4.6));
        return;
    case Badge::None:
        return;
    }
    p.drawPath(mark);
}

void drawSection(QPainter &p, const Section &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2); // the 16-unit grid onto 32 pixels
    if (s.badge != Badge::None) {
        // the pictogram gives the lower right corner to its badge
        p.save();
        p.scale(0.8, 0.8);
        drawGlyph(Ink{p, s.color}, s.glyph);
        p.restore();
    } else {
        drawGlyph(Ink{p, s.color}, s.glyph);
    }
    drawBadge(p, s.badge);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(root + "/flags");
    QDir().mkpath(root + "/sections");
    for (const Flag &flag : flags) {
        QImage image(W, H, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        flag.draw(p);
        p.setPen(QPen(QColor(0, 0, 0, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, W - 1, H - 1));
        p.end();
        image.save(root + "/flags/" + flag.file);
    }
    for (const Section &section : sections) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        drawSection(p, section);
        p.end();
        image.save(root + "/sections/" + section.file + ".png");
    }
    return 0;
}
