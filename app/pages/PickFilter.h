#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// A report's filter over a multiple pick, in one row: the button that opens the picker, the
// caption of the choice ("all", "N selected") and a button that clears it. The caption keeps
// the width of its widest text, so a new count never moves what stands beside it.
class PickFilter : public QWidget
{
    Q_OBJECT

public:
    explicit PickFilter(const QString &title, QWidget *parent = nullptr);

    QPushButton *openButton() const { return m_open; }
    QLabel *caption() const { return m_caption; }
    QPushButton *clearButton() const { return m_clear; }

private:
    QPushButton *m_open;
    QLabel *m_caption;
    QPushButton *m_clear;
};
