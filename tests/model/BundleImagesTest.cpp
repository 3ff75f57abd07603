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

namespace {

// How many of the 256 pixels of two images, shown at the outline's 16 pixels over white, differ
// clearly to the eye.
int pixelsApartAt16(const QString &first, const QString &second)
{
    const auto shown = [](const QString &image) {
        return QImage(Bundle::pathForResource(image, QStringLiteral("png")))
            .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    };
    const QImage a = shown(first);
    const QImage b = shown(second);
    const auto overWhite = [](QColor c, double channel) { return channel * c.alphaF() + 1 - c.alphaF(); };
    int apart = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            const double distance = std::abs(overWhite(p, p.redF()) - overWhite(q, q.redF())) +
                                    std::abs(overWhite(p, p.greenF()) - overWhite(q, q.greenF())) +
                                    std::abs(overWhite(p, p.blueF()) - overWhite(q, q.blueF()));
            apart += distance > 0.5 ? 1 : 0;
        }
    }
    return apart;
}

} // namespace

TEST(BundleImages, ItemsOfOneSectionLookApartAtTheirSize)
{
    QList<QList<DocType>> sections;
    for (qint64 raw = 1; raw < DocType::count; ++raw) {
        const DocType kind = DocType::typeFromInt(raw);
        if (kind.isSectionHead())
            sections.append(QList<DocType>());
        else
            sections.last().append(kind);
    }
    for (const QList<DocType> &section : sections) {
        for (qsizetype i = 0; i < section.size(); ++i) {
            for (qsizetype j = i + 1; j < section.size(); ++j) {
                EXPECT_GE(pixelsApartAt16(section[i].image(), section[j].image()), 16)
                    << section[i].image().toStdString() << " and " << section[j].image().toStdString();
            }
        }
    }
}
