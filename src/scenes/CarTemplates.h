#pragma once

namespace platform {
class Engine;
}
struct GarageCarConfigs;

// Registers one networked car template per car, under the car's gameplay template name: the car's
// controller, health and looks on a kinematic body with a trigger box, the body and the turret with its
// rifle, the damage smokes and the switch camera's path; the tuning comes from data/car.json.
void RegisterCarTemplates(platform::Engine& engine, const GarageCarConfigs& cars);
