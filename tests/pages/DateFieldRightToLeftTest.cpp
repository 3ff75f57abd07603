#include <DateField.h>
#include <WithLocale.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The columns of a text field where its selection is drawn, first and last; {-1, -1} for none.
std::pair<int, int> drawnSelection(QLineEdit &text)
{
    const QImage image = text.grab().toImage();
    const QColor highlight = text.palette().color(QPalette::Highlight);
    std::pair<int, int> columns{-1, -1};
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) != highlight)
                continue;
            columns = {columns.first < 0 ? x : columns.first, x};
            break;
        }
    }
    return columns;
}

int middle(std::pair<int, int> columns)
{
    return (columns.first + columns.second) / 2;
}

// A focused date field in a right-to-left window, in a locale's short format, holding 15 December
// 2026 14:30; the window turns right to left before the field is made or after its format is set.
class RightToLeftField
{
public:
    RightToLeftField(const QLocale &locale, bool withTime, bool turnedAfter) : m_locale(locale)
    {
        if (!turnedAfter)
            window.setLayoutDirection(Qt::RightToLeft);
        field = new DateField(&window);
        field->setDisplayFormat(withTime ? locale.dateTimeFormat(QLocale::ShortFormat)
                                         : locale.dateFormat(QLocale::ShortFormat));
        field->setDateTime(QDateTime(QDate(2026, 12, 15), QTime(14, 30)));
        if (turnedAfter)
            window.setLayoutDirection(Qt::RightToLeft);
        field->setGeometry(0, 0, 300, 30);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus(Qt::TabFocusReason);
    }

    QLineEdit &text() const { return *field->findChild<QLineEdit *>(); }

    // Where each section is drawn: its text selected in the text field.
    QList<int> sectionMiddles()
    {
        QList<int> middles;
        for (int i = 0; i < field->sectionCount(); ++i) {
            field->setCurrentSectionIndex(i);
            middles.append(middle(drawnSelection(text())));
        }
        return middles;
    }

    const WithLocale m_locale;
    QWidget window;
    DateField *field = nullptr;
};

// The section drawn nearest to `from` on a side, or `from` where none is.
int drawnBeside(const QList<int> &middles, int from, bool right)
{
    int nearest = from;
    for (int i = 0; i < int(middles.size()); ++i) {
        const int distance = (middles.at(i) - middles.at(from)) * (right ? 1 : -1);
        if (distance > 0 && (nearest == from || distance < std::abs(middles.at(nearest) - middles.at(from))))
            nearest = i;
    }
    return nearest;
}

} // namespace

// In a right-to-left field the date reads as the locale writes it, and Left and Right move the
// selection the way the arrow points, to the section drawn next on that side (Arabic's marks make
// its paragraph right to left: the time shows left of the date). Home and End stay the first and
// the last section of the text.
TEST(DateFieldRightToLeft, ArrowsMoveToTheSectionDrawnOnTheirSide)
{
    for (const char *name : {"he_IL", "ar_EG", "fa_IR"}) {
        for (const bool withTime : {false, true}) {
            for (const bool turnedAfter : {false, true}) {
                const QLocale locale(QString::fromLatin1(name));
                RightToLeftField shown(locale, withTime, turnedAfter);
                const std::string trace = std::string(name) + (withTime ? " date and time" : " date") +
                                          (turnedAfter ? ", turned after" : ", turned before");
                const QDateTime moment = shown.field->dateTime();
                const QString format = withTime ? locale.dateTimeFormat(QLocale::ShortFormat)
                                                : locale.dateFormat(QLocale::ShortFormat);
                EXPECT_EQ(shown.text().text(), locale.toString(moment, format)) << trace;
                const QList<int> middles = shown.sectionMiddles();
                for (int from = 0; from < int(middles.size()); ++from) {
                    for (const bool right : {false, true}) {
                        shown.field->setCurrentSectionIndex(from);
                        QTest::keyClick(shown.field, right ? Qt::Key_Right : Qt::Key_Left);
                        EXPECT_EQ(middle(drawnSelection(shown.text())),
                                  middles.at(drawnBeside(middles, from, right)))
                            << trace << (right ? ": Right" : ": Left") << " from section " << from;
                    }
                }
                QTest::keyClick(shown.field, Qt::Key_End);
                EXPECT_EQ(middle(drawnSelection(shown.text())), middles.constLast()) << trace << ": End";
                QTest::keyClick(shown.field, Qt::Key_Home);
                EXPECT_EQ(middle(drawnSelection(shown.text())), middles.constFirst()) << trace << ": Home";
                EXPECT_EQ(shown.field->dateTime(), moment) << trace;
            }
        }
    }
}
