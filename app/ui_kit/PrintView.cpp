#include "PrintView.h"

#include "FontTextMeasurer.h"
#include "Params.h"
#include "PrintJob.h"
#include "PrintRenderer.h"

#include <QPainterPath>
#include <QPrinter>
#include <QStringTokenizer>

#include <cmath>

namespace {
constexpr qreal maximumLogoWidth = 200;
constexpr qreal logoGap = 2.0;
} // namespace

PrintView::PrintView(const QSizeF &size, QObject *parent)
    : QObject(parent), m_size(size), m_dataFont(printFont(10)), m_invoiceDataFont(printFont(9)),
      m_titleFont(printFont(28, true)), m_columnTitleFont(printFont(10, true)), m_colDataFont(printFont(8)),
      m_colTitleFont(printFont(9, true, true)), m_params(std::make_unique<Params>()),
      m_measurer(std::make_shared<FontTextMeasurer>()), m_pageLayout(defaultPageLayout())
{}

PrintView::~PrintView() = default;

QFont PrintView::printFont(int points, bool bold, bool oblique)
{
    // Helvetica is not free: Liberation Sans has the same metrics. Sizes are in points, which
    // are the layout's units, so they are set as pixel sizes of the layout's coordinate system.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::Helvetica);
    font.setPixelSize(points);
    font.setBold(bold);
    font.setStyle(oblique ? QFont::StyleOblique : QFont::StyleNormal);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPageLayout PrintView::defaultPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 45, 36, 45),
                       QPageLayout::Point);
}

void PrintView::setLogo(const QImage &logo)
{
    m_logo = logo;
    m_logoSize = logo.size();
}

void PrintView::setParams(std::unique_ptr<Params> params)
{
    if (!params)
        return;
    m_params = std::move(params);
    m_logoHanded = false;
}

void PrintView::setLetterhead(Letterhead letterhead)
{
    m_params = letterhead.takeParams();
    showLogo(letterhead.logo());
    m_logoHanded = true;
}

const TextMeasurer &PrintView::measurer() const
{
    return *m_measurer;
}

void PrintView::setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer)
{
    if (measurer)
        m_measurer = std::move(measurer);
}

void PrintView::setData()
{
    if (!m_logoHanded)
        showLogo(Letterhead::logoFor(*m_params));
}

void PrintView::showLogo(const QImage &image)
{
    if (image.isNull()) {
        // An unreadable logo prints no logo and takes no room.
        m_logo = QImage();
        m_logoSize = QSizeF();
        m_delta = 0.0;
        return;
    }
    setLogo(image);
    if (m_logoSize.width() > maximumLogoWidth)
        m_logoSize = QSizeF(maximumLogoWidth, m_logoSize.height() * maximumLogoWidth / m_logoSize.width());
    m_delta = m_logoSize.height() + logoGap;
}

void PrintView::printLogo(PrintRecording &recording) const
{
    if (m_logo.isNull())
        return;
    // One point in from the left; flush with the top so that none of it is cut off.
    recording.addImage(QRectF(QPointF(1.0, 0.0), m_logoSize), m_logo);
}

void PrintView::addTextAt(PrintRecording &recording, const QString &text, const QFont &font,
                          const QColor &color, qreal x, qreal top, Qt::Alignment alignment) const
{
    const qreal width = measurer().width(text, font);
    qreal left = x;
    if (alignment & Qt::AlignHCenter)
        left = x - width / 2;
    else if (alignment & Qt::AlignRight)
        left = x - width;
    recording.addText(QRectF(left, top, width, measurer().lineHeight(font)), Qt::AlignLeft | Qt::AlignTop,
                      text, font, color);
}

QStringList PrintView::splitRow(const QString &text, qreal width) const
{
    QStringList lines;
    QString current;
    // Words as views of the text: a long printout splits a text or two a row.
    for (const QStringView word : qTokenize(text, u' ')) {
        QString piece;
        piece.reserve(word.size() + 1);
        piece.append(word).append(QLatin1Char(' '));
        const qreal together =
            measurer().width(current, m_colDataFont) + measurer().width(piece, m_colDataFont);
        if (width <= together && !current.isEmpty()) {
            lines.append(current);
            current = piece;
        } else {
            current += piece;
        }
    }
    lines.append(current);
    return lines;
}

void PrintView::addColumnLines(QPainterPath &path, const QList<qreal> &widths, qreal leftX, qreal top,
                               qreal bottom, qreal totalWidth) const
{
    auto rule = [&](qreal x) {
        path.moveTo(x, top);
        path.lineTo(x, bottom);
    };
    rule(leftX);
    qreal offset = m_columnRuleShift;
    for (qsizetype i = 0; i + 1 < widths.size(); ++i) {
        offset += widths.at(i);
        rule(leftX + offset);
    }
    rule(leftX + totalWidth);
}

qreal PrintView::fitScale() const
{
    const qreal printableWidth = m_pageLayout.paintRect(QPageLayout::Point).width();
    return m_size.width() > printableWidth ? printableWidth / m_size.width() : 1.0;
}

float PrintView::calculatePrintHeight() const
{
    const auto printableHeight = static_cast<float>(m_pageLayout.paintRect(QPageLayout::Point).height());
    return printableHeight / static_cast<float>(fitScale());
}

void PrintView::drawContent(PrintRecording &) {}

PrintRecording PrintView::record(PrintRecording::Mode mode)
{
    PrintRecording recording(mode);
    drawContent(recording);
    return recording;
}

QList<PageSlice> PrintView::pages()
{
    return PrintPager::paginate(record(PrintRecording::Mode::Paged), calculatePrintHeight());
}

bool PrintView::print(QObject *)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(defaultPageLayout());
    return PrintJob::run(printer, [this](QPagedPaintDevice &prepared) {
        m_pageLayout = prepared.pageLayout();
        const PrintRecording recording = record(PrintRecording::Mode::Paged);
        const QList<PageSlice> slices = PrintPager::paginate(recording, calculatePrintHeight());
        return PrintRenderer::renderToPrinter(prepared, recording, slices, m_size.width(), fitScale());
    });
}
