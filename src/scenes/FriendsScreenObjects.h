#pragma once

class FriendsScreen;

// The friends screen's list, code field, incentives, reward button and the reward's reveal overlay.
void BuildFriendsScreenContent(FriendsScreen& screen);
