#include "RecordListItemModel.h"

RecordListItemModel::RecordListItemModel(QList<RecordColumn> columns, QObject *parent)
    : RecordTreeItemModel(std::move(columns), {}, parent)
{}
