// The application core of the framework: the application object and the command line.
#pragma once

#include "platform/afx/winapp.h"
