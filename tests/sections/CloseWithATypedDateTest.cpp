#include "ShellFixture.h"

#include <AppDelegate.h>
#include <BaseView.h>
#include <Connector.h>
#include <CustomTabView.h>
#include <DateField.h>
#include <DocumentFamilies.h>
#include <DocumentModel.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <ProjectSelectWindowController.h>
#include <SectionList.h>
#include <SectionRegistry.h>
#include <TabViewBody.h>
#include <UserDefaultsController.h>
#include <UserDefaultsControllerForm.h>
#include <WithLocale.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The main window over a small project, the editors of every family registered, keys pressed on
// the window that has them.
class CloseWithATypedDate : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        registerAllSections(SectionRegistry::instance());
        listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 2), true);
        window = startApplication().window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
    }

    BaseView *activePage()
    {
        TabViewBody *body = delegate().mainWindowController()->tabView()->body();
        const std::optional<int> active = body->activTab();
        return active ? body->pages().value(*active) : nullptr;
    }

    // A draft of the kind stored dated `date`, opened in its editor.
    BaseView *openStoredDraft(DocType kind, const QDateTime &date, qint64 *id)
    {
        std::unique_ptr<DocumentModel> draft = DocumentFamilies::newDocument(kind);
        draft->setInnerDate(date);
        EXPECT_EQ(Connector::sharedInstance().insert(*draft), 1);
        *id = draft->id();
        delegate().openDocWithID(*id, kind.family());
        return activePage();
    }

    // Types the text key by key into the page's date field.
    static DateField *typeDate(BaseView &page, const QString &text)
    {
        auto *date = page.findChild<DateField *>(QStringLiteral("date"));
        if (!date)
            return nullptr;
        date->setFocus(Qt::TabFocusReason);
        for (const QChar character : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(character));
        return date;
    }

    // How many questions were asked since `before` of them.
    qsizetype questionsSince(qsizetype before) const { return m_alerts.shown().size() - before; }

    MainWindow *window = nullptr;
};

} // namespace

// A date typed and refused in an editor is an edit not stored: Ctrl+W, Ctrl+Q and the window's
// close button ask about it as about any other, Cancel keeps the editor with what was typed,
// Discard closes it and the stored draft keeps its date. So for a stored money draft and a new
// product document, in German, Russian and US English.
TEST_F(CloseWithATypedDate, CtrlWQuitAndTheWindowAskAboutARefusedDate)
{
    const struct
    {
        QLocale locale;
        const char *refused;
    } locales[] = {
        {QLocale(QLocale::German, QLocale::Germany), "31.02.26 9:05"},
        {QLocale(QLocale::Russian, QLocale::Russia), "31.02.2026 9:05"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "2/31/26 9:05 AM"},
    };
    const QDateTime stored(QDate::currentDate(), QTime(12, 0));
    for (const auto &l : locales) {
        const WithLocale inLocale(l.locale);
        for (const DocType kind : {DocType::MoneyAdd, DocType::BuyProduct}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(l.locale.name(), kind.name()).toStdString());
            qint64 id = 0;
            BaseView *page =
                kind == DocType::MoneyAdd
                    ? openStoredDraft(kind, stored, &id)
                    : (delegate().mainWindowController()->showViewForDocType(kind), activePage());
            ASSERT_NE(page, nullptr);
            const DateField *date = typeDate(*page, QString::fromUtf8(l.refused));
            ASSERT_NE(date, nullptr);

            const qsizetype before = m_alerts.shown().size();
            m_alerts.enqueueAnswer(AlertRequest::thirdButton);
            press(Qt::Key_W, Qt::ControlModifier);
            m_alerts.enqueueAnswer(AlertRequest::thirdButton);
            press(Qt::Key_Q, Qt::ControlModifier);
            m_alerts.enqueueAnswer(AlertRequest::thirdButton);
            window->closeWindow();
            ASSERT_EQ(questionsSince(before), 3) << "closed without a question";
            for (qsizetype i = before; i < m_alerts.shown().size(); ++i)
                EXPECT_EQ(m_alerts.shown().at(i).request.buttons, (QStringList{"Save", "Discard", "Cancel"}));
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(activePage(), page);
            EXPECT_EQ(date->text(), QString::fromUtf8(l.refused));

            m_alerts.enqueueAnswer(AlertRequest::secondButton);
            press(Qt::Key_W, Qt::ControlModifier);
            EXPECT_EQ(questionsSince(before), 4);
            EXPECT_EQ(activePage(), nullptr);
            if (id != 0) {
                const std::unique_ptr<QObject> draft =
                    Connector::sharedInstance().get(*DocumentFamilies::newDocument(kind)->metaObject(), id);
                auto *document = qobject_cast<DocumentModel *>(draft.get());
                ASSERT_NE(document, nullptr);
                EXPECT_EQ(document->innerDate(), stored);
            }
        }
    }
}

// Change Project… in the parameters window leaves the project and its pages: an editor holding an
// edit not stored (a refused date among them) is asked about first, and Cancel keeps the project,
// its window and the editor as they are.
TEST_F(CloseWithATypedDate, ChangeProjectAsksAboutTheEditorsFirst)
{
    const WithLocale inLocale(QLocale(QLocale::German, QLocale::Germany));
    qint64 id = 0;
    BaseView *page = openStoredDraft(DocType::MoneyAdd, QDateTime(QDate::currentDate(), QTime(12, 0)), &id);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(typeDate(*page, QStringLiteral("31.02.26 9:05")), nullptr);
    UserDefaultsController &parameters = *delegate().preferences();
    delegate().showDefaults();
    ASSERT_TRUE(QTest::qWaitForWindowActive(parameters.window()));

    const qsizetype before = m_alerts.shown().size();
    m_alerts.enqueueAnswer(AlertRequest::thirdButton);
    parameters.form().changeProjectButton->click();
    ASSERT_EQ(questionsSince(before), 1) << "the project was left without a question";
    EXPECT_EQ(m_alerts.shown().constLast().request.buttons, (QStringList{"Save", "Discard", "Cancel"}));
    EXPECT_NE(Connector::sharedInstance().db(), nullptr);
    EXPECT_EQ(activePage(), page);
    EXPECT_FALSE(delegate().startWindowController()->window()->isVisible());

    m_alerts.enqueueAnswer(AlertRequest::secondButton);
    parameters.form().changeProjectButton->click();
    EXPECT_EQ(questionsSince(before), 2);
    EXPECT_EQ(Connector::sharedInstance().db(), nullptr);
    EXPECT_EQ(activePage(), nullptr);
    EXPECT_TRUE(delegate().startWindowController()->window()->isVisible());
}
