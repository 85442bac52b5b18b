# Wine session helpers, sourced by tools/setup, tools/winerun and ./vornel.
#
# A session is one private Wine prefix with a persistent wineserver (a Wine
# process then starts in about half a second instead of three), Wine's debug
# output off, a display, and for tests an ALSA configuration whose default
# playback device writes what is played to a file, and a PulseAudio daemon
# of its own for the programs that record and play through it. Everything a
# session starts is recorded by process id and stopped by wine_session_stop.

export WINEPREFIX=${VORNEL_WINEPREFIX:-${XDG_DATA_HOME:-$HOME/.local/share}/vornel/wine}
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko installer prompts: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Creates the prefix once: wineboot, then the settings the programs and tests
# rely on (no crash dialog, the dialog font "Helv").
wine_prefix_ensure() {
  [[ -f $WINEPREFIX/.vornel-ready ]] || wine_prefix_create
}

wine_prefix_create() {
  echo "setup: creating the Wine prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  (
    unset DISPLAY
    wineboot -i >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v Helv /d 'MS Sans Serif' /f
    wineserver -w
  ) >/dev/null 2>&1
  [[ -f $WINEPREFIX/system.reg ]] || { echo "setup: wineboot failed" >&2; return 1; }
  # Debian's Wine does not find its own symbol font, which draws the caption
  # buttons and the scroll arrows; a copy in the prefix's font folder does.
  cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  touch "$WINEPREFIX/.vornel-ready"
}

