#include "CurrencyStruct.h"
#include "DocType.h"

#include "Bundle.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(BundleImages, EverySectionAndFlagImageIsInTheBundle)
{
    for (qint64 raw = 1; raw < DocType::count; ++raw) {
        const QString image = DocType::typeFromInt(raw).image();
        const QString path = Bundle::pathForResource(image, QStringLiteral("png"));
        EXPECT_FALSE(QImage(path).isNull()) << raw << " " << image.toStdString();
    }
    for (const CurrencyStruct &currency : CurrencyStruct::all()) {
        const QString path = Bundle::pathForResource(currency.image(), QString());
        EXPECT_FALSE(QImage(path).isNull()) << currency.image().toStdString();
    }
}
