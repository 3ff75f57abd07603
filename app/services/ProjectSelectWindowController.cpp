#include "ProjectSelectWindowController.h"

#include "NewProjectNames.h"
#include "ProjectFiles.h"

#include <AlertPresenter.h>
#include <Connector.h>
#include <FilePanel.h>
#include <ProjectList.h>
#include <ShellActions.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QStringList columnIdentifiers = {QStringLiteral("name"), QStringLiteral("url")};
const QString projectFileType = QStringLiteral("pdb");

// The open and save panels ask for a project file alike.
FilePanelRequest projectPanel(const QString &title, const QString &prompt)
{
    FilePanelRequest request;
    request.title = title;
    request.nameFieldLabel = ProjectSelectWindowController::tr("Name");
    request.prompt = prompt;
    request.fileTypes = {projectFileType};
    request.fileTypesName = ProjectSelectWindowController::tr("Projects");
    return request;
}
} // namespace

ProjectSelectWindowController::ProjectSelectWindowController(QObject *parent) : QObject(parent) {}

// The window's last events and signals must not reach this controller while its members end: the
// window goes first, no longer watched nor connected, whatever the order of the members.
ProjectSelectWindowController::~ProjectSelectWindowController()
{
    if (!m_window)
        return;
    m_window->removeEventFilter(this);
    for (QObject *part : m_window->findChildren<QObject *>()) {
        part->removeEventFilter(this);
        part->disconnect(this);
    }
    m_window.reset();
}

QWidget *ProjectSelectWindowController::window()
{
    if (!m_window)
        buildWindow();
    return m_window.get();
}

QTableWidget *ProjectSelectWindowController::tableView()
{
    window();
    return m_tableView;
}

QPushButton *ProjectSelectWindowController::openButton()
{
    window();
    return m_openButton;
}

QPushButton *ProjectSelectWindowController::deleteButton()
{
    window();
    return m_deleteButton;
}

void ProjectSelectWindowController::buildWindow()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(640, 400);
    m_window->installEventFilter(this);
    auto *layout = new QVBoxLayout(m_window.get());
    layout->addWidget(new QLabel(tr("Choose a project to work with:"), m_window.get()));

    m_tableView = new QTableWidget(0, 2, m_window.get());
    m_tableView->setHorizontalHeaderLabels({tr("Name"), tr("Path")});
    m_tableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->verticalHeader()->hide();
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the buttons; the arrows go from line to line.
    m_tableView->setTabKeyNavigation(false);
    layout->addWidget(m_tableView, 1);
    connect(m_tableView, &QTableWidget::itemSelectionChanged, this,
            &ProjectSelectWindowController::tableViewSelectionDidChange);
    m_tableView->installEventFilter(this);
    // A double click or Return on a line opens it, as the Open button does.
    connect(m_tableView, &QTableWidget::activated, this, [this](const QModelIndex &line) {
        m_tableView->selectRow(line.row());
        openProject(this);
    });

    auto *buttons = new QHBoxLayout;
    auto *create = new QPushButton(tr("Create New…"), m_window.get());
    auto *addExisting = new QPushButton(tr("Add Existing…"), m_window.get());
    m_deleteButton = new QPushButton(tr("Remove from List"), m_window.get());
    m_openButton = new QPushButton(tr("Open"), m_window.get());
    m_openButton->setDefault(true);
    m_openButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    buttons->addWidget(create);
    buttons->addWidget(addExisting);
    buttons->addStretch(1);
    buttons->addWidget(m_deleteButton);
    buttons->addWidget(m_openButton);
    layout->addLayout(buttons);
    connect(create, &QPushButton::clicked, this, [this] { createNewBusiness(this); });
    connect(addExisting, &QPushButton::clicked, this, [this] { openExistingProject(this); });
    connect(m_deleteButton, &QPushButton::clicked, this, [this] { deleteProject(this); });
    connect(m_openButton, &QPushButton::clicked, this, [this] { openProject(this); });
}