# wine_session_start test|display
#   test:    an Xvfb of its own and the ALSA file sink (headless tests)
#   display: the user's DISPLAY (running the editor)
# The session is stopped when the calling shell exits, also on INT or TERM.
wine_session_start() {
  local mode=$1
  wine_prefix_ensure
  trap wine_session_stop EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  VORNEL_WINE_SESSION=$(mktemp -d "${TMPDIR:-/tmp}/vornel-wine.XXXXXX")
  export VORNEL_WINE_SESSION

  # One session per prefix at a time: a second waits for the first to end.
  exec {VORNEL_WINE_LOCK}>"$WINEPREFIX/.session-lock"
  flock "$VORNEL_WINE_LOCK"

  if [[ $mode == test ]]; then
    local n
    for n in $(seq 90 199); do
      [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || break
    done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 {VORNEL_WINE_LOCK}>&- &
    echo $! >"$VORNEL_WINE_SESSION/xvfb.pid"
    export DISPLAY=":$n"
    local i
    for i in $(seq 100); do
      [[ -e /tmp/.X11-unix/X$n ]] && break
      sleep 0.05
    done

    export VORNEL_SOUND_FILE=$VORNEL_WINE_SESSION/played.raw
    cat >"$VORNEL_WINE_SESSION/asound.conf" <<CONF
</usr/share/alsa/alsa.conf>
pcm.!default {
  type file
  slave.pcm "null"
  file "$VORNEL_SOUND_FILE"
  format "raw"
}
CONF
    export ALSA_CONFIG_PATH=$VORNEL_WINE_SESSION/asound.conf
    # A machine without sound devices: a configuration that defines no
    # device at all, not even ALSA's own. wine_session_run uses it for
    # programs started with VORNEL_SOUND=none.
    echo "# no sound devices" >"$VORNEL_WINE_SESSION/asound-none.conf"
    # Wine takes PulseAudio for a program that reaches a PulseAudio server
    # and ALSA otherwise: in a test session only the programs started with
    # VORNEL_SOUND=pulse reach one (wine_session_run).
    export PULSE_SERVER=unix:/dev/null
    command -v pulseaudio >/dev/null && wine_pulse_start
  elif [[ -z ${DISPLAY:-} ]]; then
    echo "vornel: no display (DISPLAY is not set); start it from a desktop session" >&2
    return 1
  fi

  wineserver -f -p >/dev/null 2>&1 {VORNEL_WINE_LOCK}>&- &
  echo $! >"$VORNEL_WINE_SESSION/wineserver.pid"
  # Start Wine's background services now, detached from any caller's output:
  # started by the first test they would hold its pipes open and CTest would
  # wait for them forever.
  wine wineboot.exe </dev/null >/dev/null 2>&1 {VORNEL_WINE_LOCK}>&-

  # The test display has no window manager. Wine's windows are then better
  # unmanaged: a managed window that is hidden waits two seconds for a
  # window manager to withdraw it (every closed dialog or message box).
  # Of the sound drivers Wine loads the best one that works: PulseAudio
  # where a server answers, else ALSA.
  local managed=Y
  [[ $mode == test ]] && managed=N
  cat >"$VORNEL_WINE_SESSION/session.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="$managed"

[HKEY_CURRENT_USER\Software\Wine\Drivers]
"Audio"="alsa,pulse"
REG
  wine reg import "$VORNEL_WINE_SESSION/session.reg" \
    </dev/null >/dev/null 2>&1 {VORNEL_WINE_LOCK}>&-
}

# The session's PulseAudio daemon: no system daemon, no D-Bus, no modules but
# these. Its default source plays what is written into a FIFO and its
# default sink writes what it plays into another FIFO, both 8-bit mono at
# 11025 samples a second, the sink in real time. The socket is made last:
# once it is there the FIFOs are too.
wine_pulse_start() {
  local pulse=$VORNEL_WINE_SESSION/pulse
  mkdir -p "$pulse"
  cat >"$pulse/session.pa" <<PA
load-module module-pipe-source source_name=input file=$pulse/input.fifo format=u8 rate=11025 channels=1
load-module module-pipe-sink sink_name=output file=$pulse/output.fifo format=u8 rate=11025 channels=1 use_system_clock_for_timing=yes
set-default-source input
set-default-sink output
load-module module-native-protocol-unix auth-anonymous=1 socket=$pulse/native
PA
  # Its home and runtime folders are the session's; without a display it
  # starts no D-Bus of its own.
  env -u DISPLAY HOME="$pulse" XDG_RUNTIME_DIR="$pulse" XDG_CONFIG_HOME="$pulse" \
    pulseaudio --daemonize=no --exit-idle-time=-1 -n -F "$pulse/session.pa" \
    --use-pid-file=no --disable-shm=yes \
    </dev/null >"$pulse/daemon.log" 2>&1 {VORNEL_WINE_LOCK}>&- &
  echo $! >"$VORNEL_WINE_SESSION/pulseaudio.pid"
}

# Runs a Windows program in the session and returns its exit status. The
# shell waits in the background so that INT and TERM reach its traps, which
# stop the session, while the program runs. In a test session the program
# finds no sound device with VORNEL_SOUND=none (waveOutGetNumDevs is 0), and
# the session's PulseAudio with VORNEL_SOUND=pulse.
wine_session_run() {
  local dir=${VORNEL_WINE_SESSION:-}
  if [[ ${VORNEL_SOUND:-} == none && -f $dir/asound-none.conf ]]; then
    ALSA_CONFIG_PATH=$dir/asound-none.conf wine "$@" &
  elif [[ ${VORNEL_SOUND:-} == pulse && -f $dir/pulseaudio.pid ]]; then
    wine_pulse_run "$@"
    return
  else
    wine "$@" &
  fi
  wait $!
}

# Runs a program with the session's PulseAudio as its sound devices: it
# records what is written into the FIFO VORNEL_SOUND_SOURCE, and what it
# plays lands in the file VORNEL_SOUND_FILE, copied there from the sink's
# FIFO while the program runs (before it, whatever the sink wrote while
# nobody read, silence).
wine_pulse_run() {
  local pulse=$VORNEL_WINE_SESSION/pulse rc i
  for i in $(seq 100); do
    [[ -S $pulse/native ]] && break
    sleep 0.05
  done
  if [[ ! -S $pulse/native ]]; then
    echo "vornel: PulseAudio did not start:" >&2
    cat "$pulse/daemon.log" >&2
    return 1
  fi
  cat "$pulse/output.fifo" </dev/null >"$pulse/played.raw" 2>/dev/null &
  echo $! >"$VORNEL_WINE_SESSION/sinkcopy.pid"
  PULSE_SERVER=unix:$pulse/native VORNEL_SOUND_FILE=$pulse/played.raw \
    VORNEL_SOUND_SOURCE=$pulse/input.fifo wine "$@" &
  wait $!
  rc=$?
  wine_session_end sinkcopy
  return $rc
}

# Stops one process the session started, named by its process id file.
wine_session_end() {
  local file=$VORNEL_WINE_SESSION/$1.pid pid
  [[ -f $file ]] || return 0
  pid=$(<"$file")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -f "$file"
}

# Stops what wine_session_start started, by process id, and removes the
# session folder. Safe to call twice.
wine_session_stop() {
  local dir=${VORNEL_WINE_SESSION:-}
  [[ -n $dir && -d $dir ]] || return 0
  wineserver -k >/dev/null 2>&1 || true
  local f
  for f in sinkcopy pulseaudio wineserver xvfb; do
    wine_session_end "$f"
  done
  rm -rf "$dir"
  unset VORNEL_WINE_SESSION
  [[ -n ${VORNEL_WINE_LOCK:-} ]] && exec {VORNEL_WINE_LOCK}>&-
  unset VORNEL_WINE_LOCK
}
