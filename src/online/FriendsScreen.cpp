#include "online/FriendsScreen.h"

void FriendsScreen::Init(Parameters /*parameters*/) {}

void FriendsScreen::MateConnected() {}
