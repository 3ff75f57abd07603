#include <DateField.h>
#include <WithLocale.h>
#include <WithTzVariable.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A date field in a shown, active window, beside another field to leave it for.
class ShownField
{
public:
    ShownField(const QString &format, const QDateTime &moment)
    {
        field = new DateField(&window);
        after = new QLineEdit(&window);
        field->setDisplayFormat(format);
        field->setDateTime(moment);
        field->setGeometry(0, 0, 260, 26);
        after->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QLineEdit *text() const { return field->findChild<QLineEdit *>(); }

    QWidget window;
    DateField *field = nullptr;
    QLineEdit *after = nullptr;
};

// The warnings Qt writes while it lives.
class Warnings
{
public:
    Warnings() : m_previous(qInstallMessageHandler(&Warnings::keep)) { kept().clear(); }
    ~Warnings() { qInstallMessageHandler(m_previous); }
    Warnings(const Warnings &) = delete;
    Warnings &operator=(const Warnings &) = delete;

    static QStringList &kept()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && QByteArray(context.category) == "default")
            kept().append(message);
    }

    QtMessageHandler m_previous;
};

} // namespace

// In the hour Santiago's clocks repeat (4 April 2026, 23:00 to 24:00 twice), a click anywhere in the
// field leaves the instant it holds, either time, and its text. Today a click reads the text anew
// and moves the instant by an hour, from either 23:30 to the other.
TEST(DateFieldOwnText, AClickInTheRepeatedHourNeverMovesTheInstant)
{
    const WithTzVariable santiago("America/Santiago");
    const WithLocale inLocale(QLocale(QLocale::Spanish, QLocale::Chile));
    // Either reading of 23:30 may come first; the other is an hour away.
    const QDateTime one(QDate(2026, 4, 4), QTime(23, 30));
    const QDateTime other = one.addSecs(one.addSecs(3600).time() == one.time() ? 3600 : -3600);
    ASSERT_EQ(other.time(), QTime(23, 30)) << "the hour is not repeated in this zone's data";
    for (const QDateTime &moment : {one, other}) {
        ShownField shown(QStringLiteral("dd-MM-yyyy H:mm"), moment);
        const QString text = shown.text()->text();
        ASSERT_EQ(text, QStringLiteral("04-04-2026 23:30"));
        constexpr int clicks = 16;
        for (int i = 0; i < clicks; ++i) {
            const QPoint at(shown.text()->width() * (2 * i + 1) / (2 * clicks), shown.text()->height() / 2);
            QTest::mouseClick(shown.text(), Qt::LeftButton, {}, at);
            EXPECT_EQ(shown.field->dateTime().toMSecsSinceEpoch(), moment.toMSecsSinceEpoch())
                << "offset " << moment.offsetFromUtc() << ", click " << i;
            EXPECT_EQ(shown.text()->text(), text) << "click " << i;
        }
        QTest::keyClick(shown.field, Qt::Key_Tab);
        EXPECT_EQ(shown.field->dateTime().toMSecsSinceEpoch(), moment.toMSecsSinceEpoch())
            << "offset " << moment.offsetFromUtc() << ", left";
    }
}

// Made in every locale, with a digit typed and each section chosen in code while the typed text
// shows, the field writes no warning ("QLineEdit::setSelection: Invalid start position" where a
// section is placed by a text other than the one shown).
TEST(DateFieldOwnText, EveryLocalesFieldChoosesItsSectionsInTheTextShown)
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 500);
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    QStringList warned;
    for (const QLocale &locale : locales) {
        const WithLocale inLocale(locale);
        const Warnings warnings;
        auto field = std::make_unique<DateField>(&window);
        field->setDateTime(QDateTime(QDate(2026, 12, 15), QTime(14, 30)));
        field->resize(300, 26);
        field->show();
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field.get(), QStringLiteral("1"));
        for (int i = field->sectionCount() - 1; i >= 0; --i)
            field->setCurrentSectionIndex(i);
        if (!Warnings::kept().isEmpty())
            warned.append(locale.name() + QLatin1String(": ") + Warnings::kept().constFirst());
    }
    EXPECT_TRUE(warned.isEmpty()) << warned.size() << " locales warned, among them:\n"
                                  << warned.mid(0, 10).join(QLatin1Char('\n')).toStdString();
}

// The calendar opens from the keyboard (F4) and from a click on the arrow; a day chosen there is
// the date, the time of day kept without the seconds the field does not show, and the pop-up
// closes with the field focused again. Escape closes it with nothing picked.
TEST(DateFieldOwnText, TheCalendarPicksADayKeepingTheTime)
{
    ShownField shown(QStringLiteral("dd.MM.yyyy HH:mm"), QDateTime(QDate(2026, 3, 10), QTime(10, 30, 12)));
    shown.field->setCalendarPopup(true);
    shown.field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(shown.field, Qt::Key_F4);
    QWidget *popup = shown.field->calendarWidget()->window();
    ASSERT_TRUE(popup->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(shown.field->dateTime(), QDateTime(QDate(2026, 3, 10), QTime(10, 30, 12)));

    const QRect field = shown.field->rect();
    QTest::mouseClick(shown.field, Qt::LeftButton, {}, QPoint(field.right() - 4, field.center().y()));
    ASSERT_TRUE(popup->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(shown.field->dateTime(), QDateTime(QDate(2026, 3, 11), QTime(10, 30)));
    EXPECT_EQ(shown.text()->text(), QStringLiteral("11.03.2026 10:30"));
    EXPECT_TRUE(shown.field->hasFocus());
}
