// The game-flow statics of the event mode, at their values when the library is loaded.
#include "carnival/Carnival.h"

int Carnival::g_curLevel = 1;
bool Carnival::m_isPlay = false;
bool Carnival::m_playNext = false;
bool Carnival::m_isfree = false;
