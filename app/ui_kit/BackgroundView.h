#pragma once

#include <QColor>
#include <QWidget>

// A plain background: the window background, or grey while lightning is on.
class BackgroundView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool lightning READ lightning WRITE storeLightning)

public:
    explicit BackgroundView(QWidget *parent = nullptr) : QWidget(parent) {}

    bool lightning() const { return m_lightning; }
    // Stores the flag without redrawing.
    void storeLightning(bool lightning) { m_lightning = lightning; }
    // Stores the flag and redraws at once, even when it did not change.
    void setLightning(bool lightning);
    virtual QColor fillColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

    bool m_lightning = false;
};
