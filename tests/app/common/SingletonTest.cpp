/*
 * Exercises a singleton that belongs to the device in scope: the first Instance() call builds the
 * object, later calls on that device return it, and constructing another directly throws.
 */
#include <gtest/gtest.h>

#include "app/common/Singleton.h"
#include "platform/engine/Device.h"

namespace {

class CounterManager : public Singleton<CounterManager> {
 public:
  static constexpr const char* TYPE_NAME = "CounterManager";
  int count = 0;
};

class SelfReadingManager : public Singleton<SelfReadingManager> {
 public:
  static constexpr const char* TYPE_NAME = "SelfReadingManager";
  // Asks for the instance while it is still being built, so there is no finished object to return
  // yet.
  SelfReadingManager() { Instance(); }
};

TEST(SingletonTest, KeepsTheFirstInstanceAndRefusesASecond) {
  platform::Device device(platform::DeviceConfig{});
  platform::Device::Scope scope(device);
  CounterManager& first = CounterManager::Instance();
  first.count = 3;
  EXPECT_EQ(&CounterManager::Instance(), &first);
  try {
    CounterManager second;
    FAIL() << "a second instance was built";
  } catch (const platform::InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "An instance of CounterManager already exists.");
  }
  // The refused construction must leave the registered instance in place, its count of 3 included.
  EXPECT_EQ(&CounterManager::Instance(), &first);
  EXPECT_EQ(CounterManager::Instance().count, 3);
}

TEST(SingletonTest, EachDeviceHasItsOwnInstance) {
  platform::Device a(platform::DeviceConfig{.name = "A"});
  platform::Device b(platform::DeviceConfig{.name = "B"});
  CounterManager* onA = nullptr;
  {
    platform::Device::Scope scope(a);
    onA = &CounterManager::Instance();
    onA->count = 7;
  }
  // The scope on a has closed, so Instance() now resolves against b and builds a fresh object with
  // count 0, not a's 7.
  platform::Device::Scope scope(b);
  EXPECT_NE(&CounterManager::Instance(), onA);
  EXPECT_EQ(CounterManager::Instance().count, 0);
}

TEST(SingletonTest, AConstructorReadingItsOwnInstanceFailsInsteadOfRecursing) {
  platform::Device device(platform::DeviceConfig{});
  platform::Device::Scope scope(device);
  EXPECT_THROW(SelfReadingManager::Instance(), platform::InvalidOperationError);
}

}  // namespace