bool ProjectSelectWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tableView && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
        chooseLineOfFocus();
    // The user closing the chooser while no project is open ends the application.
    if (watched == m_window.get() && event->type() == QEvent::Close && event->spontaneous())
        QApplication::quit();
    return QObject::eventFilter(watched, event);
}

void ProjectSelectWindowController::showWindow(QObject *)
{
    window()->show();
    m_window->raise();
    m_window->activateWindow();
    m_window->setWindowTitle(tr("Project Management"));
    initRecentBusinesses();
    reloadTable();
}

void ProjectSelectWindowController::initRecentBusinesses()
{
    m_businesses.clear();
    const QMap<QString, QString> stored = ProjectList::paths();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        m_businesses.emplace_back(NewProjectNames::shownName(it.key()), it.value());
    std::stable_sort(m_businesses.begin(), m_businesses.end(), [](const Business &a, const Business &b) {
        return NewProjectNames::nameLess(a.name(), b.name());
    });
}

int ProjectSelectWindowController::numberOfRowsInTableView() const
{
    return static_cast<int>(m_businesses.size());
}

QString ProjectSelectWindowController::objectValueForTableColumn(const QString &identifier, int row) const
{
    if (row < 0 || row >= numberOfRowsInTableView())
        return {};
    return m_businesses[static_cast<size_t>(row)].valueForIdentifier(identifier);
}

void ProjectSelectWindowController::reloadTable()
{
    QTableWidget *table = tableView();
    table->clearSelection();
    table->setRowCount(numberOfRowsInTableView());
    for (int row = 0; row < numberOfRowsInTableView(); ++row) {
        for (int column = 0; column < columnIdentifiers.size(); ++column)
            table->setItem(row, column,
                           new QTableWidgetItem(objectValueForTableColumn(columnIdentifiers[column], row)));
    }
    if (table->hasFocus())
        chooseLineOfFocus();
    tableViewSelectionDidChange();
}

// The line the keys stand on is the chosen one, whatever an earlier showing left behind: the
// list taking the focus from the keys chooses its current line, or its first one. A single line
// could not otherwise be chosen from the arrows.
void ProjectSelectWindowController::chooseLineOfFocus()
{
    if (selectedRow() >= 0 || m_tableView->rowCount() == 0)
        return;
    const QModelIndex current = m_tableView->currentIndex();
    m_tableView->selectRow(current.isValid() ? current.row() : 0);
}

int ProjectSelectWindowController::selectedRow() const
{
    if (!m_tableView)
        return -1;
    const QList<QTableWidgetItem *> selected = m_tableView->selectedItems();
    return selected.isEmpty() ? -1 : selected.constFirst()->row();
}

void ProjectSelectWindowController::tableViewSelectionDidChange()
{
    const bool selected = selectedRow() >= 0;
    openButton()->setEnabled(selected);
    deleteButton()->setEnabled(selected);
}

void ProjectSelectWindowController::openProject(QObject *)
{
    const int row = selectedRow();
    if (row < 0 || row >= numberOfRowsInTableView())
        return;
    const Business &entry = m_businesses[static_cast<size_t>(row)];
    Connector &connector = Connector::sharedInstance();
    if (!connector.checkDB(entry.url())) {
        if (QFileInfo::exists(entry.url()))
            showFailure(tr("Can't open project file!"),
                        tr("Project %1 at %2 cannot be opened (%3). It may be in use by another program or "
                           "damaged; it stays in the list as it was.")
                            .arg(entry.name(), entry.url(), connector.getError()));
        else
            askToForgetMissing(entry);
        return;
    }
    ProjectList::setDefaultName(NewProjectNames::storedName(entry.name()));
    closeWindowAndContinue();
}

