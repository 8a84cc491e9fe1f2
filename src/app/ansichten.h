#pragma once

// The main window's views, for those who open the window whole.
#include "app/aufgabenansicht.h"
#include "app/auswertungsansicht.h"
#include "app/einfuehrungsansicht.h"
#include "app/hinweisansicht.h"
#include "app/lernsequenzansicht.h"
#include "app/neutralansicht.h"
