#include "UserDefaultsController.h"

#include "ParameterChanges.h"
#include "UserDefaultsControllerForm.h"

#include <AlertPresenter.h>
#include <Bundle.h>
#include <ClockZone.h>
#include <Connector.h>
#include <Constants.h>
#include <CurrencyStruct.h>
#include <FilePanel.h>
#include <Formatting.h>
#include <Letterhead.h>
#include <NotificationCenter.h>
#include <NumberEntry.h>
#include <NumberField.h>
#include <Params.h>
#include <ProjectList.h>
#include <ShellActions.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QTimeZone>

namespace {
bool isOn(const QCheckBox *box)
{
    return box->checkState() != Qt::Unchecked;
}
} // namespace

UserDefaultsController::UserDefaultsController(QObject *parent) : QObject(parent) {}

UserDefaultsController::~UserDefaultsController() = default;

QWidget *UserDefaultsController::window()
{
    if (!m_window)
        buildWindow();
    return m_window.get();
}

UserDefaultsControllerForm &UserDefaultsController::form()
{
    window();
    return *m_form;
}

void UserDefaultsController::buildWindow()
{
    m_window = std::make_unique<QWidget>();
    m_window->installEventFilter(this);
    m_form = std::make_unique<UserDefaultsControllerForm>(m_window.get());
    connectForm();
}

