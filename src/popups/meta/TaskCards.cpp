#include "popups/meta/TaskCards.h"
