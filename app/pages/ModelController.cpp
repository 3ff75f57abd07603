#include "ModelController.h"

ModelController::ModelController(QObject *parent) : QObject(parent) {}
