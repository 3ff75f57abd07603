#pragma once

#include <QTreeView>

// The section outline of the main window: a tree without header whose look comes from its
// model; its clicks go to MainMenuController.
class MainMenuOutlineView : public QTreeView
{
    Q_OBJECT

public:
    explicit MainMenuOutlineView(QWidget *parent = nullptr);
};
