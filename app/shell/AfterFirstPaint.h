#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a callback once after a window's first paint since it was armed: the window's expose is
// delivered first (the whole window painted and put on screen), so the work the callback does
// never delays the first frame. A window already on screen runs it in the next turn of the
// event loop.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget &window, std::function<void()> done, QObject *parent = nullptr);

    // Call before the window is shown.
    void arm();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    std::function<void()> m_done;
    bool m_armed = false;
};
