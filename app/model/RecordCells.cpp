#include "RecordCells.h"

#include "ModelsProtocol.h"
#include "RecordItemRole.h"
#include "TextFont.h"

#include <QObject>

namespace {

QVariant answerOf(const QObject &record, const QString &identifier)
{
    const auto *row = dynamic_cast<const ModelsProtocol *>(&record);
    return row ? row->valueForIdentifier(identifier) : QVariant();
}

bool isOn(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString() == QLatin1String("1") || value.toString() == QLatin1String("true");
    return value.toBool();
}

} // namespace

RecordCells::RecordCells(QList<RecordColumn> columns) : m_columns(std::move(columns)) {}

int RecordCells::indexOf(const QString &identifier) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_columns.at(i).identifier == identifier)
            return i;
    }
    return -1;
}

QVariant RecordCells::value(const QObject &record, int column) const
{
    const RecordColumn &spec = m_columns.at(column);
    const QVariant raw = spec.value ? spec.value(record) : answerOf(record, spec.identifier);
    if (spec.kind == RecordColumn::Kind::CheckBox)
        return raw.isValid() ? QVariant(isOn(raw) ? 1 : 0) : QVariant();
    return raw;
}

QString RecordCells::text(const QObject &record, int column) const
{
    const RecordColumn &spec = m_columns.at(column);
    const QVariant raw = value(record, column);
    if (spec.text)
        return raw.isValid() ? spec.text(record, raw) : QString();
    if (spec.kind == RecordColumn::Kind::CheckBox)
        return {};
    return raw.toString();
}

QVariant RecordCells::data(const QObject &record, int column, int role) const
{
    if (column < 0 || column >= count())
        return {};
    const RecordColumn &spec = m_columns.at(column);
    if (role == roleNumber(RecordItemRole::LookFont))
        return spec.style ? spec.style(record, Qt::FontRole) : QVariant();
    if (spec.style && (role == Qt::FontRole || role == Qt::ForegroundRole || role == Qt::TextAlignmentRole)) {
        const QVariant styled = spec.style(record, role);
        if (styled.isValid() && role == Qt::FontRole && styled.canConvert<QFont>())
            return TextFont::forText(styled.value<QFont>(), text(record, column));
        if (styled.isValid())
            return styled;
    }
    switch (role) {
    case Qt::DisplayRole:
        return text(record, column);
    case Qt::EditRole:
        if (spec.editText)
            return spec.editText(record, value(record, column));
        return value(record, column);
    case roleNumber(RecordItemRole::Value):
        return value(record, column);
    case Qt::CheckStateRole: {
        if (spec.kind != RecordColumn::Kind::CheckBox)
            return {};
        const QVariant raw = value(record, column);
        if (!raw.isValid())
            return {};
        return raw.toInt() == 1 ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::ForegroundRole:
        return spec.foreground ? spec.foreground(record) : QVariant();
    case Qt::DecorationRole:
        return spec.decoration ? spec.decoration(record) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(spec.alignment);
    case roleNumber(RecordItemRole::Record):
        return QVariant::fromValue(const_cast<QObject *>(&record));
    case roleNumber(RecordItemRole::ColumnIdentifier):
        return spec.identifier;
    default:
        return {};
    }
}

Qt::ItemFlags RecordCells::flags(int column) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (column < 0 || column >= count())
        return flags;
    const RecordColumn &spec = m_columns.at(column);
    if (spec.kind == RecordColumn::Kind::CheckBox)
        flags |= Qt::ItemIsUserCheckable;
    if (spec.setValue)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool RecordCells::setData(QObject &record, int column, const QVariant &value, int role) const
{
    if (column < 0 || column >= count() || !m_columns.at(column).setValue)
        return false;
    const RecordColumn &spec = m_columns.at(column);
    QVariant given;
    if (role == Qt::CheckStateRole) {
        if (spec.kind != RecordColumn::Kind::CheckBox)
            return false;
        given = value.toInt() == Qt::Checked ? 1 : 0;
    } else if (role == Qt::EditRole || role == roleNumber(RecordItemRole::Value)) {
        given = spec.kind == RecordColumn::Kind::CheckBox ? QVariant(isOn(value) ? 1 : 0) : value;
    } else {
        return false;
    }
    return spec.setValue(record, given);
}

QVariant RecordCells::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= count())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns.at(section).title;
    if (role == roleNumber(RecordItemRole::ColumnIdentifier))
        return m_columns.at(section).identifier;
    return {};
}
