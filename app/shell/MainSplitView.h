#pragma once

#include <QSplitter>

// The split view of the main window: section outline on the left, tab control on the right.
// When the window resizes, a shown left pane narrower than 250 or wider than 300 points keeps
// its width and the right pane takes the whole change.
class MainSplitView : public QSplitter
{
    Q_OBJECT

public:
    explicit MainSplitView(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_laidOut = false;
};
