#include <IntegrityWaitNotice.h>

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

// While a write waits for the verdict the status line and the pointer say so; afterwards both
// are as they were, unless the status line was given something to say meanwhile.
TEST(IntegrityWaitNotice, SaysTheWaitAndPutsBackWhatItCovered)
{
    struct Case
    {
        const char *name;
        std::function<void(QLabel &)> meanwhile;
        QString after;
    };
    const QString before = QStringLiteral("All currencies are up to date");
    const Case cases[] = {
        {"nothing said meanwhile", [](QLabel &) {}, before},
        {"the verdict said meanwhile",
         [](QLabel &status) { status.setText(QStringLiteral("The project file is damaged")); },
         QStringLiteral("The project file is damaged")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLabel status(before);
        IntegrityWaitNotice notice([&status] { return status.text(); },
                                   [&status](const QString &text) { status.setText(text); });
        notice.show(true);
        EXPECT_EQ(status.text(), QStringLiteral("Checking the project file…"));
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        c.meanwhile(status);
        notice.show(false);
        EXPECT_EQ(status.text(), c.after);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}
