#include "CatalogAddButton.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

CatalogAddButton::CatalogAddButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent), m_menu(new QMenu(QStringLiteral("Context"), this))
{
    // The menu gives the button its menu look; presses are answered below, never by the
    // button's own modal menu loop.
    setMenu(m_menu);
    connect(m_menu, &QMenu::aboutToHide, this, [this] { setDown(false); });
}

CatalogAddButton *CatalogAddButton::compact(const QString &toolTip, QWidget *parent)
{
    auto *button = new CatalogAddButton(QStringLiteral("+"), parent);
    button->setToolTip(toolTip);
    button->setFixedSize(32, 24);
    return button;
}

void CatalogAddButton::addChoice(const QString &text, std::function<void()> choose)
{
    m_menu->addAction(text, this, std::move(choose));
}

void CatalogAddButton::openMenu()
{
    setDown(true);
    m_menu->popup(mapToGlobal(QPoint(0, height())));
}

void CatalogAddButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QPushButton::mousePressEvent(event);
    event->accept();
    openMenu();
}

// The press opened the menu: the release clicks nothing.
void CatalogAddButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QPushButton::mouseReleaseEvent(event);
    event->accept();
}

void CatalogAddButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space && event->key() != Qt::Key_Down)
        return QPushButton::keyPressEvent(event);
    event->accept();
    openMenu();
}
