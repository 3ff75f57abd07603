#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// One tab of the tab strip: curved top corners, a grey gradient, a hair-thin outline, the
// page's title in the page's colour and a close button at its right end.
class TabViewHeaderTab : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal tabHeight = 24;
    static constexpr qreal curveSize = 9;
    static constexpr qreal curveDelta = 7;
    static const QColor gradientStartColor;
    static const QColor gradientEndColor;

    // The frame in the strip's coordinates; its height is always replaced by 24.
    explicit TabViewHeaderTab(const QRectF &frame, QWidget *parent = nullptr);

    QLabel *titleField() const { return m_titleField; }
    QPushButton *closeButton() const { return m_closeButton; }
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    // Setting title or colour changes what the label shows only at the next updateTitle.
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color) { m_titleColor = color; }

    // New width, then new x (the tab's y and height stay); refreshes the title layout.
    void changeBound(qreal width, qreal x);
    // Lays out and refills the title field and places the close button.
    void updateTitle();

    // The outline in the tab's own bottom-up coordinates: open at the bottom for the border,
    // closed for the fill.
    static QPainterPath outline(qreal width, qreal height, bool closed);

public slots:
    // Leaves the strip and has the strip close the page, as the close button does.
    void closePage(QObject *sender = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void adjustControls();

    QLabel *m_titleField;
    QPushButton *m_closeButton;
    int m_position = -1;
    QString m_title = QStringLiteral("New tab header");
    QColor m_titleColor = Qt::black;
};
