#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstdlib>

// A printed page (drawn by TestFiles::pdfPagePng at 72 dots an inch, a dot a point) against
// what the screen showed.
namespace PaperLook {

// Where a page printed as the screen shows it lies on A4: inside the margins, scaled down to fit,
// never larger than at 96 pixels an inch.
inline QRect printedArea(const QSize &page)
{
    const double scale = std::min({523.0 / page.width(), 752.0 / page.height(), 0.75});
    return QRect(36, 45, int(page.width() * scale), int(page.height() * scale));
}

// The share of the coarse cells (eight points square) in which the two pictures differ
// visibly; a null `screen` stands for blank paper.
inline double differingShare(const QImage &paper, QImage screen)
{
    const QSize cells = paper.size() / 8;
    if (screen.isNull()) {
        screen = QImage(cells, QImage::Format_RGB32);
        screen.fill(Qt::white);
    }
    const QImage a = paper.scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = screen.scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int y = 0; y < cells.height(); ++y) {
        for (int x = 0; x < cells.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue())}) > 16)
                ++differing;
        }
    }
    return double(differing) / (cells.width() * cells.height());
}

} // namespace PaperLook
