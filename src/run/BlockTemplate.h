#pragma once

#include <string>
#include <vector>

// One road block template as data: its length along z and what stands on it. Registered for networked
// creation under its name.
struct BlockTemplate {
  // What stands on a block, at (x, z) from the block's centre.
  struct Content {
    // "Obstacle" (solid, its mesh seen only by the driver), "DestroyableObstacle" (bursts when the car
    // drives into it) or "Coin" (picked up by the car).
    std::string kind;
    float x = 0;
    float z = 0;

    template <class V>
    void Members(V& v) {
      v("kind", kind);
      v("x", x);
      v("z", z);
    }
  };

  std::string name;
  int size = 20;
  std::vector<Content> contents;

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("size", size);
    v("contents", contents);
  }
};
