#include "TableExport.h"
#include "DialogFilePanel.h"
#include "FileSizeLimit.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedFilePanel.h"
#include "SmallFileSystem.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// How long the file dialog may take to answer before a test is taken as stuck: it lists the folder
// on a thread of its own, which a busy machine may hold for long; this ends a fault, never a slow run.
constexpr int stuckMilliseconds = 60000;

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

TEST(TableExport, XlsIsAppendedOnlyToANameThatDoesNotEndWithIt)
{
    const struct
    {
        const char *chosen;
        const char *written;
    } cases[] = {
        {"report", "report.xls"},           {"report.xls", "report.xls"},
        {"report.XLS", "report.XLS"},       {"report.xLs", "report.xLs"},
        {"report.xlsx", "report.xlsx.xls"}, {"report.xls.txt", "report.xls.txt.xls"},
        {"reportxls", "reportxls.xls"},
    };
    for (const auto &c : cases) {
        const QString folder = TestEnvironment::freshFolder();
        ScriptedFilePanel panel;
        panel.enqueueAnswer({folder + QLatin1Char('/') + QLatin1String(c.chosen)});
        EXPECT_TRUE(TableExport::save(QStringLiteral("<table></table>"))) << c.chosen;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QLatin1String(c.written)}) << c.chosen;
    }
}

// Types the location into the save dialog's name field and presses Return there once the dialog
// has taken in every key (the field shows the location, its button takes it), then waits for the
// dialog to close. A busy machine only makes the dialog slower: the verdict is on what it does.
void typeIntoNameField(QFileDialog &dialog, const QString &location)
{
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    ASSERT_TRUE(name && buttons);
    const QPushButton *save = buttons->button(QDialogButtonBox::Save);
    ASSERT_TRUE(save);
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    name->setFocus();
    QTest::keyClicks(name, location);
    const auto state = [&] {
        return QStringLiteral("the field shows \"%1\", the button is %2")
            .arg(name->text(), save->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"))
            .toStdString();
    };
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return name->text() == location && save->isEnabled(); }, stuckMilliseconds))
        << state();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, stuckMilliseconds)) << state();
}

// Exports through the real save dialog, the location typed into its name field; `arrange` is
// given the dialog first.
bool exportTypedInTheDialog(const QString &location, const std::function<void(QFileDialog &)> &arrange = {})
{
    DialogFilePanel dialogs;
    FilePanel::install(&dialogs);
    QTimer::singleShot(0, [&location, &arrange] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        if (arrange)
            arrange(*dialog);
        typeIntoNameField(*dialog, location);
        if (dialog->isVisible())
            dialog->reject();
    });
    const bool saved = TableExport::save(QStringLiteral("<table></table>"));
    FilePanel::install(nullptr);
    return saved;
}

// The save dialog adds no extension of its own: a name typed with ".xls" there is the file written.
TEST(TableExport, ANameTypedWithXlsInTheSaveDialogIsWrittenAsTyped)
{
    const QString folder = TestEnvironment::freshFolder();
    EXPECT_TRUE(exportTypedInTheDialog(folder + QStringLiteral("/sales.xls")));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("sales.xls")});
}

// Once it has accepted, the dialog's selection follows its folder listing, which a busy machine may
// still be loading: the name field empties and the selection is the folder listed. What the dialog
// named as it accepted is the file written.
TEST(TableExport, TheSaveDialogHandsBackTheNameItAcceptedWhateverItListsAfter)
{
    const QString folder = TestEnvironment::freshFolder();
    EXPECT_TRUE(exportTypedInTheDialog(folder + QStringLiteral("/sales.xls"), [](QFileDialog &dialog) {
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        QObject::connect(&dialog, &QFileDialog::fileSelected, name, &QLineEdit::clear);
    }));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sales.xls")});
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral(".xls")));
}

