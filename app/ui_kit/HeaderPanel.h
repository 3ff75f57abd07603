#pragma once

#include <QWidget>

// The main window's header: highlighted background, a rule along its bottom edge; redrawn at
// once whenever OutlineNotifier tells of an outline view's expansion or collapse.
class HeaderPanel : public QWidget
{
    Q_OBJECT

public:
    explicit HeaderPanel(QWidget *parent = nullptr);

    int redrawCount() const { return m_redrawCount; }

public slots:
    void updateSelf();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_redrawCount = 0;
};
