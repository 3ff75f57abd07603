#pragma once

#include <Business.h>

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QPushButton;
class QTableWidget;
class QWidget;

// The project chooser: lists the projects the user worked with (`ProjectList`,
// stored name to file path), opens one, adds an existing project file and opens it, forgets a
// line, and creates a new project. Shown only while no project is open; closing its window
// then quits the application.
class ProjectSelectWindowController : public QObject
{
    Q_OBJECT

public:
    explicit ProjectSelectWindowController(QObject *parent = nullptr);
    ~ProjectSelectWindowController() override;

    const std::vector<Business> &businesses() const { return m_businesses; }
    void setBusinesses(const std::vector<Business> &businesses) { m_businesses = businesses; }
    // The chooser's window, made on first use.
    QWidget *window();
    QTableWidget *tableView();
    QPushButton *openButton();
    QPushButton *deleteButton();

    void openExistingProject(QObject *sender = nullptr);
    void openProject(QObject *sender = nullptr);
    void deleteProject(QObject *sender = nullptr);
    void createNewBusiness(QObject *sender = nullptr);
    void showWindow(QObject *sender = nullptr);
    void initRecentBusinesses();
    int numberOfRowsInTableView() const;
    QString objectValueForTableColumn(const QString &identifier, int row) const;
    void tableViewSelectionDidChange();
    // The answer of the missing-file sheet: "Delete" forgets the line, "Cancel" changes nothing.
    void missingFileAnswered(int answer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void reloadTable();
    int selectedRow() const;
    void chooseLineOfFocus();
    void closeWindowAndContinue();
    // Adds the project to the list as the default one and goes on with it.
    void listAndOpen(const QString &storedName, const QString &path);
    bool confirmReplacing(const QString &path);
    void askToForgetMissing(const Business &entry);
    void showFailure(const QString &message, const QString &details);

    std::vector<Business> m_businesses;
    std::unique_ptr<QWidget> m_window;
    QPointer<QTableWidget> m_tableView;
    QPointer<QPushButton> m_openButton;
    QPointer<QPushButton> m_deleteButton;
};
