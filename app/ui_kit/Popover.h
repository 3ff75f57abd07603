#pragma once

#include <QPointer>
#include <QWidget>

class QScrollArea;

// The one popover of the application: a frameless tool window placed under its anchor. It
// closes only through OK (accept), Cancel (reject) or Esc: a click elsewhere, a nested
// popover or a sheet shown from it leave it open. Owned by the controller that shows it.
// It always lies inside the available screen area: below its anchor when it fits, else above,
// shifted along the edge; one taller than the screen scrolls rather than lose its buttons. It is
// as large as its content asks, also when the content grows while shown. It takes the keyboard
// when shown (its first field; an opener may focus another after showing it), Return
// presses its default button, and it can be dragged by its background.
class Popover : public QWidget
{
    Q_OBJECT

public:
    explicit Popover(QWidget *parent = nullptr);

    // Shows the content (which becomes the popover's child) under the anchor's bottom edge.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    void showUnder(QWidget *anchor);
    // The same, under a rectangle of the anchor (in the anchor's coordinates), such as a row.
    void showUnder(QWidget *anchor, const QRect &anchorRect);
    QWidget *anchor() const { return m_anchor; }

public slots:
    void accept();
    void reject();

signals:
    void accepted();
    void rejected();
    // After accepted or rejected, once the popover is hidden.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void finish();
    void takeFocus();
    void placeBelow(const QRect &globalAnchor);
    bool pressDefaultButton();
    bool contentFits() const;

    QScrollArea *m_scroll;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_anchor;
    // The anchor's rectangle on screen at the last showing.
    QRect m_anchorRect;
    bool m_placing = false;
    QPoint m_dragOffset;
    bool m_closing = false;
};
