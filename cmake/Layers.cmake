# The layer order, in one place: the include check reads it, and the build makes one library per layer
# linking the layers it builds on. Each platform layer is "<layer>:<layers it builds on>"; what those
# build on is allowed too.
set(VANTREL_PLATFORM_LAYERS
  "engine:"
  "json:engine"
  "prefs:json"
  "net:engine"
  "localisation:json"
  "tween:engine"
  "input:engine"
  "physics:engine"
  # Particles meet colliders.
  "render:json,physics"
  "camerarig:render"
  "audio:json"
  "ui:input,physics,render"
  "gameevents:localisation"
  "os:engine"
  "analytics:json"
  "messaging:engine"
  "links:os"
  "room:net"
  "social:json,net"
  # The backend verifies platform logins against the sign-in stand-ins.
  "backend:json,net,social"
  # The harness wires devices to the room service and the backend, and acts as players on the UI.
  "sim:audio,ui,room,backend,camerarig,prefs"
  # Draws a device's scene as its phone would show it, into a window or a picture.
  "window:ui,camerarig"
  # Skeletal animations drawn as bone sprites in a canvas.
  "skeleton:ui")

# Splits one entry of VANTREL_PLATFORM_LAYERS into its layer and the list of layers it builds on.
function(vantrel_layer_entry entry layer_var deps_var)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 layer)
  set(deps "")
  list(LENGTH parts count)
  if(count GREATER 1)
    list(GET parts 1 deps)
    string(REPLACE "," ";" deps "${deps}")
  endif()
  set(${layer_var} ${layer} PARENT_SCOPE)
  set(${deps_var} ${deps} PARENT_SCOPE)
endfunction()

# The game's folders: the platform includes none of them, and no include cycle may cross them.
set(VANTREL_GAME_FOLDERS app online combat run progression clockrun cloud scenes)
# The composition root (a class, or a folder when it ends in "/"), which may include every game folder it starts.
set(VANTREL_COMPOSITION_ROOTS "app/AppController" "scenes/")
