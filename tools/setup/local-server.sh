# Sourced by ./play.

# Runs a server on the game's default address for as long as any window needs it, unless one is there.
# Each window holds a shared lock; a keeper, apart from every terminal, stops the server when the last goes.
keep_local_server() {
  local program=$1 port=${2:-4567}
  local folder=${XDG_DATA_HOME:-$HOME/.local/share}/commonwood/server
  mkdir -p "$folder" && exec 9>"$folder/windows.lock" && flock --shared 9 || return
  (: <>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && return

  setsid --fork bash -c '
    "$1" --listen "127.0.0.1:$2" --database "$3/commonwood.db" &
    exec 9>"$3/windows.lock" && flock --exclusive 9
    kill %1 && wait' keeper "$program" "$port" "$folder" 9>&- </dev/null &>"$folder/server.log"
}
