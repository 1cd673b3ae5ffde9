#include "platform/game.h"
