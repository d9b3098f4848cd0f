#pragma once

namespace platform {
class Engine;
}
struct GarageCarConfigs;

// Registers one networked car template per car, under the car's gameplay template name: the car's
// controller on a kinematic body with a trigger box, a rifle child and the switch camera's path child.
void RegisterCarTemplates(platform::Engine& engine, const GarageCarConfigs& cars);