void UserDefaultsController::connectForm()
{
    UserDefaultsControllerForm &f = *m_form;
    connect(f.applyButton, &QPushButton::clicked, this, [this] { applyChanges(); });
    connect(f.closeButton, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(f.changeProjectButton, &QPushButton::clicked, this, [this] { showProjectSelectWindow(); });
    connect(f.chooseLogoButton, &QPushButton::clicked, this, [this] { openLogoFile(); });
    connect(f.removeLogoButton, &QPushButton::clicked, this, [this] { deletePathToImage(); });
    connect(f.useVATCheck, &QCheckBox::clicked, this, [this] { selectVATUseChanged(m_form->useVATCheck); });
    connect(f.useGSTCheck, &QCheckBox::clicked, this, [this] { selectGSTUseChanged(m_form->useGSTCheck); });
    for (QCheckBox *box :
         {f.showCurrentBalanceCheck, f.printCompanyLogoCheck, f.useVATNoCheck, f.printBankDetailsCheck})
        connect(box, &QCheckBox::clicked, this, [this] { defaultsChanged(); });
    connect(f.reportPeriod, &QButtonGroup::idClicked, this, [this] { defaultsChanged(); });
    connect(f.currencySelect, &QComboBox::activated, this, [this] { defaultsChanged(); });
    for (QLineEdit *field : f.textFields())
        connect(field, &QLineEdit::textEdited, this, [this] { controlTextDidEndEditing(); });
    for (const UserDefaultsControllerForm::NumberFieldOfForm &number : f.numberFields())
        connect(number.number, &NumberEntry::editEnded, this, [number] { markRefusal(number); });
}

// A number field holding a text it cannot take says so where it is, as every number field does.
QString UserDefaultsController::markRefusal(const UserDefaultsControllerForm::NumberFieldOfForm &number)
{
    const QString refusal = number.number->refusal(ParameterChanges::name(number.key));
    if (refusal.isEmpty())
        NumberField::clearRefusal(*number.field);
    else
        NumberField::markRefused(*number.field, refusal);
    return refusal;
}

bool UserDefaultsController::eventFilter(QObject *watched, QEvent *event)
{
    // Escape leaves the window as its Close button does.
    if (watched == m_window.get() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        closeWindow();
        return true;
    }
    if (watched == m_window.get() && event->type() == QEvent::Close && event->spontaneous()) {
        // Without a chosen currency no project is open: leaving the first-time window quits.
        if (m_initial) {
            QApplication::quit();
        } else {
            event->ignore();
            closeWindow(this);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void UserDefaultsController::showWindow(QObject *)
{
    window()->show();
    m_window->raise();
    m_window->activateWindow();
    initCurrencies();
    setParams();
    m_window->setWindowTitle(tr("Parameters for ") + m_projectName);
    // A stored currency is never offered for change again, whatever mode was left behind.
    const std::unique_ptr<Params> stored = Connector::sharedInstance().get<Params>(1);
    if (m_initial && stored && stored->defaultCurrency() != 0)
        m_initial = false;
    // The banner belongs to the setting up of this project only, never to another's window.
    m_form->defaultCurrencyWarning->setVisible(m_initial);
    if (m_initial) {
        m_form->currencySelect->setEnabled(true);
        m_form->currencySelect->setCurrentIndex(m_form->currencySelect->findData(0));
    }
    changeButtonState();
}

void UserDefaultsController::initCurrencies()
{
    QComboBox *select = form().currencySelect;
    select->clear();
    select->addItem(QStringLiteral("-----"), qint64(0));
    for (const CurrencyStruct &currency : CurrencyStruct::all()) {
        // The image name carries its own extension ("usd_flag.png").
        const QString image = Bundle::pathForResource(currency.image(), QString());
        select->addItem(image.isEmpty() ? QIcon() : QIcon(image), currency.shortName(), currency.rawValue());
    }
}

void UserDefaultsController::setParams()
{
    m_projectName = ProjectList::defaultName().value_or(QString());
    const std::unique_ptr<Params> params = Connector::sharedInstance().get<Params>(1);
    if (!params)
        return;
    UserDefaultsControllerForm &f = form();
    if (QAbstractButton *period = f.reportPeriod->button(static_cast<int>(params->reportPeriod())))
        period->setChecked(true);
    f.showCurrentBalanceCheck->setChecked(params->showCurrentBalance());
    f.maxDefermentNumber->setValue(double(params->maxDeferment()));
    f.printCompanyLogoCheck->setChecked(params->printCompanyLogo());
    f.logoPath->setText(params->pathToLogo());
    showLogo(params->pathToLogo().isEmpty() ? Letterhead::bundleLogoPath() : f.logoPath->text());
    if (params->defaultCurrency() == 0) {
        f.currencySelect->setCurrentIndex(-1);
        f.currencySelect->setEnabled(true);
    } else {
        f.currencySelect->setCurrentIndex(f.currencySelect->findData(params->defaultCurrency()));
        f.currencySelect->setEnabled(false);
    }
    // A project that never closed a month shows none (its stored mark reads as 1970).
    const QDateTime closed = dateFromInt(params->lastPeriodSaved());
    f.lastPeriodSaved->setText(closed.toSecsSinceEpoch() == 0 ? QString()
                                                              : Formatting::monthText(closed.date()));
    m_currencyUpdated = params->lastCurrencyUpdate();
    m_periodSaved = params->lastPeriodSaved();
    f.useVATCheck->setChecked(params->useVAT());
    f.useGSTCheck->setChecked(params->useGST());
    f.useVATNoCheck->setChecked(params->useVATNo());
    f.vatNo->setText(params->vatNumber());
    f.vatRateNumber->setValue(params->vatRate());
    f.gstRateNumber->setValue(params->gstRate());
    f.printBankDetailsCheck->setChecked(params->printBankDetails());
    f.companyName->setText(params->companyName());
    f.companyAddress->setText(params->companyAddress());
    f.companyCity->setText(params->companyCity());
    f.companyPhone->setText(params->companyPhone());
    f.companyMail->setText(params->companyMail());
    f.companyDomain->setText(params->companyDomain());
    f.bankAccountName->setText(params->bankAccountName());
    f.bankAccountNumber->setText(params->bankAccountNumber());
    f.bankName->setText(params->bankName());
    f.bankAddress->setText(params->bankAddress());
    f.bankIBAN->setText(params->bankIBAN());
    f.bankSWIFT->setText(params->bankSWIFT());
    // A text longer than its field shows its start, not its end.
    QList<QLineEdit *> shownTexts = f.textFields();
    shownTexts.append(f.logoPath);
    for (QLineEdit *field : shownTexts)
        field->setCursorPosition(0);
    for (const UserDefaultsControllerForm::NumberFieldOfForm &number : f.numberFields())
        markRefusal(number);
}

QDateTime UserDefaultsController::dateFromInt(qint64 value)
{
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
    const QString digits = QString::number(value);
    if (value < 1 || digits.size() < 5)
        return epoch;
    const QDate day(digits.left(4).toInt(), digits.mid(4).toInt(), 28);
    return day.isValid() ? ClockZone().startOfDay(day) : epoch;
}

void UserDefaultsController::showLogo(const QString &path)
{
    const QPixmap image(path);
    QLabel *view = form().logoImageView;
    if (image.isNull())
        view->clear();
    else
        view->setPixmap(image.scaled(view->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void UserDefaultsController::defaultsChanged(QObject *)
{
    m_changed = true;
    changeButtonState();
}

void UserDefaultsController::controlTextDidEndEditing()
{
    defaultsChanged();
}

void UserDefaultsController::changeButtonState()
{
    form().applyButton->setEnabled(m_changed);
}

void UserDefaultsController::selectVATUseChanged(QObject *)
{
    if (form().useVATCheck->isChecked())
        m_form->useGSTCheck->setChecked(false);
    defaultsChanged();
}

void UserDefaultsController::selectGSTUseChanged(QObject *)
{
    if (form().useGSTCheck->isChecked()) {
        m_form->useVATCheck->setChecked(false);
        m_form->useVATNoCheck->setChecked(false);
    }
    defaultsChanged();
}

void UserDefaultsController::openLogoFile(QObject *)
{
    FilePanelRequest request;
    request.nameFieldLabel = tr("Name");
    request.prompt = tr("Open Logo File");
    request.fileTypes = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("tiff"),
                         QStringLiteral("pdf")};
    const QStringList chosen = FilePanel::current().runOpenPanel(request);
    if (chosen.isEmpty() || chosen.constFirst().isEmpty())
        return;
    form().logoPath->setText(chosen.constFirst());
    showLogo(chosen.constFirst());
    defaultsChanged();
}

void UserDefaultsController::deletePathToImage(QObject *)
{
    form().logoPath->clear();
    showLogo(Letterhead::bundleLogoPath());
    defaultsChanged();
}

void UserDefaultsController::fillParams(Params &params) const
{
    const UserDefaultsControllerForm &f = *m_form;
    params.setReportPeriod(f.reportPeriod->checkedId() > 0 ? f.reportPeriod->checkedId() : 1);
    params.setShowCurrentBalance(isOn(f.showCurrentBalanceCheck));
    params.setMaxDeferment(static_cast<qint64>(f.maxDefermentNumber->value().value_or(0)));
    params.setPrintCompanyLogo(isOn(f.printCompanyLogoCheck));
    params.setPathToLogo(f.logoPath->text());
    params.setDefaultCurrency(
        f.currencySelect->currentIndex() < 0 ? 0 : f.currencySelect->currentData().toLongLong());
    params.setUseVAT(isOn(f.useVATCheck));
    params.setUseGST(isOn(f.useGSTCheck));
    params.setUseVATNo(isOn(f.useVATNoCheck));
    params.setVatNumber(f.vatNo->text());
    params.setVatRate(f.vatRateNumber->value().value_or(0));
    params.setGstRate(f.gstRateNumber->value().value_or(0));
    params.setPrintBankDetails(isOn(f.printBankDetailsCheck));
    params.setCompanyName(f.companyName->text());
    params.setCompanyAddress(f.companyAddress->text());
    params.setCompanyCity(f.companyCity->text());
    params.setCompanyPhone(f.companyPhone->text());
    params.setCompanyMail(f.companyMail->text());
    params.setCompanyDomain(f.companyDomain->text());
    params.setBankAccountName(f.bankAccountName->text());
    params.setBankAccountNumber(f.bankAccountNumber->text());
    params.setBankName(f.bankName->text());
    params.setBankAddress(f.bankAddress->text());
    params.setBankIBAN(f.bankIBAN->text());
    params.setBankSWIFT(f.bankSWIFT->text());
}

// The fields that month closing, the rate download and creation write (last closed month,
// last rate update, version) are taken fresh from storage, so an Apply never undoes them.
void UserDefaultsController::applyChanges(QObject *)
{
    if (!numbersAreValid())
        return;
    Connector &connector = Connector::sharedInstance();
    std::unique_ptr<Params> params = connector.get<Params>(1);
    if (!params) {
        params = std::make_unique<Params>();
        params->setId(1);
        params->setLastCurrencyUpdate(m_currencyUpdated);
        params->setLastPeriodSaved(m_periodSaved);
    }
    fillParams(*params);
    if (connector.update(*params) != 1) {
        showAlert(tr("Can't save parameters!"),
                  tr("The project file could not be written (it may be read-only or in use). The stored "
                     "parameters stay as they were; your changes are still in the window."));
        return;
    }
    m_changed = false;
    changeButtonState();
    NotificationCenter::defaultCenter().post(DefaultsChangedNotification);
}

// Nothing is stored while a number field shows a text it cannot take.
bool UserDefaultsController::numbersAreValid()
{
    for (const UserDefaultsControllerForm::NumberFieldOfForm &number : form().numberFields()) {
        const QString refusal = markRefusal(number);
        if (refusal.isEmpty())
            continue;
        showAlert(tr("Check the numbers"), refusal);
        return false;
    }
    return true;
}

void UserDefaultsController::showAlert(const QString &message, const QString &details)
{
    AlertPresenter::current().beginSheet(AlertRequest::notice(message, details), window(), {});
}

void UserDefaultsController::closeWindow(QObject *)
{
    // Without a stored currency the project cannot be worked with: that is what the first-time
    // window says, whatever else is pending.
    if (m_initial && !currencyStored()) {
        AlertRequest request;
        request.style = AlertRequest::Style::Warning;
        request.messageText = tr("Default currency doesn't set");
        request.informativeText = tr("Please select default currency for project and confirm changes!");
        request.buttons = {tr("Close")};
        AlertPresenter::current().runModal(request);
        return;
    }
    if (!settlePendingChanges())
        return;
    if (m_initial) {
        m_initial = false;
        m_form->defaultCurrencyWarning->hide();
        m_form->currencySelect->setEnabled(false);
        ShellActions::current().checkDefaultCurrency();
        m_window->hide();
        return;
    }
    window()->hide();
    if (QWidget *main = ShellActions::current().mainWindow()) {
        main->show();
        main->raise();
        main->activateWindow();
    }
}

bool UserDefaultsController::currencyStored() const
{
    const std::unique_ptr<Params> stored = Connector::sharedInstance().get<Params>(1);
    return stored && stored->defaultCurrency() != 0;
}

QStringList UserDefaultsController::pendingChanges() const
{
    Connector &connector = Connector::sharedInstance();
    const std::unique_ptr<Params> stored = connector.get<Params>(1);
    const std::unique_ptr<Params> shown = connector.get<Params>(1);
    if (!stored || !shown || !m_form)
        return {};
    fillParams(*shown);
    QStringList unread;
    for (const UserDefaultsControllerForm::NumberFieldOfForm &number : m_form->numberFields()) {
        if (!number.number->value())
            unread.append(number.key);
    }
    return ParameterChanges::between(*stored, *shown, unread);
}

// Values changed and not applied are never dropped in silence: the question names them, and
// Apply stores them (closing only when it did), Discard shows the stored ones again, Cancel
// stays.
bool UserDefaultsController::settlePendingChanges()
{
    const QStringList pending = pendingChanges();
    if (pending.isEmpty())
        return true;
    AlertRequest request;
    request.style = AlertRequest::Style::Warning;
    request.messageText = tr("Apply the changed parameters?");
    request.informativeText = tr("Changed and not applied: %1.").arg(pending.join(QStringLiteral(", ")));
    request.buttons = {tr("Apply"), tr("Discard"), tr("Cancel")};
    request.cancelAnswer = AlertRequest::thirdButton;
    request.destructiveAnswers = {AlertRequest::secondButton};
    switch (AlertPresenter::current().runModal(request)) {
    case AlertRequest::firstButton:
        applyChanges();
        return pendingChanges().isEmpty();
    case AlertRequest::secondButton:
        m_changed = false;
        setParams();
        changeButtonState();
        return true;
    default:
        return false;
    }
}

void UserDefaultsController::showProjectSelectWindow(QObject *)
{
    // The pages of the project are asked too: leaving closes them.
    if (!settlePendingChanges() || !ShellActions::current().settleOpenPages())
        return;
    // Leaving the project ends its setting up; the next project starts its own.
    m_initial = false;
    ProjectList::forgetDefault();
    Connector::sharedInstance().close();
    window()->hide();
    ShellActions &shell = ShellActions::current();
    if (QWidget *main = shell.mainWindow())
        main->hide();
    // The pages of the project just left must not stay open over the next one.
    shell.clearMainWindow();
    shell.showProjectChooser();
}