// A location naming a folder is refused in words: nothing is written in it, beside it or over it.
TEST(TableExport, ALocationThatIsAFolderIsRefusedInWords)
{
    const struct
    {
        const char *chosen;
        const char *folderMade; // inside the test's folder
    } cases[] = {
        {"sales", "sales"},         {"sales/", "sales"},   {"sales", "sales.xls"},
        {"sales.xls", "sales.xls"}, {"missing/", nullptr}, {"", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        const QString parent = TestEnvironment::freshFolder();
        if (c.folderMade) {
            ASSERT_TRUE(QDir(parent).mkdir(QLatin1String(c.folderMade)));
        }
        const QStringList before =
            QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        ScriptedFilePanel panel;
        ScriptedAlertPresenter alerts;
        panel.enqueueAnswer({parent + QLatin1Char('/') + QLatin1String(c.chosen)});
        EXPECT_FALSE(TableExport::save(QStringLiteral("<table></table>")));
        EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        if (c.folderMade) {
            EXPECT_TRUE(QDir(parent + QLatin1Char('/') + QLatin1String(c.folderMade)).isEmpty());
            EXPECT_FALSE(QFileInfo::exists(parent + QStringLiteral(".xls")));
        }
        ASSERT_EQ(alerts.shown().size(), 1);
        EXPECT_EQ(alerts.shown()[0].request.messageText, QStringLiteral("Can't export the table"));
        EXPECT_TRUE(alerts.shown()[0].request.informativeText.endsWith(
            QStringLiteral("This is a folder. Choose a name for the file to export.")))
            << alerts.shown()[0].request.informativeText.toStdString();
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

const QByteArray olderExport = QByteArrayLiteral("the user's older, complete export");

QString tableOf(int rowCount)
{
    QList<QStringList> rows;
    for (int row = 0; row < rowCount; ++row)
        rows.append({QStringLiteral("Product %1").arg(row), QStringLiteral("1 234.50")});
    return TableExport::html({QStringLiteral("Name"), QStringLiteral("Sum")}, rows);
}

// A small export is written at once, a large one in many writes. Both are more than the room the
// tests below leave: 1 KB under the file-size limit, nothing on the full disk.
const struct
{
    const char *table;
    int rowCount;
} exportSizes[] = {{"small", 30}, {"large", 20000}};

// Exports the table over an older file in `folder`, where it cannot be written whole: the export
// refuses, keeps the older file, leaves no file beside it and says why, naming the older file
// whether the name was typed with its ".xls" or without.
void expectExportRefused(const QString &folder, const QString &table, const QString &reason)
{
    const QString written = folder + QStringLiteral("/report.xls");
    for (const QString &typed : {QStringLiteral("report"), QStringLiteral("report.xls")}) {
        SCOPED_TRACE(typed.toStdString());
        ScriptedFilePanel panel;
        ScriptedAlertPresenter alerts;
        panel.enqueueAnswer({folder + QLatin1Char('/') + typed});
        EXPECT_FALSE(TableExport::save(table));
        EXPECT_EQ(TestFiles::read(written), olderExport);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("report.xls")});
        ASSERT_EQ(alerts.shown().size(), 1);
        EXPECT_EQ(alerts.shown()[0].request.messageText, QStringLiteral("Can't export the table"));
        EXPECT_EQ(alerts.shown()[0].request.informativeText, written + QStringLiteral(": ") + reason);
    }
}

} // namespace

TEST(TableExport, AnExportBeyondTheFileSizeLimitKeepsTheOlderFile)
{
    ASSERT_LT(TableExport::encode(tableOf(exportSizes[0].rowCount)).size(), 16 * 1024)
        << "the small export fits in a file's buffer, so its bytes leave at the last flush";
    for (const auto &size : exportSizes) {
        SCOPED_TRACE(size.table);
        const QString folder = TestEnvironment::freshFolder();
        ASSERT_TRUE(TestFiles::write(folder + QStringLiteral("/report.xls"), olderExport));
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.isSet());
        expectExportRefused(folder, tableOf(size.rowCount), QStringLiteral("The file is too large"));
    }
}

// Runs in a process of its own with a small file system mounted over the folder it is given.
TEST(TableExportChild, ExportsOntoAFullDisk)
{
    const QString disk = SmallFileSystem::childFolder();
    if (disk.isEmpty())
        GTEST_SKIP() << "run by TableExport.AnExportOntoAFullDiskKeepsTheOlderFile";
    for (const auto &size : exportSizes)
        ASSERT_TRUE(TestFiles::write(disk + QLatin1Char('/') + QLatin1String(size.table) +
                                         QStringLiteral("/report.xls"),
                                     olderExport));
    ASSERT_TRUE(SmallFileSystem::fillUp(disk));
    for (const auto &size : exportSizes) {
        SCOPED_TRACE(size.table);
        expectExportRefused(disk + QLatin1Char('/') + QLatin1String(size.table), tableOf(size.rowCount),
                            QStringLiteral("The disk is full"));
    }
}

TEST(TableExport, AnExportOntoAFullDiskKeepsTheOlderFile)
{
    if (!SmallFileSystem::isAvailable())
        GTEST_SKIP() << "no file system of its own for an unprivileged user";
    EXPECT_TRUE(SmallFileSystem::runInChild(TestEnvironment::freshFolder(),
                                            QStringLiteral("TableExportChild.ExportsOntoAFullDisk")));
}
