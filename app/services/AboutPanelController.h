#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

// The about panel: the application's name, its version and the maker's notice. Made on the
// first showing and reused for the rest of the run.
class AboutPanelController : public QObject
{
    Q_OBJECT

public:
    explicit AboutPanelController(QObject *parent = nullptr);
    ~AboutPanelController() override;

    QWidget *window() const { return m_window.get(); }
    QLabel *name() const { return m_name; }
    QLabel *version() const { return m_version; }
    QLabel *copyright() const { return m_copyright; }

    void showWindow(QObject *sender = nullptr);
    void closeWindow(QObject *sender = nullptr);
    void awakeFromNib();

private:
    void loadWindow();

    std::unique_ptr<QWidget> m_window;
    QPointer<QLabel> m_name;
    QPointer<QLabel> m_version;
    QPointer<QLabel> m_copyright;
};
