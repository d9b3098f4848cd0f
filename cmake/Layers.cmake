# The layer order, in one place: the include check reads it, and so can the build.
# Each platform layer is "<layer>:<layers it builds on>"; what those build on is allowed too.
set(VANTREL_PLATFORM_LAYERS
  "engine:"
  "json:engine"
  "prefs:json"
  "net:engine"
  "localisation:json"
  "tween:engine"
  "input:engine"
  "render:json"
  "physics:engine"
  "audio:json"
  "ui:input,physics,render"
  "gameevents:localisation"
  "os:engine"
  "analytics:json"
  "messaging:engine"
  "links:os"
  "room:net"
  "backend:json,net"
  "social:json,net"
  "sim:prefs,localisation,tween,audio,ui,gameevents,analytics,messaging,links,room,backend,social")

# The game's folders: the platform includes none of them, and no include cycle may cross them.
set(VANTREL_GAME_FOLDERS app online combat run progression clockrun cloud scenes)
# The composition root (a class, or a folder when it ends in "/"), which may include every game folder it starts.
set(VANTREL_COMPOSITION_ROOTS "app/AppController" "scenes/")
