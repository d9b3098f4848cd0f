#pragma once

// SIGINT and SIGTERM ask a host loop to stop; the loop polls StopRequested between its steps.
void InstallStopSignals();
bool StopRequested();
