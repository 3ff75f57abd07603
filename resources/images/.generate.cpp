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
    p.fillRect(QRectF(r.center().x() - r.height() / 10, r.top(), r.height() / 5, r.height()), QColor("#C8102E"));
    p.fillRect(QRectF(r.left(), r.center().y() - r.height() / 10, r.width(), r.height() / 5), QColor("#C8102E"));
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
    {"rub_flag.png", [](QPainter &p) { hStripes(p, {Qt::white, QColor("#0039A6"), QColor("#D52B1E")}); }},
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

struct Section
{
    const char *file;
    const char *label;
    QColor color;
};

const QColor money("#2E8B57"), product("#D9822B"), property("#7B5EA7"), report("#2F6DB5"),
    company("#1F8A8A"), catalog("#6B7280");

const QList<Section> sections = {
    {"Money", "$", money},
    {"money_from_contragent", "+C", money},
    {"money_to_contragent", "-C", money},
    {"money_to_expend", "-S", money},
    {"money_from_employee", "+E", money},
    {"money_to_employee", "-E", money},
    {"inner_transaction", "\u21C4", money},
    {"money_add", "+$", money},
    {"journal", "J", QColor("#4B5563")},
    {"Products", "P", product},
    {"product_buy", "+P", product},
    {"product_sell", "-P", product},
    {"service_sell", "-I", product},
    {"product_move", "\u2192", product},
    {"product_add", "+", product},
    {"product_delete", "\u2212", product},
    {"product_return", "\u21A9", product},
    {"Property", "A", property},
    {"property_buy", "+A", property},
    {"property_sell", "-A", property},
    {"property_add", "+", property},
    {"property_delete", "\u2212", property},
    {"Reports", "R", report},
    {"balance", "B", report},
    {"payment_calendar", "PC", report},
    {"products_report", "St", report},
    {"accounts_report", "Ac", report},
    {"contragent_report", "C", report},
    {"contragents_report", "Cs", report},
    {"sales_report", "S", report},
    {"expense_report", "Sp", report},
    {"employee_report", "E", report},
    {"dynamic", "\u2197", report},
    {"Organization", "O", company},
    {"contragent", "C", company},
    {"products", "P", company},
    {"accounts", "Ac", company},
    {"stocks", "W", company},
    {"employee", "E", company},
    {"expenses", "Sp", company},
    {"Catalogs", "K", catalog},
    {"functions", "F", catalog},
    {"account_type", "AT", catalog},
    {"currencies", "\u00A4", catalog},
    {"units", "U", catalog},
    {"delete_basis", "D", catalog},
};

void drawSection(QPainter &p, const Section &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.fillPath(box, s.color);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(QString::fromUtf8(s.label).size() > 1 ? 13 : 18);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1, 30, 30), Qt::AlignCenter, QString::fromUtf8(s.label));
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