void ProjectSelectWindowController::askToForgetMissing(const Business &entry)
{
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.messageText = tr("Can't find project file!");
    request.informativeText = tr("Project ") + entry.name() +
                              tr(" is not found at specified path. Do you wish to delete useless line?");
    request.buttons = {tr("Delete"), tr("Cancel")};
    request.cancelAnswer = AlertRequest::secondButton;
    request.destructiveAnswers = {AlertRequest::firstButton};
    QPointer<ProjectSelectWindowController> self(this);
    AlertPresenter::current().beginSheet(request, window(), [self](int answer) {
        if (self)
            self->missingFileAnswered(answer);
    });
}

void ProjectSelectWindowController::showFailure(const QString &message, const QString &details)
{
    AlertPresenter::current().beginSheet(AlertRequest::notice(message, details), window(), {});
}

void ProjectSelectWindowController::missingFileAnswered(int answer)
{
    if (answer == AlertRequest::firstButton)
        deleteProject(this);
}

void ProjectSelectWindowController::closeWindowAndContinue()
{
    window()->hide();
    ShellActions::current().checkDefaultCurrency();
}

void ProjectSelectWindowController::openExistingProject(QObject *)
{
    const QStringList chosen =
        FilePanel::current().runOpenPanel(projectPanel(tr("Open Existing Project"), tr("Open")));
    if (chosen.isEmpty() || chosen.constFirst().isEmpty())
        return;
    const NewProjectNames::ExistingProject project = NewProjectNames::existingProject(chosen.constFirst());
    Connector &connector = Connector::sharedInstance();
    if (!connector.checkDB(project.path)) {
        showFailure(tr("Can't open project file!"),
                    tr("%1 is not a project that can be opened (%2). The list stays as it was.")
                        .arg(QDir::toNativeSeparators(project.path), connector.getError()));
        return;
    }
    listAndOpen(project.storedName, project.path);
}

void ProjectSelectWindowController::deleteProject(QObject *)
{
    const int row = selectedRow();
    if (row < 0 || row >= numberOfRowsInTableView())
        return;
    const QString stored = NewProjectNames::storedName(m_businesses[static_cast<size_t>(row)].name());
    m_businesses.erase(m_businesses.begin() + row);
    ProjectList::removeProject(stored);
    ProjectList::forgetDefault();
    reloadTable();
}

void ProjectSelectWindowController::createNewBusiness(QObject *)
{
    const QString chosen =
        FilePanel::current().runSavePanel(projectPanel(tr("Creating new Business"), tr("Create")));
    if (chosen.isEmpty())
        return;
    const QFileInfo location(chosen);
    const QString typedName = location.fileName();
    const QString path = NewProjectNames::newProjectPath(location.absolutePath(), typedName);
    if (!confirmReplacing(path))
        return;
    QString failure;
    if (!ProjectFiles::create(Connector::sharedInstance(), path, &failure)) {
        showFailure(tr("Can't create project!"),
                    failure + QLatin1Char(' ') +
                        tr("Nothing was changed: the list and the files stay as they were."));
        return;
    }
    // The list names the project only now that its file is whole.
    listAndOpen(NewProjectNames::storedName(typedName), path);
}

void ProjectSelectWindowController::listAndOpen(const QString &storedName, const QString &path)
{
    ProjectList::addProject(storedName, path);
    ProjectList::setDefaultName(storedName);
    initRecentBusinesses();
    reloadTable();
    closeWindowAndContinue();
}

// A project never starts over the contents of an existing file: the user agrees to replace it,
// and the new project takes its place once it is complete.
bool ProjectSelectWindowController::confirmReplacing(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    AlertRequest request;
    request.style = AlertRequest::Style::Warning;
    request.messageText =
        tr("\"%1\" already exists. Do you want to replace it?").arg(QFileInfo(path).fileName());
    request.informativeText = tr("A file with the same name already exists in this folder. Replacing it will "
                                 "overwrite its current contents.");
    request.buttons = {tr("Replace"), tr("Cancel")};
    request.cancelAnswer = AlertRequest::secondButton;
    request.destructiveAnswers = {AlertRequest::firstButton};
    return AlertPresenter::current().runModal(request) == AlertRequest::firstButton;
}
