#include "Letterhead.h"
#include "PrintView.h"
#include "TestEnvironment.h"

#include <Connector.h>
#include <Params.h>

#include <QImage>

#include <gtest/gtest.h>

namespace {

QString logoFile(int width, int height)
{
    const QString path = TestEnvironment::freshFolder() + QStringLiteral("/logo.png");
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    image.save(path);
    return path;
}

// A project file holding only its parameters row.
class LetterheadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_connector.createDBWithPath(TestEnvironment::freshFolder() + QStringLiteral("/p.pdb")));
        ASSERT_TRUE(m_connector.createTableForObject(Params::staticMetaObject));
    }

    void storeParams(const QString &logoPath, bool printLogo)
    {
        Params params;
        params.setCompanyName(QStringLiteral("Trading House"));
        params.setPathToLogo(logoPath);
        params.setPrintCompanyLogo(printLogo);
        ASSERT_EQ(m_connector.insert(params), 1);
    }

    Connector m_connector;
};

} // namespace

TEST_F(LetterheadTest, ReadsTheParametersRowAndTheLogoItAsksFor)
{
    storeParams(logoFile(300, 40), true);
    const Letterhead letterhead = Letterhead::read(m_connector);
    EXPECT_EQ(letterhead.params().companyName().toStdString(), "Trading House");
    EXPECT_EQ(letterhead.logo().size(), QSize(300, 40));
}

TEST_F(LetterheadTest, NoLogoWhenSwitchedOffAndTheBundlesWhenNoneIsNamed)
{
    storeParams(logoFile(300, 40), false);
    EXPECT_TRUE(Letterhead::read(m_connector).logo().isNull());

    Params unnamed;
    EXPECT_EQ(Letterhead::logoFor(unnamed).size(), QImage(Letterhead::bundleLogoPath()).size());
    EXPECT_FALSE(Letterhead::logoFor(unnamed).isNull());
}

TEST_F(LetterheadTest, AnUnreadableProjectGivesANewProjectsParameters)
{
    m_connector.close();
    const Letterhead letterhead = Letterhead::read(m_connector);
    EXPECT_TRUE(letterhead.params().companyName().isEmpty());
    EXPECT_TRUE(letterhead.params().printCompanyLogo());
    EXPECT_FALSE(letterhead.logo().isNull());
}

TEST_F(LetterheadTest, ALayoutKeepsTheHandedLetterheadThroughSetData)
{
    storeParams(logoFile(400, 100), true);
    PrintView layout;
    layout.setLetterhead(Letterhead::read(m_connector));
    // The layout reads nothing: another logo named now is not loaded.
    layout.params().setPathToLogo(logoFile(150, 60));
    layout.setData();
    EXPECT_EQ(layout.params().companyName().toStdString(), "Trading House");
    EXPECT_EQ(layout.logoSize(), QSizeF(200, 50));
    EXPECT_EQ(layout.delta(), 52.0);

    // Parameters handed alone bring their own logo at setData.
    auto params = std::make_unique<Params>();
    params->setPathToLogo(logoFile(150, 60));
    layout.setParams(std::move(params));
    layout.setData();
    EXPECT_EQ(layout.logoSize(), QSizeF(150, 60));

    layout.setLetterhead(Letterhead(std::make_unique<Params>(), QImage()));
    EXPECT_TRUE(layout.logo().isNull());
    EXPECT_EQ(layout.delta(), 0.0);
}
