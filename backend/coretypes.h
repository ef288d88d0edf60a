#pragma once

#include "batchmodel.h"

#include <QtQml/qqml.h>

// Core types as the window's documents see them; the core itself knows
// nothing of QML.
struct BatchModelForeign
{
    Q_GADGET
    QML_FOREIGN(BatchModel)
    QML_NAMED_ELEMENT(BatchModel)
};
