#include "BaseView.h"
#include "ScriptedPrintRunner.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(BaseView, NewPageIsUnplacedAndUnnamed)
{
    BaseView page;
    EXPECT_EQ(page.index(), -1);
    EXPECT_EQ(page.name(), QString());
    EXPECT_EQ(page.tip(), QString());
    EXPECT_EQ(page.titleColor(), QColor(Qt::black));
    EXPECT_FALSE(page.canExportToExcel());
    page.exportToExcel(); // nothing happens
}

TEST(BaseView, FillsTheAreaItIsPlacedIn)
{
    QWidget area;
    area.resize(800, 600);
    area.show();
    QWidget sibling(&area);
    BaseView page;
    page.setParent(&area);
    EXPECT_EQ(page.geometry(), QRect(0, 1, 800, 599));
    EXPECT_EQ(page.index(), 1);
    area.resize(640, 480);
    EXPECT_EQ(page.geometry(), QRect(0, 1, 640, 479));
    page.setParent(nullptr);
    area.resize(100, 100);
    EXPECT_EQ(page.size(), QSize(640, 479));
}

TEST(BaseView, PaintsItsLightGreyBackground)
{
    BaseView page;
    page.resize(20, 20);
    const QImage look = page.grab().toImage();
    EXPECT_EQ(look.pixelColor(10, 10).rgb(), BaseView::backgroundColor.rgb());
}

} // namespace

namespace {

TEST(BaseView, DefaultPrintPrintsThePageAsShown)
{
    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/page.pdf");
    ScriptedPrintRunner runner(pdf);
    BaseView page;
    page.resize(300, 200);
    testing::internal::CaptureStdout();
    page.print(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "true\n");
    EXPECT_TRUE(TestFiles::read(pdf).startsWith("%PDF"));
}

} // namespace
