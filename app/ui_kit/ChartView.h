#pragma once

#include <QWidget>

#include <functional>

class ChartPainter;

// A chart on a page: on every paint it lets its drawing function draw into a fresh recording
// through a ChartPainter (the widget's area, in points from its top left) and renders that
// recording, as a printout renders its own. Nothing is drawn while no function is set.
class ChartView : public QWidget
{
    Q_OBJECT

public:
    using Drawing = std::function<void(ChartPainter &painter, const QRectF &area)>;

    explicit ChartView(QWidget *parent = nullptr);

    void setDrawing(Drawing drawing);
    void clear() { setDrawing({}); }
    bool isEmpty() const { return !m_drawing; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Drawing m_drawing;
};
