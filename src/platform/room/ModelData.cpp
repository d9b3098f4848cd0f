/*
 * Keeps a model's values and children as plain data, changed one record at a time; Find walks to
 * the nested model that a record should be applied to.
 */
#include "platform/room/ModelData.h"

#include <algorithm>

namespace platform::room {

ModelData* ModelData::Find(const std::vector<PathStep>& steps) {
  ModelData* model = this;
  for (const auto& step : steps) {
    auto found = std::find_if(model->children.begin(), model->children.end(), [&](const Child& child) {
      return child.collection == step.collection && child.key == step.key;
    });
    if (found == model->children.end()) return nullptr;
    // Points into a children vector, so the result is valid only until that vector changes.
    model = &found->data;
  }
  return model;
}

void ModelData::Apply(const Record& record) {
  switch (record.kind) {
    case RecordKind::Set:
      if (record.unreliable) {
        auto& sequence = sequences[record.property];
        // Drops late or repeated unreliable values: after sequence 7, a 5 or a 7 is ignored. A
        // property without a value yet accepts any sequence.
        if (record.sequence <= sequence && properties.contains(record.property)) return;
        sequence = record.sequence;
      }
      properties[record.property] = record.value;
      break;
    case RecordKind::AddChild: {
      auto same = [&](const Child& child) { return child.collection == record.property && child.key == record.key; };
      // Adding a key again replaces the old child with an empty one at the end.
      std::erase_if(children, same);
      children.push_back({record.property, record.collection, record.key, {}});
      break;
    }
    case RecordKind::RemoveChild:
      std::erase_if(children,
                    [&](const Child& child) { return child.collection == record.property && child.key == record.key; });
      break;
    default: break;
  }
}

}  // namespace platform::room
