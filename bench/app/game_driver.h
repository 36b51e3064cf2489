#pragma once

#include <QWidget>
#include <functional>

#include "game/wMain.h"
#include "platform/control.h"
#include "windows/wSplash.h"

// Plays the game through its real widgets, as a user's clicks reach them.

QWidget* WidgetOf(const platform::Control& control);

// A left click in the middle of the control's widget, delivered at once.
void ClickWidget(const platform::Control& control);

// Runs Qt's event loop until the condition holds; false when the time ran out first.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

// Runs Qt's event loop, with nothing else to do, for the given time.
void RunIdle(int ms);

wMain* OpenGameWindow();
wSplash* OpenTitleWindow();

// On the title window: picks the skill (0 Easy, 1 Hard), presses Begin and waits for the
// game window, which it returns (nullptr when none came).
wMain* BeginGame(int skillIndex);

// Turns every pair of the deal, knowing it from the card faces. `clickCard` clicks one
// card. The comparison that the game makes a moment after the second card is made at once,
// so a game takes the time of its card turns.
void MatchEveryPair(wMain& game, const std::function<void(platform::Control&)>& clickCard);

// Runs the end-of-game animation at once until Play Again has risen, clicks it and waits
// for the title window. False when the title window did not come back.
bool PlayAgain(wMain& game);
