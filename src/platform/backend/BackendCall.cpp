/*
 * Refuses a call whose body names someone other than the signed-in player; one check reads an
 * Entity object, the other a bare PlayFabId, and both throw BackendCallError rather than return a
 * result.
 */
#include "platform/backend/BackendCall.h"

#include "platform/backend/BackendError.h"
#include "platform/backend/RequestFields.h"

namespace platform::backend {

void BackendCall::CheckEntity(const Json& object) const {
  const Json* entity = RequestFields::Member(object, "Entity");
  if (!entity) throw BackendCallError::Invalid("Entity", "is required");
  if (!entity->is_object()) throw BackendCallError::Invalid("Entity", "must be an object {Id, Type}");
  std::string id = RequestFields::Text(*entity, "Id", 1, 64);
  std::string type = RequestFields::Text(*entity, "Type", 0, 64, false);
  // An absent Type passes because the id alone names the player; a wrong Type is refused even with
  // the right id.
  if (id != playerId || (!type.empty() && type != ENTITY_TYPE))
    throw BackendCallError(BackendErrorCode::EntityMismatch, "the entity is not the signed-in player's");
}

void BackendCall::CheckOwnId() const {
  std::string named = RequestFields::Text(body, "PlayFabId", 0, 64, false);
  if (!named.empty() && named != playerId)
    throw BackendCallError(BackendErrorCode::NotAuthorized, "another player's data and profile are closed");
}

}  // namespace platform::backend
