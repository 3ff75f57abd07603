#pragma once

#include "Letterhead.h"
#include "PrintPager.h"
#include "PrintRecording.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QSizeF>

#include <memory>

class Params;
class QPainterPath;
class QPrinter;
class TextMeasurer;

// Base of every printed layout. A layout is never shown: a page makes one for a print run,
// hands it the letterhead read from its connector and its rows (each row-taking operation
// starts with setData) and calls print. Layouts read no storage themselves. The
// layout pass (drawContent) records what to draw in points from the top of the layout; the
// recording is cut into A4 pages and printed page by page, scaled down when wider than the
// paper's printable width.
class PrintView : public QObject
{
    Q_OBJECT

public:
    static constexpr qreal portraitWidth = 523;
    static constexpr qreal portraitHeight = 752;

    // The size pages give their layouts: 523 x 752, or 752 x 523 for the wide tables.
    explicit PrintView(const QSizeF &size = QSizeF(portraitWidth, portraitHeight), QObject *parent = nullptr);
    ~PrintView() override;

    // The printing font (the free metric twin of Helvetica) at a size in layout points.
    static QFont printFont(int points, bool bold = false, bool oblique = false);

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &size) { m_size = size; }

    const QFont &dataFont() const { return m_dataFont; }
    const QFont &invoiceDataFont() const { return m_invoiceDataFont; }
    const QFont &titleFont() const { return m_titleFont; }
    const QFont &columnTitleFont() const { return m_columnTitleFont; }
    const QFont &colDataFont() const { return m_colDataFont; }
    const QFont &colTitleFont() const { return m_colTitleFont; }
    static QColor tableBorderColor() { return QColor::fromRgbF(0.2f, 0.2f, 0.2f, 1.0f); }
    static QColor titleColor() { return QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f); }
    static constexpr double rowHeight = 14.0;

    // The logo as drawn (its drawing size may be scaled down from the image's own).
    const QImage &logo() const { return m_logo; }
    QSizeF logoSize() const { return m_logoSize; }
    void setLogo(const QImage &logo);
    double delta() const { return m_delta; }
    void setDelta(double delta) { m_delta = delta; }
    // The project parameters: a new record's defaults until a letterhead or parameters are handed.
    Params &params() const { return *m_params; }
    // Parameters alone: setData then loads the logo they ask for.
    void setParams(std::unique_ptr<Params> params);
    // The parameters and the logo as read by the page (Letterhead::read(connector)).
    void setLetterhead(Letterhead letterhead);

    // Text measuring for the layout pass; the fonts' own metrics unless a test injects another.
    const TextMeasurer &measurer() const;
    void setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer);

    // Lays out the letterhead: the logo as handed or, after setParams, the one the parameters
    // ask for; sets delta.
    void setData();
    // Records the logo at the top left of the layout.
    void printLogo(PrintRecording &recording) const;
    // A text whose upper edge is at `top`, placed by `x`: starting there (AlignLeft), centred on
    // it (AlignHCenter) or ending there (AlignRight).
    void addTextAt(PrintRecording &recording, const QString &text, const QFont &font, const QColor &color,
                   qreal x, qreal top, Qt::Alignment alignment = Qt::AlignLeft) const;
    // The text broken at blanks into lines narrower than width in colDataFont; each line keeps
    // its words' trailing blank, a word wider than width stands alone on its line.
    QStringList splitRow(const QString &text, qreal width) const;
    // The vertical rules of one table band, from top down to bottom (both from the layout's
    // top): at leftX, after every column but the last at leftX + the shift + the widths so far,
    // and at leftX + totalWidth.
    virtual void addColumnLines(QPainterPath &path, const QList<qreal> &widths, qreal leftX, qreal top,
                                qreal bottom, qreal totalWidth) const;
    // How far right of a column's edge its rule stands: 1 point unless a layout says otherwise.
    void setColumnRuleShift(qreal shift) { m_columnRuleShift = shift; }

    // The content height of one printed page in layout points (A4, the run's orientation and
    // the fit-to-width scale).
    float calculatePrintHeight() const;
    // How much the layout is scaled to fit the paper's printable width (1 when it fits).
    qreal fitScale() const;

    // The layout pass: what the layout draws. Layouts override it.
    virtual void drawContent(PrintRecording &recording);
    // Every item drawn (Whole), or the layout a print run pages and draws page by page (Paged:
    // long tables draw only the rows of the page asked, PrintRecording::onPage).
    PrintRecording record(PrintRecording::Mode mode = PrintRecording::Mode::Whole);
    QList<PageSlice> pages();
    int pageCount() { return static_cast<int>(pages().size()); }

    // Runs the print panel, then prints; writes "true" or "false" to the standard output.
    bool print(QObject *sender = nullptr);

private:
    void showLogo(const QImage &image);
    static QPageLayout defaultPageLayout();

    QSizeF m_size;
    QString m_title;
    QFont m_dataFont;
    QFont m_invoiceDataFont;
    QFont m_titleFont;
    QFont m_columnTitleFont;
    QFont m_colDataFont;
    QFont m_colTitleFont;
    QImage m_logo;
    QSizeF m_logoSize;
    double m_delta = 0.0;
    qreal m_columnRuleShift = 1;
    std::unique_ptr<Params> m_params;
    bool m_logoHanded = false;
    std::shared_ptr<const TextMeasurer> m_measurer;
    QPageLayout m_pageLayout;
};
