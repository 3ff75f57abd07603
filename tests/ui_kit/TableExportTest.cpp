#include "TableExport.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedFilePanel.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

QByteArray utf16le(const char *ascii)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const char *c = ascii; *c; ++c) {
        bytes.append(*c);
        bytes.append('\0');
    }
    return bytes;
}

TEST(TableExport, BuildsOneLineOfMarkup)
{
    const QString text = TableExport::html(
        {QStringLiteral("Name"), QStringLiteral("Sum")},
        {{QStringLiteral("Tea"), QStringLiteral("1 234.50")}, {QStringLiteral("Cups"), QString()}});
    EXPECT_EQ(text,
              QStringLiteral("<table><tr><td>Name</td><td>Sum</td></tr><tr><td>Tea</td><td>1 234.50</td></tr>"
                             "<tr><td>Cups</td><td></td></tr></table>"));
}

TEST(TableExport, NoRowsGiveTheHeaderAlone)
{
    EXPECT_EQ(TableExport::html({QStringLiteral("Name")}, {}),
              QStringLiteral("<table><tr><td>Name</td></tr></table>"));
}

TEST(TableExport, EscapesMarkupCharacters)
{
    EXPECT_EQ(TableExport::html({QStringLiteral("A&B")}, {{QStringLiteral("<b>1 > 0</b>")}}),
              QStringLiteral(
                  "<table><tr><td>A&amp;B</td></tr><tr><td>&lt;b&gt;1 &gt; 0&lt;/b&gt;</td></tr></table>"));
}

TEST(TableExport, EncodesUtf16LittleEndianWithByteOrderMark)
{
    EXPECT_EQ(TableExport::encode(QStringLiteral("<td>")), utf16le("<td>"));
    EXPECT_EQ(TableExport::encode(QString(QChar(0x0416))), QByteArray("\xFF\xFE\x16\x04", 4));
}

TEST(TableExport, HiddenColumnTitlesAreWrittenToo)
{
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Code"), QStringLiteral("Hidden")});
    EXPECT_EQ(TableExport::columnTitles(model),
              (QStringList{QStringLiteral("Name"), QStringLiteral("Code"), QStringLiteral("Hidden")}));
}

TEST(TableExport, SavesWithXlsAppendedAndReplacesAnExistingFile)
{
    const QString folder = TestEnvironment::freshFolder();
    const QString chosen = folder + QStringLiteral("/report");
    QFile existing(chosen + QStringLiteral(".xls"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();

    ScriptedFilePanel panel;
    panel.enqueueAnswer({chosen});
    EXPECT_TRUE(TableExport::save(QStringLiteral("<table></table>")));

    ASSERT_EQ(panel.savePanels().size(), 1);
    EXPECT_EQ(panel.savePanels()[0].title, QStringLiteral("Export table to .xls"));
    EXPECT_EQ(panel.savePanels()[0].nameFieldLabel, QStringLiteral("Name"));
    EXPECT_EQ(panel.savePanels()[0].prompt, QStringLiteral("Export"));
    EXPECT_EQ(TestFiles::read(chosen + QStringLiteral(".xls")), utf16le("<table></table>"));
    EXPECT_FALSE(QFileInfo::exists(chosen));
}

TEST(TableExport, XlsIsAppendedToWhateverNameIsChosen)
{
    const struct
    {
        const char *chosen;
        const char *written;
    } cases[] = {
        {"report", "report.xls"},
        {"report.xls", "report.xls.xls"},
        {"report.XLS", "report.XLS.xls"},
        {"report.xlsx", "report.xlsx.xls"},
        {"report.xls.txt", "report.xls.txt.xls"},
    };
    for (const auto &c : cases) {
        const QString folder = TestEnvironment::freshFolder();
        ScriptedFilePanel panel;
        panel.enqueueAnswer({folder + QLatin1Char('/') + QLatin1String(c.chosen)});
        EXPECT_TRUE(TableExport::save(QStringLiteral("<table></table>"))) << c.chosen;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QLatin1String(c.written)}) << c.chosen;
    }
}

TEST(TableExport, CancelledPanelWritesNothing)
{
    const QString folder = TestEnvironment::freshFolder();
    ScriptedFilePanel panel;
    panel.enqueueCancel();
    EXPECT_FALSE(TableExport::save(QStringLiteral("<table></table>")));
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST(TableExport, FailedWriteShowsAnAlert)
{
    ScriptedFilePanel panel;
    ScriptedAlertPresenter alerts;
    panel.enqueueAnswer({TestEnvironment::freshFolder() + QStringLiteral("/missing/folder/report")});
    EXPECT_FALSE(TableExport::save(QStringLiteral("<table></table>")));
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown()[0].request.messageText, QStringLiteral("Can't export the table"));
}

} // namespace
