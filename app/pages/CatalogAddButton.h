#pragma once

#include <QPointer>
#include <QPushButton>

#include <functional>

class QMenu;

// The add button of a tree catalog: a press (or Space) opens its menu under the button, as a
// menu button does on the platform, and each choice opens the editor of a new record (a group
// or a member). The menu pops up without a modal loop of its own, so the page stays live.
class CatalogAddButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CatalogAddButton(const QString &text, QWidget *parent = nullptr);
    // The small "+" button of a catalog page, with its tool tip.
    static CatalogAddButton *compact(const QString &toolTip, QWidget *parent);

    QMenu *contextMenu() const { return m_menu; }
    // One entry of the menu; `choose` runs when it is chosen.
    void addChoice(const QString &text, std::function<void()> choose);
    // An entry that opens the controller's editor under the button (nothing without one).
    template <class Controller>
    void addChoice(const QString &text, const QPointer<Controller> &controller,
                   void (Controller::*open)(QWidget *anchor))
    {
        addChoice(text, [this, &controller, open] {
            if (controller)
                (controller->*open)(this);
        });
    }
    // Shows the menu under the button, the button down while it is open.
    void openMenu();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QMenu *m_menu;
};
