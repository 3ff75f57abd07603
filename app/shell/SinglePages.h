#pragma once

#include <DocType.h>
#include <SectionRegistry.h>

#include <map>

class QObject;

// The pages that exist once, each made and loaded the first time it is needed (shown, or its
// controller asked for) and loaded again on its next need after another project was opened.
// Where the registry loads them at start-up, every page is made with the window and loaded in
// the fixed start-up order when a project opens.
class SinglePages
{
public:
    explicit SinglePages(QObject *controllerParent);
    ~SinglePages();
    SinglePages(const SinglePages &) = delete;
    SinglePages &operator=(const SinglePages &) = delete;

    // The page of the kind, made and loaded for the open project; nullptr when none is registered.
    const SectionRegistry::SinglePage *ready(DocType kind);
    // A project was opened.
    void projectOpened();
    // Pages out of their tab stay off screen.
    void hideUnshown();

private:
    struct Made
    {
        SectionRegistry::SinglePage page;
        bool loaded = false;
    };

    Made *made(DocType kind);
    static void load(Made &page);

    QObject *m_controllerParent;
    bool m_loadedAtStartUp;
    // Node-based: a page's load may need another page made meanwhile.
    std::map<qint64, Made> m_pages;
};
