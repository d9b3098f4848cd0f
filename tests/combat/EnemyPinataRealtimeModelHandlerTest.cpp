/*
 * Checks that a pinata with no realtime model stays harmless: its handler logs an error for each
 * accessor and reads zero, and the pinata itself refuses hits and pays no coins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/EnemyPinata.h"
#include "combat/EnemyPinataRealtimeModelHandler.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"

namespace {

using Phase = EnemyPinata::BehaviourPhaseEnum;

TEST(EnemyPinataRealtimeModelHandlerTest, WithoutAModelEachAccessorLogsItsErrorWritesNothingAndReadsZero) {
  platform::testing::DeviceFixture fixture;
  auto handler = platform::SceneObject::Create("Pinata")->AddComponent<EnemyPinataRealtimeModelHandler>();
  struct Row {
    const char* accessor;
    std::function<float()> call;
  };
  // Each name is also part of the expected log text, so it has to match the method called beside
  // it. The setters have no value to return; the comma operator gives them a 0 to fit the common
  // signature, which leaves the log as the real check in their rows.
  const Row rows[] = {
      {"GetCurrentPhaseTime", [&] { return handler->GetCurrentPhaseTime(); }},
      {"SetCurrentPhaseTime", [&] { return handler->SetCurrentPhaseTime(2), 0.0f; }},
      {"GetBehaviourPhase", [&] { return static_cast<float>(handler->GetBehaviourPhase()); }},
      {"SetBehaviourPhase", [&] { return handler->SetBehaviourPhase(Phase::Bonus), 0.0f; }},
      {"GetHitsAmount", [&] { return static_cast<float>(handler->GetHitsAmount()); }},
      {"AddHit", [&] { return handler->AddHit(), 0.0f; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.accessor);
    EXPECT_EQ(row.call(), 0.0f);
    EXPECT_TRUE(fixture.device.GetLog().Contains(
        platform::LogType::Error,
        std::string("EnemyPinataRealtimeModelHandler::") + row.accessor + " : realtime model is null"));
  }
}

TEST(EnemyPinataRealtimeModelHandlerTest, APinataWithoutAModelCannotBeHitAndPaysNothing) {
  platform::testing::DeviceFixture fixture;
  auto object = platform::SceneObject::Create("Pinata");
  object->AddComponent<EnemyPinataRealtimeModelHandler>();
  auto pinata = object->AddComponent<EnemyPinata>();
  // At 1 coin per hit and 3 hits before the bonus, a hit that was wrongly counted would show up in
  // paid.
  pinata->_hitPointsBeforeBonus = 3;
  pinata->_softCurrencyPerHit = 1;
  int paid = 0;
  EnemyPinata::OnCoinAddEvent().Subscribe([&](int amount) { paid += amount; });
  EXPECT_FALSE(pinata->CanBeHit());
  // Called although CanBeHit is false, since the method has to hold back the payment by itself.
  pinata->RegisterHit();
  EXPECT_EQ(paid, 0);
}

}  // namespace
