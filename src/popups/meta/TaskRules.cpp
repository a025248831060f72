#include "popups/meta/TaskRules.h"
