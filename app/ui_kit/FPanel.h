#pragma once

#include <QWidget>

// The main window's footer: highlighted background, a rule along its top edge.
class FPanel : public QWidget
{
    Q_OBJECT

public:
    explicit FPanel(QWidget *parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};
