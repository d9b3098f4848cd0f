#pragma once

// The results screen takes nothing.
struct FinalScoreScreenInitParams {};
