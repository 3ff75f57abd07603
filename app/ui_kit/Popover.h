#pragma once

#include <QPointer>
#include <QWidget>

// The one popover of the application: a frameless tool window placed under its anchor. It
// closes only through OK (accept), Cancel (reject) or Esc: a click elsewhere, a nested
// popover or a sheet shown from it leave it open. Owned by the controller that shows it.
class Popover : public QWidget
{
    Q_OBJECT

public:
    explicit Popover(QWidget *parent = nullptr);

    // Shows the content (which becomes the popover's child) under the anchor's bottom edge.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    void showUnder(QWidget *anchor);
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
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void finish();

    QPointer<QWidget> m_content;
    QPointer<QWidget> m_anchor;
    bool m_closing = false;
};
