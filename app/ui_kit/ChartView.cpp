#include "ChartView.h"

#include "ChartPainter.h"
#include "FontTextMeasurer.h"
#include "PrintRecording.h"
#include "PrintRenderer.h"

#include <QPainter>

namespace {
constexpr qreal margin = 12;
}

ChartView::ChartView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
}

void ChartView::setDrawing(Drawing drawing)
{
    m_drawing = std::move(drawing);
    update();
}

void ChartView::paintEvent(QPaintEvent *)
{
    if (!m_drawing)
        return;
    PrintRecording recording;
    FontTextMeasurer measurer;
    ChartPainter chart(recording, measurer);
    chart.setFont(font());
    m_drawing(chart, QRectF(rect()).adjusted(margin, margin, -margin, -margin));
    QPainter painter(this);
    PrintRenderer::renderPage(painter, recording, PageSlice{0, qreal(height())}, width());
}
