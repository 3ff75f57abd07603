#include "AboutPanelController.h"

#include <Bundle.h>
#include <Constants.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

AboutPanelController::AboutPanelController(QObject *parent) : QObject(parent) {}

AboutPanelController::~AboutPanelController() = default;

void AboutPanelController::loadWindow()
{
    m_window = std::make_unique<QWidget>(nullptr, Qt::Dialog);
    m_window->setWindowTitle(tr("About Tarvik One"));
    m_window->setFixedWidth(360);
    auto *layout = new QVBoxLayout(m_window.get());
    auto *logo = new QLabel(m_window.get());
    const QPixmap image(Bundle::pathForResource(QStringLiteral("logo"), QStringLiteral("png")));
    if (!image.isNull())
        logo->setPixmap(image.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignCenter);
    m_name = new QLabel(m_window.get());
    QFont font = m_name->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    m_name->setFont(font);
    m_version = new QLabel(m_window.get());
    m_copyright = new QLabel(m_window.get());
    m_copyright->setWordWrap(true);
    for (QLabel *label : {m_name.data(), m_version.data(), m_copyright.data()})
        label->setAlignment(Qt::AlignCenter);
    auto *close = new QPushButton(tr("Close"), m_window.get());
    connect(close, &QPushButton::clicked, this, [this] { closeWindow(this); });
    layout->addWidget(logo);
    layout->addWidget(m_name);
    layout->addWidget(m_version);
    layout->addWidget(m_copyright);
    layout->addStretch(1);
    layout->addWidget(close, 0, Qt::AlignCenter);
    m_window->adjustSize();
    awakeFromNib();
}

void AboutPanelController::awakeFromNib()
{
    m_name->setText(tr("Tarvik One"));
    m_version->setText(tr("Version ") + applicationVersion);
    m_copyright->setText(tr("© Tarvik One developers. All rights reserved."));
}

void AboutPanelController::showWindow(QObject *)
{
    if (!m_window)
        loadWindow();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void AboutPanelController::closeWindow(QObject *)
{
    if (m_window)
        m_window->close();
}
