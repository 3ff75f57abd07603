#pragma once

#include "Seam.h"
#include "WebPageOpener.h"

#include <QList>
#include <QUrl>

// Records the pages asked for instead of opening them. Installs itself while it lives.
class ScriptedWebPageOpener : public WebPageOpener
{
public:
    ScriptedWebPageOpener() : m_installation(this) {}

    const QList<QUrl> &opened() const { return m_opened; }

    bool openUrl(const QUrl &url) override
    {
        m_opened.append(url);
        return true;
    }

private:
    Seam::InstalledWhileAlive<WebPageOpener> m_installation;
    QList<QUrl> m_opened;
};
