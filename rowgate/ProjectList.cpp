#include "ProjectList.h"

#include "UserDefaults.h"

namespace {
const QString businessesKey = QStringLiteral("businesses");
const QString defaultBusinessKey = QStringLiteral("defaultBusiness");

bool isText(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString;
}

QVariantMap storedLines()
{
    return UserDefaults::standard().dictionaryForKey(businessesKey);
}
} // namespace

QMap<QString, QString> ProjectList::paths()
{
    QMap<QString, QString> paths;
    const QVariantMap lines = storedLines();
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        if (isText(it.value()))
            paths.insert(it.key(), it.value().toString());
    }
    return paths;
}

std::optional<QString> ProjectList::pathOf(const QString &storedName)
{
    const QVariant path = storedLines().value(storedName);
    if (!isText(path))
        return std::nullopt;
    return path.toString();
}

// One line changes: the lines another program added or removed meanwhile stay as it left them.
void ProjectList::addProject(const QString &storedName, const QString &path)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setDictionaryEntry(businessesKey, storedName, path);
    defaults.synchronize();
}

void ProjectList::removeProject(const QString &storedName)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.removeDictionaryEntry(businessesKey, storedName);
    defaults.synchronize();
}

std::optional<QString> ProjectList::defaultName()
{
    const QVariant name = UserDefaults::standard().valueForKey(defaultBusinessKey);
    if (!isText(name))
        return std::nullopt;
    return name.toString();
}

std::optional<QString> ProjectList::defaultPath()
{
    const std::optional<QString> name = defaultName();
    return name ? pathOf(*name) : std::nullopt;
}

void ProjectList::setDefaultName(const QString &storedName)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setValue(defaultBusinessKey, storedName);
    defaults.synchronize();
}

void ProjectList::forgetDefault()
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.removeObject(defaultBusinessKey);
    defaults.synchronize();
}
