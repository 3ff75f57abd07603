#include <ReportRowStyle.h>
#include <ScriptNames.h>
#include <TextFont.h>
#include <WidestTexts.h>

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

QFont rowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    return font;
}

// Each text shaped in the font it is drawn in.
int shapedWidest(const QFont &font, const QStringList &texts)
{
    qreal widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, QFontMetricsF(TextFont::forText(font, text)).horizontalAdvance(text));
    return static_cast<int>(std::ceil(widest));
}

int widestOf(const QFont &font, const QStringList &texts)
{
    WidestTexts widest(font);
    for (const QString &text : texts)
        widest.add(text);
    return widest.width();
}

// A column of a report of one line a payment: thousands of texts, the widest anywhere among them.
QStringList payments(const QString &widest, qsizetype at)
{
    QStringList texts;
    for (int n = 0; n < 5000; ++n)
        texts.append(QStringLiteral("Payment %1 for %2")
                         .arg(n)
                         .arg(n % 2 ? QStringLiteral("rent") : QStringLiteral("fuel")));
    texts.insert(at, widest);
    return texts;
}

} // namespace

// Only a few texts are shaped, yet the widest is found wherever it stands, whatever makes it the
// widest: more characters, wider ones, another script, characters beyond the first plane.
TEST(WidestTexts, FindsTheWidestOfManyTexts)
{
    const QFont font = rowFont();
    const struct
    {
        const char *name;
        QString widest;
        qsizetype at;
    } cases[] = {
        {"longest last", QStringLiteral("Payment 123456 for the whole of the year's warehouse rent"), 5000},
        {"longest first", QStringLiteral("Payment 123456 for the whole of the year's warehouse rent"), 0},
        {"few wide letters", QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), 2500},
        {"Cyrillic", QStringLiteral("Платёж за аренду склада и офиса"), 1234},
        {"Arabic", QStringLiteral("دفعة إيجار المستودع والمكتب الرئيسي"), 4321},
        {"beyond the first plane", QStringLiteral("Payment for rent 😀😀😀😀😀😀😀😀😀"), 17},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList texts = payments(c.widest, c.at);
        EXPECT_EQ(widestOf(font, texts), shapedWidest(font, texts));
    }
}

// A text of many narrow characters loses to fewer wide ones; the narrow one is never taken for
// the widest for its length alone.
TEST(WidestTexts, WideCharactersOutweighManyNarrowOnes)
{
    const QFont font = rowFont();
    QStringList texts;
    for (int n = 0; n < 100; ++n)
        texts.append(QString(40 + n % 5, QLatin1Char('i')));
    texts.append(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
    EXPECT_EQ(widestOf(font, texts), shapedWidest(font, texts));
}

// More texts than are kept come within a hair of each other: the answer is never narrower than
// the widest, and wide by at most what kerning takes from a kept text.
TEST(WidestTexts, ManyNearlyAsWideTextsAreNeverCut)
{
    const QFont font = rowFont();
    QStringList texts;
    for (int n = 0; n < 1000; ++n)
        texts.append(QStringLiteral("AVAVAV To %1 Wa").arg(10000 + n) +
                     (n % 7 ? QString() : QStringLiteral("x")));
    const int exact = shapedWidest(font, texts);
    const int found = widestOf(font, texts);
    EXPECT_GE(found, exact);
    EXPECT_LE(found, exact + 8);
}

// On a bold oblique line a name in a script the slanted face lacks (Arabic) is drawn upright,
// wider than it would be slanted: it is ranked and shaped upright, wherever it stands among texts
// that keep the slant, and so is a name whose letters the face lacks come after some it has.
TEST(WidestTexts, ATextStandingUprightIsMeasuredUpright)
{
    const QFont font = ReportRowStyle::emphasis();
    for (const ScriptNames::Name &name : ScriptNames::all()) {
        for (const QString &text : {name.text, QStringLiteral("Fee ") + name.text}) {
            SCOPED_TRACE(text.toStdString());
            QStringList texts;
            for (int n = 0; n < 2000; ++n)
                texts.append(QStringLiteral("Fee %1").arg(n));
            for (const qsizetype at : {qsizetype(0), qsizetype(1000), texts.size()}) {
                QStringList placed = texts;
                placed.insert(at, text);
                EXPECT_EQ(widestOf(font, placed), shapedWidest(font, placed)) << at;
            }
        }
    }
}

TEST(WidestTexts, NoTextsAreNoWidth)
{
    EXPECT_EQ(WidestTexts(rowFont()).width(), 0);
    EXPECT_EQ(widestOf(rowFont(), {QString()}), 0);
}
