#include <ChildProgress.h>
#include <TestEnvironment.h>
#include <TestFiles.h>
#include <TextFont.h>
#include <Type1Face.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Set in the process started without a single face.
const char *const facelessChildVariable = "TARVIK_TEXT_FONT_FACELESS_CHILD";

} // namespace

// A face with none of the tables an OpenType face carries (a Type 1 face, as ghostscript's
// Helvetica is) draws the letters it has: a name in them keeps the slant, a name it lacks a
// letter of stands upright.
TEST(TextFont, ATypeOneFaceDrawsItsOwnLettersOnly)
{
    const QString family = QStringLiteral("Tarvik Type One");
    const int added =
        QFontDatabase::addApplicationFontFromData(Type1Face::withLetters(family, QString::fromUtf8("èéûЖ")));
    ASSERT_NE(added, -1);
    ASSERT_EQ(QFontDatabase::applicationFontFamilies(added), QStringList{family});
    QFont slanted(family, 12, QFont::Bold, true);
    // The face's own glyphs only: the installed faces would draw what it lacks.
    slanted.setStyleStrategy(QFont::NoFontMerging);
    const QFont upright = TextFont::upright(slanted);
    const struct
    {
        const char *text;
        bool drawn;
    } cases[] = {{"Crème brûlée", true}, {"Ж", true}, {"Жук", false}, {"Ελλάς", false}};
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TextFont::drawsEvery(upright, text), c.drawn) << c.text;
        EXPECT_EQ(TextFont::standsUpright(slanted, text), !c.drawn) << c.text;
    }
    QFontDatabase::removeApplicationFont(added);
}

// Run by the next test in a process that has no face at all, where Qt draws with its box font.
TEST(TextFontChild, TheBoxFontDrawsNoLetter)
{
    if (!qEnvironmentVariableIsSet(facelessChildVariable))
        GTEST_SKIP() << "run by TextFont.TheBoxFontDrawsNoLetter";
    const QFont font(QStringLiteral("Liberation Sans"), 12);
    for (const char *text : {"é", "Ж", "ش"})
        EXPECT_FALSE(TextFont::drawsEvery(font, QString::fromUtf8(text))) << text;
}

// Qt's box font claims every character and draws each as an empty box: where it stands in, no
// letter counts as drawn.
TEST(TextFont, TheBoxFontDrawsNoLetter)
{
    const QString folder = TestEnvironment::freshFolder();
    const QString configuration = folder + QStringLiteral("/fonts.conf");
    ASSERT_TRUE(TestFiles::write(configuration, "<?xml version=\"1.0\"?>\n<fontconfig><dir>" +
                                                    folder.toUtf8() + "/none</dir><cachedir>" +
                                                    folder.toUtf8() + "/cache</cachedir></fontconfig>\n"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), configuration);
    environment.insert(QString::fromLatin1(facelessChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TextFontChild.TheBoxFontDrawsNoLetter")});
    ASSERT_TRUE(ChildProgress::waitForFinished(child));
    const QByteArray output = child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}
