/*
 * Checks where a road block stands along z, first by its own arithmetic and then once a road has
 * taken it in. NewBlock gives a block its size and, if asked, a model. InitBlock and
 * UpdatePosition are called directly, and one device frame then attaches the block to the road.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "run/BlockHandler.h"
#include "run/SegmentsManager.h"

namespace {

using platform::Ref;
using platform::SceneObject;

struct BlockFixture : ::testing::Test {
  platform::Device device{platform::DeviceConfig{}};
  platform::Device::Scope scope{device};

  Ref<BlockHandler> NewBlock(int size, bool withModel) {
    auto block = SceneObject::Create("Block")->AddComponent<BlockHandler>();
    block->_size = size;
    if (withModel) block->BindModel(std::make_shared<BlockHandlerRealtimeModel>(), true);
    return block;
  }
};

TEST_F(BlockFixture, ABlockIsPlacedFromTheCoordinateItWasCreatedAt) {
  auto road = SceneObject::Create("Road")->AddComponent<SegmentsManager>();
  road->BindModel(std::make_shared<SegmentsManagerRealtimeModel>(), true);
  road->Model()->playerPseudoCoordinate = 130.0f;
  auto block = NewBlock(10, true);
  block->InitBlock(100, 35);
  EXPECT_FLOAT_EQ(block->GetTransform().Position().z, 35);
  // The coordinate went from 100 at creation to 130, so the block came 30 nearer: 35 - 30 = 5.
  // With a size of 10 it reaches 5 to each side, which gives the bounds 0 and 10.
  block->UpdatePosition(130);
  EXPECT_FLOAT_EQ(block->GetTransform().Position().z, 5);
  EXPECT_FLOAT_EQ(block->GetStartBound(), 0);
  EXPECT_FLOAT_EQ(block->GetEndBound(), 10);

  // Its first frame hands it to the road, which places it from the road coordinate.
  device.Frame(1.0 / 60.0);
  EXPECT_EQ(block->GetSceneObject().Parent(), &road->GetSceneObject());
  EXPECT_EQ(road->GetBlockAtPlayerPosition(), block);
  EXPECT_EQ(road->CurrentBlockName(), "Block");
}

TEST_F(BlockFixture, ABlockWithoutModelStillGoesToItsStartPosition) {
  auto block = NewBlock(20, false);
  block->InitBlock(100, 35);
  // A missing model is logged as an error, yet the start position is still set.
  EXPECT_TRUE(device.GetLog().Contains(platform::LogType::Error, "BlockHandler::InitBlock : model is null"));
  EXPECT_FLOAT_EQ(block->GetTransform().Position().z, 35);
  EXPECT_FLOAT_EQ(block->HalfSize(), 10);
}

}  // namespace
