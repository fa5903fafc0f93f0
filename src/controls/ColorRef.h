#pragma once

#include <QApplication>

// The controls draw with the platform's colours.
#include "platform/SysColors.h"
